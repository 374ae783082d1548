#pragma once

#include "platform/standin/Prompter.h"
#include "runtime/Signal.h"

namespace platform {

class GameWindow;

/// Shows each prompt as a sheet that covers the window, as a phone's system dialogs cover the app.
class PromptSheets : public Prompter {
public:
    explicit PromptSheets(GameWindow& window) : window_(window) {}

    void ask(const Prompt& prompt, Answer onAnswer) override;
    /// Shows one of the game's own pages, for a desktop that has no browser.
    void showPage(const std::string& html);

    /// A prompt waits for its answer.
    bool isAsking() const { return openPrompts_ > 0; }
    /// Sent between ticks.
    rt::Signal<> askingChanged;

private:
    void countPrompt(int change);

    GameWindow& window_;
    int openPrompts_ = 0;
    rt::Lifetime lifetime_;
};

}  // namespace platform
