#include "platform/app/SettingsFile.h"

#include <QFile>
#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace platform {

rt::Settings readSettingsFile(const std::string& path, const std::vector<std::string>& knownKeys) {
    const auto fault = [&](const std::string& what) { return std::runtime_error(path + ": " + what); };
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) throw fault(file.errorString().toStdString());

    nlohmann::json document;
    try {
        document = nlohmann::json::parse(file.readAll().toStdString());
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
