#include "platform/app/Options.h"

#include <QStandardPaths>
#include <stdexcept>

#include "platform/app/CommandLine.h"

namespace platform {
namespace {

std::string defaultStorageDir() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString() + "/porukane2";
}

}  // namespace

Options Options::parse(const std::vector<std::string>& arguments) {
    const CommandLine line(arguments, {"storage", "device", "settings"}, {"help", "version"});
    if (const auto plain = line.plainArguments(); !plain.empty()) {
        throw std::runtime_error("Unexpected argument '" + plain.front() + "'.");
    }
    return {.help = line.has("help"),
            .version = line.has("version"),
            .device = line.device(),
            .storageDir = line.has("storage") ? line.value("storage") : defaultStorageDir(),
            .settingsFile = line.value("settings")};
}

std::string Options::usage() {
    return R"(Usage: porukane2 [OPTION]...
Help four butlers look after their young lady. The mouse is your finger.

  --storage DIR    keep the save there (default: )" +
           defaultStorageDir() + R"()
  --device KIND    play as on a desktop (the default), ios or android device
  --settings FILE  read server hosts, ids, store links and keys from a JSON object
  --help           show this text
  --version        show the version
)";
}

std::string Options::versionLine() {
    return "porukane2 " PORUKANE_VERSION "\n";
}

}  // namespace platform
