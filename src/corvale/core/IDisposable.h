#pragma once

namespace corvale {

/// Something that lets go of its listeners, timers and children on request and is unusable afterwards.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void dispose() = 0;
};

}  // namespace corvale
