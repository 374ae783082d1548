/*
 * Works out how the stage is scaled and placed on the screen, and which part of it lies in the
 * safe area. setup() takes one reading of the device and stores the results; the getters just
 * return or clamp them, so a changed screen needs another setup(). The debug outlines are drawn
 * from the same stored values on a shape added to the stage.
 */
#include "corvale/utility/DisplayInfo.h"

#include "corvale/core/Log.h"
#include "corvale/utility/Color.h"
#include "corvale/utility/Device.h"
#include "runtime/Player.h"
#include "runtime/display/Container.h"
#include "runtime/display/Shape.h"
#include "runtime/host/System.h"

#include <algorithm>

namespace corvale {
namespace {

constexpr double WIDTH = rt::kStageWidth;
constexpr double HEIGHT = rt::kStageHeight;

double scaleOn(const rt::DeviceInfo& device) {
    const double across = device.screenWidth / WIDTH;
    const double down = device.screenHeight / HEIGHT;
    if (Device::isWindows()) {
        // Windows fits the stage's shorter side alone; elsewhere the smaller ratio is taken so
        // that the whole stage fits.
        return WIDTH > HEIGHT ? down : across;
    }
    return std::min(across, down);
}

void drawOutline(rt::Shape& canvas, const rt::Rect& size, std::uint32_t color) {
    constexpr double THICKNESS = 10;
    const rt::Rect outer{0, 0, size.width, size.height};
    // A filled frame, since lines would have round corners.
    canvas.beginFill(color, 0.5);
    canvas.drawRect(outer);
    // The inner rectangle cuts the middle out of the outer one, so both must belong to the same
    // fill.
    canvas.drawRect(outer.grown(-THICKNESS));
    canvas.endFill();
}

}  // namespace

void DisplayInfo::setup(rt::Container& stage, double adjustTopLimit, double adjustBottomLimit) {
    const rt::DeviceInfo device = rt::host().system.device();
    // Held as a plain pointer: the stage must still exist whenever the outlines are drawn.
    _stage = &stage;
    _limitTop = adjustTopLimit;
    _limitBottom = adjustBottomLimit;
    _scale = scaleOn(device);
    // These values stand on platforms other than iOS and Android, where both adjustments therefore
    // come out as 0 with the default limits.
    _safeArea = {0, 0, WIDTH, HEIGHT};
    _offsetX = 0;
    _offsetY = 0;
    if (Device::isIos() || Device::isAndroid()) {
        // Android centres the stage in the safe area, iOS on the whole screen.
        const rt::Rect& safe = device.safeArea;
        const double roomHeight = Device::isIos() ? device.screenHeight : safe.height;
        const double safeTop = Device::isIos() ? safe.y : 0;
        _offsetX = (safe.width - WIDTH * _scale) / 2;
        _offsetY = (roomHeight - HEIGHT * _scale) / 2;
        // From screen pixels to stage units. If the stage were 1000 x 2000 on an iOS screen of 500
        // x 1100, with a safe area 500 wide and 1030 high from y 40, the scale would be 0.5 and
        // the vertical offset 50. The area would start at (40 - 50) / 0.5 = -20 and end at 2040,
        // leaving 20 above the stage and 40 below.
        _safeArea = {0, (safeTop - _offsetY) / _scale, safe.width / _scale, safe.height / _scale};
    }
    _isInitialized = true;
}

rt::Rect DisplayInfo::safeArea() const {
    setupCheck();
    return _safeArea;
}

double DisplayInfo::adjustTop() const {
    return setupCheck() ? std::min(-_safeArea.y, _limitTop) : 0;
}

double DisplayInfo::adjustBottom() const {
    // Without the check, the empty area from before setup() would give minus the stage height.
    return setupCheck() ? std::min(_safeArea.bottom() - HEIGHT, _limitBottom) : 0;
}

double DisplayInfo::scale() const {
    setupCheck();
    return _scale;
}

double DisplayInfo::offsetX() const {
    setupCheck();
    return _offsetX;
}

double DisplayInfo::offsetY() const {
    setupCheck();
    return _offsetY;
}

void DisplayInfo::DEBUG_drawSafeArea() {
    if (!setupCheck()) {
        return;
    }
    // The old outlines go before the bounds are measured, or they would be counted as shown
    // content.
    DEBUG_reset();
    const rt::Rect shown = _stage->localBounds();
    _debugCanvas = _stage->addNew<rt::Shape>();
    drawOutline(*_debugCanvas, shown, Color::YELLOW);
    drawOutline(*_debugCanvas, _safeArea, Color::FUCHSIA);
}

void DisplayInfo::DEBUG_reset() {
    if (const auto canvas = std::exchange(_debugCanvas, nullptr)) {
        canvas->removeFromParent();
    }
}

bool DisplayInfo::setupCheck() const {
    if (!_isInitialized) {
        Log::logWarning("DisplayInfo", "setupCheck() @ Not initialize. Please setup() first.");
    }
    return _isInitialized;
}

}  // namespace corvale
