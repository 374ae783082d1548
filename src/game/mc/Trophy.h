#pragma once

#include "game/mc/PictureHolder.h"
#include "runtime/display/Clip.h"

namespace game {

/// One of the mini game's four trophies, around the clip's origin.
class Trophy : public rt::Clip {
public:
    Trophy();

    /// A number without a picture shows nothing.
    void _start(int trophyNo);
    void _remove();

    double bmpSize = 1;  ///< The picture's scale.
    int dispNo = 0;

private:
    PictureHolder picture{*this};
};

}  // namespace game
