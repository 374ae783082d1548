#pragma once

namespace game {

/// One full screen of the game, as `SceneController` drives it. Scenes derive from `BaseScene`.
class IFScene {
public:
    virtual ~IFScene() = default;

    /// The curtain begins to open on the scene.
    virtual void _start() = 0;
    /// One frame. The scene subscribes it to the tick itself.
    virtual void play_loop() = 0;
    /// A change away from the scene was asked for; `_start` may never have come.
    virtual void _remove() = 0;
    /// The curtain has closed over the scene.
    virtual void _delete() = 0;
    /// The scene is parked under another.
    virtual void _taiki() = 0;
    /// The parked scene comes back.
    virtual void _fukki() = 0;
    /// The app is suspended.
    virtual void _chudan() = 0;
    /// The app resumes.
    virtual void _active() = 0;
};

}  // namespace game
