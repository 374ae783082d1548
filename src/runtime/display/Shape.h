#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display/DisplayObject.h"

namespace rt {

/// Simple vector drawing made by code. Colours are 0xRRGGBB. A fill is hit whatever its alpha.
class Shape : public DisplayObject {
public:
    void clear();
    /// A thickness of 0 means no line.
    void lineStyle(double thickness, std::uint32_t color = 0, double alpha = 1);
    void beginFill(std::uint32_t color, double alpha = 1);
    void endFill();

    void moveTo(double x, double y);
    void lineTo(double x, double y);
    /// A quadratic curve.
    void curveTo(double controlX, double controlY, double x, double y);
    void drawRect(const Rect& rect, double radius = 0);
    void drawCircle(double x, double y, double radius);

    void recordContent(Recorder& recorder, const Matrix& matrix) const override;

private:
    struct Paint {
        std::uint32_t color;
        double alpha;
    };
    struct Path {
        std::optional<Paint> fill;
        std::optional<Paint> line;
        double thickness = 0;
        std::string data;  ///< SVG path data.
    };

    Path& restyle();
    void append(char command, std::initializer_list<double> numbers);
    std::string svg(bool opaque) const;

    std::vector<Path> paths_ = {Path{}};
    mutable std::shared_ptr<const Drawing> shown_;
    mutable std::shared_ptr<const Drawing> solid_;  ///< The same at full alpha, for hit tests.
};

}  // namespace rt
