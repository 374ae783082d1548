#pragma once

namespace corvale {

class IFrameUpdate;

/// Steps its targets once a frame. It does not own them: a target is removed before it is destroyed.
class IFrameUpdater {
public:
    virtual ~IFrameUpdater() = default;
    virtual void add(IFrameUpdate& target) = 0;
    virtual void remove(IFrameUpdate& target) = 0;
};

}  // namespace corvale
