/*
 * Sends each line to the console log and then, if a mirror is set, to that logger under the same
 * name. The lifecycle calls announce themselves as debug lines, and the activation pair also
 * switches the active flag.
 */
#include "corvale/core/Loggable.h"

#include "corvale/app/ILogger.h"
#include "corvale/core/Log.h"

namespace corvale {

void Loggable::exit() {
    logDebug("exit()");
}

void Loggable::onActivate() {
    logDebug("onActivate()");
    isActive = true;
}

void Loggable::onDeactivate() {
    logDebug("onDeactivate()");
    isActive = false;
}

void Loggable::logDebug(std::string_view text) const {
    if (isEnabledDebugLog) {
        // The qualified call passes over a subclass's override of logInfo(), so debug lines take
        // this class's own path.
        Loggable::logInfo(text);
    }
}

void Loggable::logInfo(std::string_view text) const {
    Log::logInfo(logName(), text);
    if (logger) {
        logger->info(text, logName());
    }
}

void Loggable::logWarning(std::string_view text) const {
    Log::logWarning(logName(), text);
    if (logger) {
        logger->warning(text, logName());
    }
}

void Loggable::logError(std::string_view text) const {
    Log::logError(logName(), text);
    if (logger) {
        logger->error(text, logName());
    }
}

}  // namespace corvale
