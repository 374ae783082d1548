#pragma once

namespace platform {

/// Has the allocator keep what is freed, for the whole process. Left alone it takes fresh pages from the
/// system for every large image, and touching those costs several times as much as painting them.
void reuseFreedMemory();

}  // namespace platform
