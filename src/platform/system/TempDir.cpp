/*
 * Makes a uniquely named folder under the system's temporary one, and removes it with its content
 * on destruction.
 */
#include "platform/system/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace platform {

TempDir::TempDir() : path_(std::filesystem::temp_directory_path() / "porukane2-XXXXXX") {
    // `mkdtemp` replaces the X's in place, so `path_` then holds the real name.
    if (!::mkdtemp(path_.data())) throw std::runtime_error("cannot create " + path_);
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace platform
