#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/system/Input/MyClick.h"

namespace rt {
class Container;
}

namespace game {

class Main;

/// Turns a clip, drawn around its origin, into a button that shrinks under the finger, ignores a press that
/// follows another too soon, and plays a sound after its callback. A button that is destroyed is forgotten.
class ButtonManager {
public:
    static constexpr int NO_KEY = 99999;
    /// The press scale of all the game's buttons.
    static constexpr double PRESS_SCALE = 0.9;
    static constexpr const char* DEFAULT_SOUND = "SE_BUTTON";

    explicit ButtonManager(Main& main);
    ~ButtonManager();

    /// The button acts on release. `MyClickManager::getKey` gives the key from the callback's event.
    void addEventListenerDownUp(rt::Container& button, PointerCallback callback, double pressScale = 1,
                                int key = NO_KEY);
    /// The button acts on press.
    void addEventListenerDown(rt::Container& button, PointerCallback callback, double pressScale = 1,
                              int key = NO_KEY);
    /// The usual button: on release it stores `code` in `latch`, for its owner's next loop. "" is silent.
    void addLatchButton(rt::Container& button, int& latch, int code, const std::string& se = DEFAULT_SOUND);
    /// "" silences a registered button.
    void changeSoundEfect(const rt::Container& button, const std::string& se = DEFAULT_SOUND);
    /// How long the button was held last, in milliseconds.
    std::int64_t getTimeSa(const rt::Container& button) const;

    void removeEventListenerSingle(const rt::Container& button);
    /// Drops every input record in the container, which may be a button itself.
    void removeEventListenerAll(const rt::Container& container);

private:
    struct Button;
    using Handler = std::function<void(Button&, const rt::PointerEvent&)>;

    /// A callback that does nothing once the button is forgotten.
    static PointerCallback bind(const std::shared_ptr<Button>& button, Handler handler);
    std::shared_ptr<Button> add(rt::Container& clip, PointerCallback callback, double pressScale, int key);
    const Button* find(const rt::Container& clip) const;
    void act(Button& button, const rt::PointerEvent& event);

    Main& main;
    std::vector<std::shared_ptr<Button>> buttons;
};

}  // namespace game
