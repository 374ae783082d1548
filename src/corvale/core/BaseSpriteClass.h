#pragma once

#include "corvale/core/Loggable.h"
#include "runtime/display/Container.h"

namespace corvale {

/// BaseClass on a container: the instance name is the log name.
class BaseSpriteClass : public rt::Container, public Loggable {
public:
    explicit BaseSpriteClass(std::string name, bool enableDebugLog = false, ILogger* mirror = nullptr)
        : Loggable(enableDebugLog, mirror) {
        setName(std::move(name));
    }

private:
    std::string logName() const override { return name(); }
};

}  // namespace corvale
