/*
 * Collects drawing calls as SVG path data, one path per style, and turns them into a drawing when
 * first recorded. Geometry calls append to the last path, while style calls go through restyle,
 * which opens a new path if needed. Two drawings are cached, one with the real alpha and one
 * opaque for measuring, and both are dropped when path data changes.
 */
#include "runtime/display/Shape.h"

#include <algorithm>
#include <cstdio>

#include "runtime/Player.h"
#include "runtime/art/Template.h"
#include "runtime/draw/Recorder.h"
#include "runtime/host/Graphics.h"

namespace rt {

void Shape::clear() {
    // One empty path has to remain, because restyle and append use the last one unchecked.
    paths_ = {Path{}};
    shown_ = solid_ = nullptr;
}

Shape::Path& Shape::restyle() {
    // A path with data keeps its style, and drawing goes on in a new one that inherits it. An
    // empty path is restyled in place; svg skips it, so the cached drawings still hold.
    if (const Path& last = paths_.back(); !last.data.empty())
        paths_.push_back({last.fill, last.line, last.thickness});
    return paths_.back();
}

void Shape::lineStyle(double thickness, std::uint32_t color, double alpha) {
    Path& path = restyle();
    path.thickness = thickness;
    path.line = thickness > 0 ? std::optional(Paint{color, alpha}) : std::nullopt;
}

void Shape::beginFill(std::uint32_t color, double alpha) {
    restyle().fill = Paint{color, alpha};
}

void Shape::endFill() {
    restyle().fill.reset();
}

void Shape::append(char command, std::initializer_list<double> numbers) {
    std::string& data = paths_.back().data;
    // SVG path data must begin with a move, so data that would start otherwise gets one to the
    // origin.
    if (data.empty() && command != 'M') data = "M0 0";
    data += command;
    for (const double number : numbers) data += art::formatNumber(number) + ' ';
    shown_ = solid_ = nullptr;
}

void Shape::moveTo(double x, double y) {
    append('M', {x, y});
}

void Shape::lineTo(double x, double y) {
    append('L', {x, y});
}

void Shape::curveTo(double controlX, double controlY, double x, double y) {
    append('Q', {controlX, controlY, x, y});
}

void Shape::drawRect(const Rect& rect, double radius) {
    // Limited to half the shorter side, so that corners cannot overlap: 100 by 40 with a radius of
    // 30 gets 20. A negative radius gives 0 and square corners.
    const double r = std::max(0.0, std::min({radius, rect.width / 2, rect.height / 2}));
    const auto edgeThenCorner = [&](Point edgeEnd, Point cornerEnd) {
        lineTo(edgeEnd.x, edgeEnd.y);
        // In SVG order: both radii, no rotation, the short arc, the clockwise sweep, then the end
        // point.
        if (r > 0) append('A', {r, r, 0, 0, 1, cornerEnd.x, cornerEnd.y});
    };
    moveTo(rect.x + r, rect.y);
    edgeThenCorner({rect.right() - r, rect.y}, {rect.right(), rect.y + r});
    edgeThenCorner({rect.right(), rect.bottom() - r}, {rect.right() - r, rect.bottom()});
    edgeThenCorner({rect.x + r, rect.bottom()}, {rect.x, rect.bottom() - r});
    edgeThenCorner({rect.x, rect.y + r}, {rect.x + r, rect.y});
    append('Z', {});
}

void Shape::drawCircle(double x, double y, double radius) {
    // A square around the centre with corners rounded by half its side, so the straight edges
    // shrink to nothing and four quarter arcs remain.
    drawRect(Rect{x, y, 0, 0}.grown(radius), radius);
}

std::string Shape::svg(bool opaque) const {
    const auto attributes = [&](const std::string& name, const std::optional<Paint>& paint) {
        if (!paint) return " " + name + "='none'";
        // Room for the hash sign, six digits and the closing zero; masking the colour to 24 bits
        // keeps it at six digits.
        char color[8];
        std::snprintf(color, sizeof color, "#%06x", paint->color & 0xffffff);
        const std::string alpha = art::formatNumber(opaque ? 1 : paint->alpha);
        return " " + name + "='" + color + "' " + name + "-opacity='" + alpha + "'";
    };
    std::string markup = "<g stroke-linecap='round' stroke-linejoin='round' fill-rule='evenodd'>";
    for (const Path& path : paths_) {
        if (path.data.empty()) continue;
        markup += "<path d='" + path.data + "' stroke-width='" + art::formatNumber(path.thickness) + "'" +
                  attributes("fill", path.fill) + attributes("stroke", path.line) + "/>";
    }
    return markup + "</g>";
}

void Shape::recordContent(Recorder& recorder, const Matrix& matrix) const {
    auto& drawing = recorder.measuring() ? solid_ : shown_;
    // Built at first use and then kept. A null result records nothing and is tried again at the
    // next call.
    if (!drawing) drawing = host().graphics.loadSvg(svg(recorder.measuring()));
    if (drawing) recorder.addDrawing(drawing, matrix);
}

}  // namespace rt
