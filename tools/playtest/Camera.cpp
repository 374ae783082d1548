#include "playtest/Camera.h"

namespace playtest {

Camera::Camera(Session& session) : session_(session) {
    ticked_ = session.ticked.subscribe([this] {
        if (interval > 0 && session_.tickCount() % interval == 0) shoot();
    });
    touched_ = session.touched.subscribe([this](rt::Point point) { touch_ = point; });
    heard_ = session.host().audio.started.subscribe([this](const auto& sound) {
        const QString name = QString::fromStdString(sound.symbol).remove("SE_");
        if (interval > 0 && !sounds_.contains(name)) sounds_ << name;
    });
}

void Camera::shoot() {
    const rt::Rect view = session_.player().visibleArea();
    const double scale = Film::kFrameWidth / view.width;
    renderer_.render(session_.player().record(), view, {Film::kFrameWidth, qRound(view.height * scale)});

    Film::Frame frame{renderer_.image(), session_.tickCount(), QString::fromStdString(caption),
                      sounds_.join(' ')};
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
