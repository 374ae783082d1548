/*
 * Carries out the game's file operations with POSIX calls and `std::filesystem`. Reading, writing
 * and the folder sync after a rename share `withFile`, which owns the descriptor, while the
 * queries about a path share `statusOf`. Most failures come back as false, nothing, zero or an
 * empty list; the constructor throws, since no storage folder means nowhere to save.
 */
#include "platform/system/DiskFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>

namespace platform {

namespace fs = std::filesystem;

namespace {

/// Opens the file, lets `use` work on its descriptor, and closes it; true when all three went well.
template <class Use>
bool withFile(const std::string& path, int flags, Use use) {
    // The mode matters just when `flags` hold `O_CREAT`. `O_CLOEXEC` keeps the descriptor from
    // leaking into programs started later.
    const int file = ::open(path.c_str(), flags | O_CLOEXEC, 0644);
    if (file < 0) return false;
    const bool used = use(file);
    // `close` stands first so that it runs even when `use` failed. Its own result counts too,
    // since some file systems report a failed write just then.
    return ::close(file) == 0 && used;
}

std::optional<struct stat> statusOf(const std::string& path) {
    // `stat` follows symbolic links, so a link whose target is gone counts as missing.
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? std::optional(status) : std::nullopt;
}

}  // namespace

DiskFiles::DiskFiles(std::string storageDir, std::string assetsDir)
    : storageDir_(std::move(storageDir)), assetsDir_(std::move(assetsDir)) {
    std::error_code error;
    // A folder that exists already is no error.
    fs::create_directories(storageDir_, error);
    if (error)
        throw std::runtime_error("cannot use the storage folder " + storageDir_ + ": " + error.message());
}

std::string DiskFiles::findAssetsDir() {
    // Linux links this path to the running program: "/opt/game/bin/play" gives "/opt/game/assets".
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
}

bool DiskFiles::exists(const std::string& path) const {
    return statusOf(path).has_value();
}

std::optional<std::string> DiskFiles::read(const std::string& path) const {
    std::string bytes;
    const bool ok = withFile(path, O_RDONLY, [&](int file) {
        char chunk[1 << 16];
        // Zero marks the end of the file. A read interrupted by a signal gives -1 with `EINTR` and
        // is simply tried again. An empty file therefore gives an empty string, not `nullopt`.
        for (ssize_t count; (count = ::read(file, chunk, sizeof chunk)) != 0;) {
            if (count < 0 && errno != EINTR) return false;
            if (count > 0) bytes.append(chunk, static_cast<std::size_t>(count));
        }
        return true;
    });
    return ok ? std::optional(std::move(bytes)) : std::nullopt;
}

bool DiskFiles::write(const std::string& path, std::string_view bytes) {
    std::error_code shownByOpen;
    fs::create_directories(fs::path(path).parent_path(), shownByOpen);
    // `O_TRUNC` empties an existing file at once, so a write that fails later does not leave the
    // old content in place.
    return withFile(path, O_WRONLY | O_CREAT | O_TRUNC, [&](int file) {
        // The system may take fewer bytes than offered; the view is moved past those taken until
        // none are left.
        while (!bytes.empty()) {
            const ssize_t count = ::write(file, bytes.data(), bytes.size());
            if (count < 0 && errno != EINTR) return false;
            if (count > 0) bytes.remove_prefix(static_cast<std::size_t>(count));
        }
        // Success is reported just after the data has been flushed to the device, not merely to
        // the system's cache.
        return ::fsync(file) == 0;
    });
}

bool DiskFiles::rename(const std::string& from, const std::string& to) {
    // An existing file at `to` is replaced in one step. Moving between two file systems fails.
    if (::rename(from.c_str(), to.c_str()) != 0) return false;
    // Not every file system can sync a folder, and the rename has happened either way.
    withFile(fs::path(to).parent_path(), O_RDONLY | O_DIRECTORY,
             [](int folder) { return ::fsync(folder) == 0; });
    return true;
}

bool DiskFiles::remove(const std::string& path) {
    // A file that is already missing counts as removed. Folders are not removed here but by
    // `removeFolder`.
    return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

std::optional<std::uint64_t> DiskFiles::size(const std::string& path) const {
    const auto status = statusOf(path);
    if (!status) return std::nullopt;
    return status->st_size;
}

std::optional<std::int64_t> DiskFiles::modifiedMs(const std::string& path) const {
    const auto status = statusOf(path);
    if (!status) return std::nullopt;
    // Seconds and nanoseconds are joined into milliseconds: 2 s and 345,678,901 ns give 2345.
    return status->st_mtim.tv_sec * 1000 + status->st_mtim.tv_nsec / 1'000'000;
}

std::uint64_t DiskFiles::freeSpace(const std::string& folder) const {
    std::error_code error;
    const fs::space_info space = fs::space(folder, error);
    // An unknown amount counts as none, so a caller that requires a minimum will refuse.
    return error ? 0 : space.available;
}

bool DiskFiles::isFolder(const std::string& path) const {
    const auto status = statusOf(path);
    return status && S_ISDIR(status->st_mode);
}

std::vector<std::string> DiskFiles::list(const std::string& folder) const {
    std::error_code meansNoEntries;
    std::vector<std::string> paths;
    // A folder that cannot be opened gives an empty list. The paths include `folder` itself, name
    // subfolders as well as files, and come in no fixed order.
    for (const auto& entry : fs::directory_iterator(folder, meansNoEntries)) paths.push_back(entry.path());
    return paths;
}

bool DiskFiles::removeFolder(const std::string& folder, bool withContent) {
    std::error_code error;
    if (withContent) {
        fs::remove_all(folder, error);
    } else {
        // Without `withContent`, a folder that still holds something stays and the result is
        // false. A folder that does not exist is no error in either case.
        fs::remove(folder, error);
    }
    return !error;
}

}  // namespace platform
