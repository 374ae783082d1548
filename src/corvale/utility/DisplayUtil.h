#pragma once

#include "runtime/Geometry.h"

#include <string_view>

namespace corvale {

/// Converts between stage units and screen pixels, by Device::display().
class DisplayUtil {
public:
    static constexpr std::string_view VERSION = "1.0.0";

    static rt::Point stageToDisplay(rt::Point point);
    static rt::Rect stageToDisplayRect(double x, double y, double width, double height);
    static rt::Point displayToStage(rt::Point point);
    static rt::Rect displayToStageRect(double x, double y, double width, double height);
};

}  // namespace corvale
