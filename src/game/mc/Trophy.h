#pragma once

#include "runtime/display/Clip.h"

namespace rt {
class Bitmap;
}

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
    rt::Ref<rt::Bitmap> bitmap;
};

}  // namespace game
