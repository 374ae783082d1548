#pragma once

#include <string>

namespace platform {

/// Keeps a second copy of the game off a storage folder. The kernel holds the lock, so a crash leaves none.
class StorageLock {
public:
    /// Creates the folder. Throws `std::runtime_error` when it cannot be used or another copy holds it.
    explicit StorageLock(const std::string& storageDir);
    StorageLock(const StorageLock&) = delete;
    StorageLock& operator=(const StorageLock&) = delete;
    ~StorageLock();

private:
    int folder_ = -1;
};

}  // namespace platform
