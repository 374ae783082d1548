#pragma once

#include <string>

namespace platform {

/// A fresh folder that is removed with its owner.
class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace platform
