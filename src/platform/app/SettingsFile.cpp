#include "platform/app/SettingsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace platform {
namespace {

/// A few hosts, ids and keys fit many times over.
constexpr std::size_t kMaxSettingsBytes = 1 << 20;

/// Reads a regular file, and nothing that could hang or have no end, such as a pipe or a device.
std::string readSmallFile(const std::string& path) {
    const auto fault = [&](const std::string& what) { return std::runtime_error(path + ": " + what); };
    const auto tooLarge = [&] { return fault("the settings must not be larger than 1 MiB"); };
    const int file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) throw fault(std::strerror(errno));
    const auto closeAtExit =
        std::unique_ptr<const int, void (*)(const int*)>(&file, [](const int* open) { ::close(*open); });
    struct stat status {};
    if (::fstat(file, &status) != 0 || !S_ISREG(status.st_mode))
        throw fault("the settings must be a plain file");
    if (status.st_size > static_cast<off_t>(kMaxSettingsBytes)) throw tooLarge();
    // One byte more than allowed tells a file that has grown since.
    std::string bytes(kMaxSettingsBytes + 1, '\0');
    std::size_t filled = 0;
    for (ssize_t count;
         filled < bytes.size() && (count = ::read(file, &bytes[filled], bytes.size() - filled)) != 0;) {
        if (count < 0 && errno != EINTR) throw fault(std::strerror(errno));
        if (count > 0) filled += static_cast<std::size_t>(count);
    }
    if (filled > kMaxSettingsBytes) throw tooLarge();
    bytes.resize(filled);
    return bytes;
}

}  // namespace

rt::Settings readSettingsFile(const std::string& path, const std::vector<std::string>& knownKeys) {
    const auto fault = [&](const std::string& what) { return std::runtime_error(path + ": " + what); };
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(readSmallFile(path));
    } catch (const nlohmann::json::exception& error) {
        const std::string what = error.what();
        throw fault(what.substr(what.find(' ') + 1));  // Less the library's own code for the error.
    }
    if (!document.is_object()) throw fault("the settings must be one JSON object");

    rt::Settings settings;
    for (const auto& [key, value] : document.items()) {
        if (std::ranges::count(knownKeys, key) == 0) throw fault("there is no setting \"" + key + "\"");
        if (!value.is_string() && !value.is_number_integer()) {
            throw fault("\"" + key + "\" must be a text or a whole number");
        }
        settings.set(key, value.is_string() ? value.get<std::string>() : value.dump());
    }
    return settings;
}

}  // namespace platform
