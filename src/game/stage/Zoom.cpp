/*
 * Runs a close-up by sending its clip to labels and showing its tap areas; the visibility of the
 * back area is the only record of being open.
 */
#include "game/stage/Zoom.h"

namespace game {

Zoom::Zoom(ClipRef clip, ClipRef back, std::vector<ClipRef> areas, Labels labels, bool closedByBack)
    : clip(std::move(clip)),
      back(std::move(back)),
      areas(std::move(areas)),
      labels(std::move(labels)),
      closedByBack(closedByBack) {
    for (const std::string& label : {this->labels.open, this->labels.openEnd, this->labels.close})
        this->clip->frameOf(label);
    showAreas(false);
}

bool Zoom::open() {
    // Once `finishClosing` has hidden the areas, the clip still stands on its last frame, so
    // opening waits until it is back on frame 1.
    if (isOpen() || clip->currentFrame() != 1) return false;
    clip->show();
    clip->gotoAndPlay(labels.open);
    showAreas(true);
    return true;
}

void Zoom::close() {
    clip->show();
    clip->gotoAndPlay(labels.close);
}

bool Zoom::finishClosing() {
    if (!clip->isOnLastFrame()) return false;
    showAreas(false);
    return true;
}

void Zoom::showAreas(bool shown) {
    back->setVisible(shown);
    for (const ClipRef& area : areas) area->setVisible(shown);
}

}  // namespace game
