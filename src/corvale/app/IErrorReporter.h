#pragma once

namespace corvale {

class ErrorInfo;

/// Where error reports go. App::shared().errorReporter() holds the one in use.
class IErrorReporter {
public:
    virtual ~IErrorReporter() = default;
    virtual void reportError(const ErrorInfo& info) = 0;
};

}  // namespace corvale
