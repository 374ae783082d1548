/*
 * Turns a playthrough's ticks, touches and started sounds into frames of a film. Touches and
 * sounds are held back until shoot() renders the visible area, which attaches them to that frame
 * and then empties both, so that none shows up on a later frame.
 */
#include "playtest/Camera.h"

namespace playtest {

Camera::Camera(Playthrough& playthrough) : playthrough_(playthrough) {
    ticked_ = playthrough.ticked.subscribe([this] {
        // The first test also keeps an interval of 0 from reaching the modulo, where it would
        // divide by zero.
        if (interval > 0 && playthrough_.tickCount() % interval == 0) shoot();
    });
    touched_ = playthrough.touched.subscribe([this](rt::Point point) { touch_ = point; });
    heard_ = playthrough.host().audio.started.subscribe([this](const auto& sound) {
        const QString name = QString::fromStdString(sound.symbol).remove("SE_");
        if (interval > 0 && !sounds_.contains(name)) sounds_ << name;
    });
}

void Camera::shoot() {
    const rt::Rect view = playthrough_.player().visibleArea();
    const double scale = Film::kFrameWidth / view.width;
    renderer_.render(playthrough_.player().record(), view, {Film::kFrameWidth, qRound(view.height * scale)});

    Film::Frame frame{renderer_.image(), playthrough_.tickCount(), QString::fromStdString(caption),
                      sounds_.join(' ')};
    // Moved to the view's corner and scaled like the picture, so the pointer lands where the touch
    // was.
    if (touch_) frame.pointer = QPointF(touch_->x - view.x, touch_->y - view.y) * scale;
    film_.add(std::move(frame));
    sounds_.clear();
    touch_.reset();
}

void Camera::rewind() {
    film_.clear();
    sounds_.clear();
    touch_.reset();
}

}  // namespace playtest
