#pragma once

#include "corvale/core/Loggable.h"
#include "runtime/display/Clip.h"

namespace corvale {

/// BaseClass on a clip: the instance name is the log name.
class BaseClipClass : public rt::Clip, public Loggable {
public:
    /// Names the library symbol that a subclass is drawn with.
    struct Symbol {
        std::string_view name;
    };

    /// An empty clip.
    explicit BaseClipClass(std::string name, bool enableDebugLog = false, ILogger* mirror = nullptr)
        : Loggable(enableDebugLog, mirror) {
        setName(std::move(name));
    }

    BaseClipClass(Symbol symbol, std::string name, bool enableDebugLog = false, ILogger* mirror = nullptr)
        : Clip(symbol.name), Loggable(enableDebugLog, mirror) {
        setName(std::move(name));
    }

private:
    std::string logName() const override { return name(); }
};

}  // namespace corvale
