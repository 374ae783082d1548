#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/draw/DisplayList.h"

namespace rt {

class Picture;
using PicturePtr = std::shared_ptr<const Picture>;

/// An immutable bitmap. One that was recorded from art keeps its vectors, so it stays sharp on any screen and
/// costs no pixels until somebody asks for them.
class Picture {
public:
    /// What is done to a recorded picture besides drawing it.
    struct Finish {
        std::uint32_t background = 0;  ///< 0xAARRGGBB, under the art.
        bool grey = false;
        double edge = 0;  ///< Width of a white die-cut edge around the art.
    };

    /// `pixels` are 0xAARRGGBB, not premultiplied, row by row.
    Picture(int width, int height, std::vector<std::uint32_t> pixels);
    Picture(int width, int height, DisplayList content, Finish finish);

    /// A picture of that size showing `source` through `matrix`, over `background` (0xAARRGGBB).
    static PicturePtr redrawn(PicturePtr source, int width, int height, const Matrix& matrix,
                              std::uint32_t background = 0, bool smooth = true);

    int width() const { return width_; }
    int height() const { return height_; }
    Rect rect() const { return {0, 0, static_cast<double>(width_), static_cast<double>(height_)}; }

    /// A recorded picture is rasterised on first use.
    const std::vector<std::uint32_t>& pixels() const;
    std::uint32_t pixel(int x, int y) const;

    bool isRecorded() const { return recorded_; }
    const DisplayList& content() const { return content_; }
    const Finish& finish() const { return finish_; }

private:
    int width_;
    int height_;
    bool recorded_;
    DisplayList content_;
    Finish finish_;
    mutable std::vector<std::uint32_t> pixels_;
};

}  // namespace rt
