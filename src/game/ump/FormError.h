#pragma once

#include <string>

namespace game::ump {

/// One failure of the plug-in, or of the bridge itself.
class FormError {
public:
    /// From the plug-in's error object; `convert` names its number. Throws when it is no JSON object.
    static FormError parse(const std::string& json, std::string (*convert)(int));
    static FormError ofBridge(std::string message) { return {-1, "", std::move(message)}; }

    FormError(int originalCode, std::string code, std::string message)
        : _originalCode(originalCode), _code(std::move(code)), _message(std::move(message)) {}

    int getOriginalErrorCode() const { return _originalCode; }
    const std::string& getErrorCode() const { return _code; }
    const std::string& getMessage() const { return _message; }

private:
    int _originalCode;
    std::string _code;
    std::string _message;
};

}  // namespace game::ump
