#pragma once

#include <memory>

#include "runtime/host/Graphics.h"

namespace platform {

class TextShaper;

/// SVG, Japanese text and image files through Qt. Needs a `QGuiApplication`.
class QtGraphics : public rt::Graphics {
public:
    QtGraphics();
    ~QtGraphics() override;

    rt::DrawingPtr loadSvg(const std::string& svg) override;
    rt::TextLayout layoutText(const std::string& text, const rt::TextStyle& style, double wrapWidth) override;
    std::vector<std::uint32_t> rasterize(const rt::Picture& picture) override;
    std::string encode(const rt::Picture& picture, rt::ImageFormat format,
                       std::optional<int> quality = {}) override;
    std::shared_ptr<const rt::Picture> decode(const std::string& bytes) override;

private:
    std::unique_ptr<TextShaper> text_;
};

/// Starts Qt without a display, unless it runs already. For tools and tests.
void startOffscreenQt();

}  // namespace platform
