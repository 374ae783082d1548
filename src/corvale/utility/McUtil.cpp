/*
 * Switches pointer input on containers and walks the display tree to play or stop clips. The
 * public methods unwrap their argument and leave the null check to the helpers or make it
 * themselves, so lists may hold null entries. Two walks exist: one passes through every kind of
 * container, the other goes on only below clips.
 */
#include "corvale/utility/McUtil.h"

#include "runtime/display/Clip.h"

namespace corvale {
namespace {

void switchTap(rt::Container* container, bool on, bool withChildren) {
    if (!container) {
        return;
    }
    container->setPointerEnabled(on);
    // Without `withChildren` the children switch keeps its earlier value; it is not cleared.
    if (withChildren) {
        container->setPointerChildren(on);
    }
}

void forEachClip(rt::Container* container, void (rt::Clip::*action)()) {
    if (!container) {
        return;
    }
    if (auto* clip = dynamic_cast<rt::Clip*>(container)) {
        (clip->*action)();
    }
    for (const auto& child : container->children()) {
        // A child that is no container casts to null, which ends the descent there. A plain
        // container gets no action itself but is still searched for clips.
        forEachClip(dynamic_cast<rt::Container*>(child.get()), action);
    }
}

}  // namespace

void McUtil::enableTap(AnyContainer container, bool withChildren) {
    switchTap(container.object, true, withChildren);
}

void McUtil::disableTap(AnyContainer container, bool withChildren) {
    switchTap(container.object, false, withChildren);
}

void McUtil::enableTapAll(const std::vector<AnyContainer>& containers, bool withChildren) {
    for (const AnyContainer container : containers) {
        enableTap(container, withChildren);
    }
}

void McUtil::disableTapAll(const std::vector<AnyContainer>& containers, bool withChildren) {
    for (const AnyContainer container : containers) {
        disableTap(container, withChildren);
    }
}

void McUtil::playAllClips(AnyContainer container) {
    forEachClip(container.object, &rt::Clip::play);
}

void McUtil::stopAllClips(AnyContainer container) {
    forEachClip(container.object, &rt::Clip::stop);
}

void McUtil::stopAllClipsWithChildren(AnyClip clip, bool gotoFirstFrame) {
    if (!clip.object) {
        return;
    }
    clip.object->stop();
    // By index, since a jump runs frame scripts, which may change the children.
    for (int i = 0; i < clip.object->numChildren(); ++i) {
        // Holding the pointer keeps the child alive while its frame scripts run.
        const auto child = std::dynamic_pointer_cast<rt::Clip>(clip.object->childAt(i));
        if (child && gotoFirstFrame) {
            child->gotoAndStop(1);
        }
        // A child that is no clip arrives as null and returns at once. The rewind flag is not
        // passed on, so deeper clips stop at their current frame.
        stopAllClipsWithChildren(child);
    }
}

void McUtil::removeChildDontRevive(AnyClip clip) {
    if (clip.object) {
        // Stopping comes first, because the walk could not reach the children once they are
        // removed.
        stopAllClipsWithChildren(clip);
        clip.object->hide();
        clip.object->removeChildren();
    }
}

rt::Point McUtil::globalPoint(const rt::DisplayObject& object) {
    return object.localToGlobal({});
}

}  // namespace corvale
