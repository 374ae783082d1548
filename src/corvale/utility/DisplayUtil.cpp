/*
 * Maps points and rectangles between the stage and the screen with the scale and offsets of the
 * shared display model. The two rectangle methods hold the arithmetic and undo each other. Before
 * the display is set up they warn and return the coordinates unchanged.
 */
#include "corvale/utility/DisplayUtil.h"

#include "corvale/core/Log.h"
#include "corvale/utility/Device.h"

namespace corvale {
namespace {

const DisplayInfo& checkedDisplay() {
    if (!Device::display().isInitialized()) {
        Log::logWarning("DisplayUtil", "Not initialize. Please Device.display.setup() first.");
    }
    return Device::display();
}

}  // namespace

rt::Point DisplayUtil::stageToDisplay(rt::Point point) {
    // A rectangle of no size has its centre at its own corner, so this yields the converted point.
    return stageToDisplayRect(point.x, point.y, 0, 0).center();
}

rt::Point DisplayUtil::displayToStage(rt::Point point) {
    return displayToStageRect(point.x, point.y, 0, 0).center();
}

rt::Rect DisplayUtil::stageToDisplayRect(double x, double y, double width, double height) {
    const DisplayInfo& display = checkedDisplay();
    const double scale = display.scale();
    // Positions are scaled and then shifted, sizes just scaled. With a scale of 0.5 and a vertical
    // offset of 50, y 200 becomes 150.
    return {x * scale + display.offsetX(), y * scale + display.offsetY(), width * scale, height * scale};
}

rt::Rect DisplayUtil::displayToStageRect(double x, double y, double width, double height) {
    const DisplayInfo& display = checkedDisplay();
    const double scale = display.scale();
    return {(x - display.offsetX()) / scale, (y - display.offsetY()) / scale, width / scale, height / scale};
}

}  // namespace corvale
