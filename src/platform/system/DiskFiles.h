/*
 * Declares the `rt::Files` that works on the real disk. It holds just two folder names, fixed at
 * construction, and keeps no files open between calls. The other methods take their paths as given
 * and do not put the storage folder in front, so callers build full paths from `storageDir` or
 * `assetsDir`.
 */
#pragma once

#include "runtime/host/Files.h"

namespace platform {

/// The real file system.
class DiskFiles : public rt::Files {
public:
    /// Creates the storage folder; throws `std::runtime_error` when that fails.
    explicit DiskFiles(std::string storageDir, std::string assetsDir = findAssetsDir());

    /// The folder `assets` beside the program's `bin`.
    static std::string findAssetsDir();

    std::string storageDir() const override { return storageDir_; }
    std::string assetsDir() const override { return assetsDir_; }
    bool exists(const std::string& path) const override;
    // Gives `nullopt` on failure, which differs from the empty string of an empty file.
    std::optional<std::string> read(const std::string& path) const override;
    bool write(const std::string& path, std::string_view bytes) override;
    bool rename(const std::string& from, const std::string& to) override;
    // True also when there was no such file.
    bool remove(const std::string& path) override;
    std::optional<std::uint64_t> size(const std::string& path) const override;
    std::optional<std::int64_t> modifiedMs(const std::string& path) const override;
    std::uint64_t freeSpace(const std::string& folder) const override;
    bool isFolder(const std::string& path) const override;
    std::vector<std::string> list(const std::string& folder) const override;
    bool removeFolder(const std::string& folder, bool withContent) override;

private:
    std::string storageDir_;
    std::string assetsDir_;
};

}  // namespace platform
