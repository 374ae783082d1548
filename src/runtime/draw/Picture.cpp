/*
 * Makes pictures from finished pixels or from a display list and reads both the same way. A
 * recorded picture keeps its ops, and the host rasterises them once, when pixels are first asked
 * for. Redrawing records the source as one op of a new picture.
 */
#include "runtime/draw/Picture.h"

#include <stdexcept>

#include "runtime/Player.h"
#include "runtime/draw/Recorder.h"
#include "runtime/host/Graphics.h"

namespace rt {

namespace {

void checkSize(int width, int height) {
    constexpr int kMaxSide = 8192;
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        throw std::invalid_argument("a picture cannot be " + std::to_string(width) + " x " +
                                    std::to_string(height));
    }
}

}  // namespace

Picture::Picture(int width, int height, std::vector<std::uint32_t> pixels)
    : width_(width), height_(height), recorded_(false), pixels_(std::move(pixels)) {
    checkSize(width, height);
    // The argument has been moved from, so the member is measured: 4 x 3 needs exactly 12 values.
    if (pixels_.size() != static_cast<std::size_t>(width) * height) {
        throw std::invalid_argument("the pixels do not fill the picture");
    }
}

Picture::Picture(int width, int height, DisplayList content, Finish finish)
    : width_(width), height_(height), recorded_(true), content_(std::move(content)), finish_(finish) {
    checkSize(width, height);
    content_.shrink_to_fit();
}

PicturePtr Picture::redrawn(PicturePtr source, int width, int height, const Matrix& matrix,
                            std::uint32_t background, bool smooth) {
    Recorder recorder(Recorder::Purpose::Show);
    recorder.addPicture(std::move(source), matrix, smooth);
    return std::make_shared<Picture>(width, height, recorder.take(), Finish{.background = background});
}

const std::vector<std::uint32_t>& Picture::pixels() const {
    // Empty means not rasterised yet; a picture made from pixels has at least one, since both
    // sides are above 0.
    if (pixels_.empty()) pixels_ = host().graphics.rasterize(*this);
    return pixels_;
}

std::uint32_t Picture::pixel(int x, int y) const {
    // Outside the picture the answer is 0, and nothing is rasterised for it.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return pixels()[static_cast<std::size_t>(y) * width_ + x];
}

}  // namespace rt
