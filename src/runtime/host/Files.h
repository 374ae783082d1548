#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

/// Paths are full paths of the host's file system, so that SQLite can be given them too.
class Files {
public:
    virtual ~Files() = default;

    /// The player's own folder, which exists.
    virtual std::string storageDir() const = 0;
    /// The read-only folder that ships with the game (art/, sound/, textfile/, pages/).
    virtual std::string assetsDir() const = 0;

    virtual bool exists(const std::string& path) const = 0;
    virtual std::optional<std::string> read(const std::string& path) const = 0;
    /// Creates or overwrites the file in place, with its folders. True once the bytes are synced and the file
    /// closed.
    [[nodiscard]] virtual bool write(const std::string& path, std::string_view bytes) = 0;
    /// Replaces `to` in one step, and syncs its folder.
    [[nodiscard]] virtual bool rename(const std::string& from, const std::string& to) = 0;
    /// True when the file is gone afterwards.
    virtual bool remove(const std::string& path) = 0;
    virtual std::optional<std::uint64_t> size(const std::string& path) const = 0;
    /// Milliseconds since 1970-01-01 UTC.
    virtual std::optional<std::int64_t> modifiedMs(const std::string& path) const = 0;
    virtual std::uint64_t freeSpace(const std::string& folder) const = 0;

    virtual bool isFolder(const std::string& path) const = 0;
    /// The full paths of a folder's entries; none when it cannot be listed.
    virtual std::vector<std::string> list(const std::string& folder) const = 0;
    /// True when the folder is gone afterwards.
    virtual bool removeFolder(const std::string& folder, bool withContent) = 0;

    std::string storagePath(const std::string& name) const { return storageDir() + "/" + name; }
    std::string assetPath(const std::string& name) const { return assetsDir() + "/" + name; }
};

}  // namespace rt
