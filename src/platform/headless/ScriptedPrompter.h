#pragma once

#include "platform/standin/Prompter.h"
#include "runtime/Player.h"

namespace platform {

/// A player who answers every prompt a moment later.
class ScriptedPrompter : public Prompter {
public:
    void ask(const Prompt& prompt, Answer onAnswer) override {
        titles.push_back(prompt.title);
        const int button = choose ? choose(prompt) : 0;
        std::erase_if(answers_, [](const rt::Subscription& timer) { return !timer; });
        answers_.push_back(rt::player().after(delayMs, [onAnswer, button] { onAnswer(button); }));
    }

    /// Without it the first button is pressed, which allows, agrees or closes.
    std::function<int(const Prompt&)> choose;
    std::int64_t delayMs = 1;
    std::vector<std::string> titles;  ///< Of the prompts so far.

private:
    std::vector<rt::Subscription> answers_;
};

}  // namespace platform
