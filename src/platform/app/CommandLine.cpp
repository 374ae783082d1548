/*
 * Parses and checks the arguments in the constructor, so later lookups only read the result. The
 * device name alone is checked when asked for.
 */
#include "platform/app/CommandLine.h"

#include <stdexcept>

namespace platform {

CommandLine::CommandLine(const std::vector<std::string>& arguments, const QStringList& valued,
                         const QStringList& flags) {
    for (const QString& name : valued) parser_.addOption({name, {}, "value"});
    for (const QString& name : flags) parser_.addOption(QCommandLineOption(name));
    // By default Qt reads `-device` as the short options d, e, v and so on. Here it means
    // `--device`.
    parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);

    QStringList words;
    for (const std::string& argument : arguments) words << QString::fromStdString(argument);
    // `parse` reports failure to the caller, whereas `process` would print the error and end the
    // program.
    if (!parser_.parse(words)) throw std::runtime_error(parser_.errorText().toStdString());
    for (const QString& name : valued) {
        // Qt accepts `--storage=` as an option with an empty value, so that case is refused here.
        if (parser_.isSet(name) && parser_.value(name).isEmpty()) {
            throw std::runtime_error("Missing value after '--" + name.toStdString() + "'.");
        }
    }
}

std::vector<std::string> CommandLine::plainArguments() const {
    std::vector<std::string> arguments;
    for (const QString& argument : parser_.positionalArguments()) arguments.push_back(argument.toStdString());
    return arguments;
}

DeviceProfile CommandLine::device() const {
    // Tested first, so that a missing option is not taken for an unknown device with an empty
    // name.
    if (!has("device")) return DeviceProfile::Desktop;
    if (const auto profile = parseDeviceProfile(value("device"))) return *profile;
    throw std::runtime_error("Unknown device '" + value("device") + "': choose desktop, ios or android.");
}

}  // namespace platform
