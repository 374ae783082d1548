#pragma once

#include "runtime/Geometry.h"
#include "runtime/Ref.h"

#include <concepts>
#include <string_view>
#include <vector>

namespace rt {
class Clip;
class Container;
class DisplayObject;
}  // namespace rt

namespace corvale {

/// Switches pointer input for a part of the display tree, and plays or stops nested clips together.
class McUtil {
public:
    static constexpr std::string_view VERSION = "1.1.0";

    /// An argument that may be given as a Ref, a pointer or a reference. Null is ignored everywhere.
    template <class Object>
    struct Given {
        Given(Object& given) : object(&given) {}
        Given(Object* given) : object(given) {}
        template <std::derived_from<Object> Derived>
        Given(const rt::Ref<Derived>& given) : object(given.get()) {}

        Object* object;
    };
    using AnyContainer = Given<rt::Container>;
    using AnyClip = Given<rt::Clip>;

    /// These set the container's own switch and, `withChildren`, its children switch. They do not descend.
    static void enableTap(AnyContainer container, bool withChildren = true);
    static void disableTap(AnyContainer container, bool withChildren = true);
    static void enableTapAll(const std::vector<AnyContainer>& containers, bool withChildren = true);
    static void disableTapAll(const std::vector<AnyContainer>& containers, bool withChildren = true);

    /// The container if it is a clip, and every clip below it.
    static void playAllClips(AnyContainer container);
    static void stopAllClips(AnyContainer container);
    /// Descends through clips only. `gotoFirstFrame` rewinds the direct children alone.
    static void stopAllClipsWithChildren(AnyClip clip, bool gotoFirstFrame = false);
    /// Stops, hides and empties the clip.
    static void removeChildDontRevive(AnyClip clip);

    /// The object's origin in stage coordinates.
    static rt::Point globalPoint(const rt::DisplayObject& object);
};

}  // namespace corvale
