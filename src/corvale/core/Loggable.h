#pragma once

#include <string>
#include <string_view>

namespace corvale {

class ILogger;

/// What BaseClass, BaseSpriteClass and BaseClipClass share: the lifecycle calls and the four log levels.
class Loggable {
public:
    Loggable(const Loggable&) = delete;
    Loggable& operator=(const Loggable&) = delete;
    virtual ~Loggable() = default;

    /// Marks the end of the object's use; subclasses release what they hold here.
    virtual void exit();
    virtual void onActivate();
    virtual void onDeactivate();

    virtual void setLogger(ILogger* mirror) { logger = mirror; }
    virtual void setDebugLogEnabled() { isEnabledDebugLog = true; }
    virtual void setDebugLogDisabled() { isEnabledDebugLog = false; }

protected:
    Loggable(bool enableDebugLog, ILogger* mirror) : isEnabledDebugLog(enableDebugLog), logger(mirror) {}

    /// An info line, written only while the debug switch is on.
    virtual void logDebug(std::string_view text) const;
    virtual void logInfo(std::string_view text) const;
    virtual void logWarning(std::string_view text) const;
    virtual void logError(std::string_view text) const;

    bool isActive = true;  ///< False while the app is suspended.
    bool isEnabledDebugLog;
    ILogger* logger;  ///< The optional mirror; not owned.

private:
    friend class Requester;  // Writes its lines under its owner's name.

    virtual std::string logName() const = 0;
};

}  // namespace corvale
