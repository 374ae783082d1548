/*
 * Makes a storage folder usable and claims it for one process: the constructor opens the folder
 * and takes an exclusive lock on its descriptor, and the destructor gives that up by closing it.
 */
#include "platform/app/StorageLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

namespace platform {

StorageLock::StorageLock(const std::string& storageDir) {
    std::error_code error;
    std::filesystem::create_directories(storageDir, error);
    if (!error && access(storageDir.c_str(), W_OK) == 0) {
        folder_ = open(storageDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    if (folder_ < 0) {
        // `error` is still empty when `access` or `open` failed, so the cause comes from `errno`.
        if (!error) error.assign(errno, std::generic_category());
        throw std::runtime_error("Cannot keep the save in " + storageDir + ": " + error.message());
    }
    // Any other failure means a file system without locks, which is no reason not to play.
    if (flock(folder_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(folder_);
        throw std::runtime_error("The game is already running on the save in " + storageDir + ".");
    }
}

StorageLock::~StorageLock() {
    close(folder_);
}

}  // namespace platform
