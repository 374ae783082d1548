#pragma once

#include <initializer_list>
#include <string_view>

#include "game/system/Scene/IFScene.h"
#include "runtime/display/Clip.h"

namespace game {

class Main;

/// A scene's clip, with the operations that are the same in every scene. Overrides call them too.
class BaseScene : public rt::Clip, public IFScene {
public:
    /// Starts the loop.
    void _start() override;
    /// Stops the loop and all clips, drops the input records and closes the ads.
    void _remove() override;
    /// Drops the buttons, the input records and the children.
    void _delete() override;
    /// Stops the loop and the music, and closes the ads.
    void _taiki() override;
    void _fukki() override { startLoop(); }
    void _chudan() override { loop.reset(); }
    void _active() override { startLoop(); }

    /// Whether the scene is in the middle of something of its own, during which it drops the player's taps.
    virtual bool isBusy() const { return false; }

protected:
    /// A scene without art.
    BaseScene();
    explicit BaseScene(std::string_view symbol);

    /// Puts those children out of a player's reach.
    void hideDebugButtons(std::initializer_list<const char*> names);

    Main& main;

private:
    void startLoop();
    void closeAds();

    rt::Subscription loop;
};

}  // namespace game
