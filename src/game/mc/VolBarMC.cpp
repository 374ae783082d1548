/*
 * Draws a slider from a setting, which doubles as the frame number of three of its parts, and from
 * a volume, which it neither stores nor clamps.
 */
#include "game/mc/VolBarMC.h"

#include "corvale/utility/McUtil.h"
#include "game/lib/Pro.h"

namespace game {

using corvale::McUtil;

VolBarMC::VolBarMC() : Clip("VolBarMC") {
    bar_on->setMask(barMask);
}

void VolBarMC::showSetting(int setting) {
    for (const auto& part : {handler, bar_on, bar_un}) part->gotoAndStop(setting);
    setting == Pro::SETTING_ON ? McUtil::enableTap(this) : McUtil::disableTap(this);
}

void VolBarMC::showVolume(double knobX, double volume) {
    handler->setX(knobX);
    // The mask covers bar_on alone, so 0.5 uncovers half of that bar and leaves bar_un as it is.
    barMask->setScaleX(volume);
}

void VolBarMC::_delete() {
    for (const auto& part : {tapArea, handler, barMask, bar_on, bar_un}) part->removeChildren();
    removeChildren();
}

}  // namespace game
