/*
 * Connects the runtime's graphics interface to Qt: SVG goes to `QtDrawing`, text to a `TextShaper`
 * owned here, and pictures pass through `QImage` to and from pixels or file bytes.
 * `startOffscreenQt` sets up the application object that Qt needs when none exists yet.
 */
#include "platform/graphics/QtGraphics.h"

#include <QApplication>
#include <QBuffer>
#include <cstdio>

#include "platform/graphics/Compositor.h"
#include "platform/graphics/QtDrawing.h"
#include "platform/graphics/TextShaper.h"
#include "platform/system/Heap.h"
#include "runtime/draw/Picture.h"

namespace platform {

namespace {

std::vector<std::uint32_t> pixelsOf(const QImage& image) {
    const QImage plain = image.convertToFormat(QImage::Format_ARGB32);
    const auto* first = reinterpret_cast<const std::uint32_t*>(plain.constBits());
    // Pixels of 32 bits leave no padding between rows, so the image is one unbroken run; it is
    // copied, since `plain` dies here.
    return {first, first + static_cast<std::size_t>(plain.width()) * plain.height()};
}

}  // namespace

QtGraphics::QtGraphics() : text_(std::make_unique<TextShaper>()) {}

// Defined here, where `TextShaper` is a complete type, which deleting it through the `unique_ptr`
// needs.
QtGraphics::~QtGraphics() = default;

rt::DrawingPtr QtGraphics::loadSvg(const std::string& svg) {
    return QtDrawing::fromSvg(svg);
}

rt::TextLayout QtGraphics::layoutText(const std::string& text, const rt::TextStyle& style, double wrapWidth) {
    return text_->layout(text, style, wrapWidth);
}

std::vector<std::uint32_t> QtGraphics::rasterize(const rt::Picture& picture) {
    return pixelsOf(imageOf(picture));
}

std::string QtGraphics::encode(const rt::Picture& picture, rt::ImageFormat format,
                               std::optional<int> quality) {
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    // A quality of -1 lets Qt choose its default.
    imageOf(picture).save(&file, format == rt::ImageFormat::Png ? "PNG" : "JPEG", quality.value_or(-1));
    return file.data().toStdString();
}

rt::PicturePtr QtGraphics::decode(const std::string& bytes) {
    const QImage image = QImage::fromData(QByteArray::fromStdString(bytes));
    if (image.isNull()) return nullptr;
    return std::make_shared<rt::Picture>(image.width(), image.height(), pixelsOf(image));
}

void startOffscreenQt() {
    if (QCoreApplication::instance()) return;
    reuseFreedMemory();
    // Qt keeps referring to the arguments and their count as long as the application lives, so
    // they are static; the closing null is not counted.
    static char name[] = "porukane2", option[] = "-platform", offscreen[] = "offscreen";
    static char* arguments[] = {name, option, offscreen, nullptr};
    static int count = 3;
    // Qt warns of a missing desktop session, which is just what is expected here.
    const QtMessageHandler usual =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(text));
        });
    // Lives to the end of the process: Qt cannot be taken down among static destructors.
    new QApplication(count, arguments);
    qInstallMessageHandler(usual);
}

}  // namespace platform
