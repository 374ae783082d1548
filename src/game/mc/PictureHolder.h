#pragma once

#include "runtime/Ref.h"
#include "runtime/draw/Picture.h"

namespace rt {
class Bitmap;
class Container;
}  // namespace rt

namespace game {

/// Empties a clip and shows one picture in it, centred on its origin.
class PictureHolder {
public:
    explicit PictureHolder(rt::Container& holder);

    /// Null leaves the holder empty.
    void show(rt::PicturePtr picture);
    const rt::PicturePtr& picture() const;

private:
    rt::Ref<rt::Bitmap> bitmap;
};

}  // namespace game
