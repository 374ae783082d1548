/*
 * Keeps at most one popup in a running game and calls its _loop on each host tick, which is what
 * lets waitForRest see it come to a stop. Building another popup first takes the previous one
 * down.
 */
#pragma once

#include "game/lib/Pro.h"
#include "runtime/display/TextField.h"
#include "support/GameFixture.h"

namespace game {

/// One popup over the title, pumped as its owner would.
template <class Pop>
class PopFixture : public GameFixture {
protected:
    explicit PopFixture(platform::HeadlessOptions options = {}) : GameFixture(std::move(options)) {
        finishSceneChange();
    }

    Pro& pro() { return *main().pro; }
    template <class... Args>
    void build(Args... args) {
        if (pop) {
            pop->_remove();
            pop->removeFromParent();
        }
        pop = main().template addNew<Pop>(args...);
    }
    void waitForRest() {
        tickUntil([this] { return !pop->isPlaying(); });
    }
    /// Taps a child of the popup's dialog.
    void tapOn(const std::string& path) { tap(*part(path)); }
    rt::Ref<rt::Clip> part(const std::string& path) const { return pop->child("_dialogMC." + path); }
    std::string textOf(const std::string& path) const {
        return pop->template child<rt::TextField>("_dialogMC." + path)->text();
    }

    rt::Ref<Pop> pop;

private:
    // Already subscribed while the constructor waits for the scene change, when there is no popup
    // yet; hence the check.
    rt::Subscription pump = host.player().ticked.subscribe([this] {
        if (pop) pop->_loop();
    });
};

}  // namespace game
