#pragma once

#include <QCommandLineParser>
#include <string>
#include <vector>

#include "platform/system/DeviceProfile.h"

namespace platform {

/// Long options and plain arguments, for the game and its tools. Whatever is wrong with them is a
/// `std::runtime_error` that says so.
class CommandLine {
public:
    /// `arguments` start with the program's name; `valued` options take a value and `flags` do not.
    CommandLine(const std::vector<std::string>& arguments, const QStringList& valued,
                const QStringList& flags);

    bool has(const char* option) const { return parser_.isSet(option); }
    /// Empty when the option is not given.
    std::string value(const char* option) const { return parser_.value(option).toStdString(); }
    std::vector<std::string> plainArguments() const;
    /// What `--device` asks for.
    DeviceProfile device() const;

private:
    QCommandLineParser parser_;
};

}  // namespace platform
