/*
 * Hides the given objects, has BitmapUtil draw the target, then shows the objects again, so the
 * drawing must stay between the two loops. The picture can be had bare, in a bitmap, or in a
 * container around that bitmap, each form built on the one before.
 */
#include "corvale/utility/Capture.h"

#include "runtime/display/Bitmap.h"
#include "runtime/display/Container.h"

namespace corvale {

rt::PicturePtr Capture::create(const rt::DisplayObject& target, const Objects& hideObjects, double clipX,
                               double clipY, double width, double height) {
    Objects hidden;
    for (const auto& object : hideObjects) {
        // Objects that are already invisible are not recorded, so the second loop does not reveal
        // something that was hidden before the capture. Null entries are skipped.
        if (object && object->visible()) {
            object->hide();
            hidden.push_back(object);
        }
    }
    auto picture = BitmapUtil::clipToBitmapData(target, clipX, clipY, width, height);
    for (const auto& object : hidden) {
        object->show();
    }
    return picture;
}

rt::Ref<rt::Bitmap> Capture::createBitmap(const rt::DisplayObject& target, const Objects& hideObjects,
                                          double clipX, double clipY, double width, double height) {
    return rt::make<rt::Bitmap>(create(target, hideObjects, clipX, clipY, width, height));
}

rt::Ref<rt::Container> Capture::createSprite(const rt::DisplayObject& target, const Objects& hideObjects,
                                             double clipX, double clipY, double width, double height) {
    auto sprite = rt::make<rt::Container>();
    sprite->addChild(createBitmap(target, hideObjects, clipX, clipY, width, height));
    return sprite;
}

}  // namespace corvale
