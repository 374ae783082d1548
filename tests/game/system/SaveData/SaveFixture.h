#pragma once

#include "game/system/SaveData/MySqlLite.h"
#include "platform/system/DiskFiles.h"
#include "platform/system/TempDir.h"
#include "support/GameFixture.h"

#include <gmock/gmock.h>

namespace game {

/// Real files in a temporary folder, with faults on demand.
class FaultyFiles : private platform::TempDir, public platform::DiskFiles {
public:
    FaultyFiles() : DiskFiles(path()) {}

    bool exists(const std::string& file) const override { return !isBroken(file) && DiskFiles::exists(file); }
    bool rename(const std::string& from, const std::string& to) override {
        return !isBroken(to) && DiskFiles::rename(from, to);
    }
    std::uint64_t freeSpace(const std::string&) const override { return freeBytes; }

    std::string assetsDir() const override { return installFolder.value_or(DiskFiles::assetsDir()); }

    void put(const std::string& file, std::string_view bytes) { ASSERT_TRUE(write(file, bytes)); }

    const std::string live = storagePath("k604DB.db");
    const std::string backup = storagePath("k604DB_BACKUP.db");
    /// A file that seems missing and cannot be replaced.
    std::string broken;
    /// Stands in for the assets folder.
    std::optional<std::string> installFolder;
    std::uint64_t freeBytes = 1'000'000'000;

private:
    bool isBroken(const std::string& file) const { return file == broken; }
};

/// A base class, so that the files are there before the game starts.
struct WithFaultyFiles {
    FaultyFiles files;
};

class SaveFixture : protected WithFaultyFiles, public GameFixture {
protected:
    explicit SaveFixture(platform::HeadlessOptions options = {})
        : GameFixture(on(files, std::move(options))) {}

    BaseSharedObject& store() { return *main().so; }
    const SaveValue& saved(std::string_view key) { return store().data.get(key); }
    void save(std::string_view key, SaveValue value) {
        store().data[key] = std::move(value);
        store().flush();
    }

    /// Null when that symbol is not on the screen.
    rt::Ref<rt::Clip> onScreen(std::string_view symbol) {
        for (const auto& child : main().children()) {
            auto clip = std::dynamic_pointer_cast<rt::Clip>(child);
            if (clip && clip->isInstanceOf(symbol)) return clip;
        }
        return nullptr;
    }

private:
    static platform::HeadlessOptions on(rt::Files& disk, platform::HeadlessOptions options) {
        options.files = &disk;
        return options;
    }
};

}  // namespace game
