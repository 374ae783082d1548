#pragma once

namespace corvale {

/// Something that an IFrameUpdater steps once a frame.
class IFrameUpdate {
public:
    virtual ~IFrameUpdate() = default;
    virtual void updateFrame(double elapsedSeconds) = 0;
};

}  // namespace corvale
