#pragma once

namespace platform {

/// Has the allocator keep what is freed, for the whole process, until it is given back below. Left alone it
/// takes fresh pages from the system for every large image, and touching those costs several times as much as
/// painting them.
void reuseFreedMemory();
/// Gives the system back what the allocator holds unused. Takes a few ms, and the pages given back cost their
/// first touch again.
void giveBackFreedMemory();

/// Gives memory back after a change of scene, when a scene's worth has just been freed, and now and then
/// besides: what the frames of a long scene free and take again spreads over ever more of the heap.
class HeapKeeper {
public:
    void afterFrame(bool sceneLeft);

private:
    static constexpr int kFramesBetween = 24 * 2;  // Two seconds.

    int framesSince_ = 0;
};

}  // namespace platform
