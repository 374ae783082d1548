#pragma once

#include "runtime/display/Clip.h"

#include <functional>
#include <string>

namespace rt {
class TextField;
}

namespace game {

class Main;

/// Covers the game with a message about the save file, and stays above whatever is added later.
class DbErrorScreen : public rt::Clip {
public:
    explicit DbErrorScreen(Main& main);

    /// "<br>" breaks the line. Without a word there is no button.
    void showMessage(const std::string& markup, const std::string& buttonWord, std::function<void()> action);
    /// Leaves the screen for good.
    void dispose();

private:
    void coverDisplay();
    void showButton(const std::string& word);

    Main& main;
    rt::Ref<rt::Clip> ground = child("ground");
    rt::Ref<rt::TextField> message;
    rt::Ref<rt::Clip> button = child("button");
    std::function<void()> buttonAction;
    rt::Subscription click;
    rt::Subscription tick;
};

}  // namespace game
