/*
 * Records a picture as an object's content, and renders any object's content into a new picture.
 */
#include "runtime/display/Bitmap.h"

#include "runtime/draw/Recorder.h"

namespace rt {

void Bitmap::recordContent(Recorder& recorder, const Matrix& matrix) const {
    if (picture_) recorder.addPicture(picture_, matrix, smoothing_);
}

PicturePtr capture(const DisplayObject& object, int width, int height, const Matrix& matrix,
                   std::uint32_t background) {
    Recorder recorder(Recorder::Purpose::Show, Rect{0, 0, 1.0 * width, 1.0 * height});
    // Calls `recordContent` rather than `record`, so that the content goes through the given
    // matrix alone.
    object.recordContent(recorder, matrix);
    return std::make_shared<Picture>(width, height, recorder.take(),
                                     Picture::Finish{.background = background});
}

}  // namespace rt
