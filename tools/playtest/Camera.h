#pragma once

#include <optional>
#include <string>

#include "platform/graphics/FrameRenderer.h"
#include "playtest/Film.h"
#include "playtest/Playthrough.h"

namespace playtest {

/// Films a playthrough, with the touches and the sounds between its frames.
class Camera {
public:
    explicit Camera(Playthrough& playthrough);

    /// Takes a frame now.
    void shoot();
    /// Forgets all that was filmed.
    void rewind();
    const Film& film() const { return film_; }

    std::string caption;
    int interval = rt::kFrameRate / 2;  ///< Ticks between frames; 0 pauses the camera.

private:
    Playthrough& playthrough_;
    platform::FrameRenderer renderer_;
    Film film_;
    QStringList sounds_;
    std::optional<rt::Point> touch_;
    rt::Subscription ticked_;
    rt::Subscription touched_;
    rt::Subscription heard_;
};

}  // namespace playtest
