/*
 * Keeps clips in slots that the clips themselves remember, so a removal only nulls an entry, and
 * nothing shifts until the next advance compacts the list.
 */
#include "runtime/display/Playheads.h"

#include "runtime/display/Clip.h"

namespace rt {

void Playheads::add(Clip& clip) {
    clip.playheadSlot_ = clips_.size();
    clips_.push_back(&clip);
}

void Playheads::remove(Clip& clip) {
    clips_[clip.playheadSlot_] = nullptr;
}

void Playheads::advance() {
    std::erase(clips_, nullptr);
    for (std::size_t slot = 0; slot < clips_.size(); ++slot) clips_[slot]->playheadSlot_ = slot;
    for (Clip* clip : clips_) clip->advance();
}

void Playheads::runScripts() {
    // Indexed, with the size read afresh, because a script may build clips, which can reallocate
    // the vector, or destroy them, which leaves nulls.
    for (std::size_t slot = 0; slot < clips_.size(); ++slot) {
        if (Clip* clip = clips_[slot]; clip && clip->scriptPending_) clip->runScript();
    }
}

}  // namespace rt
