#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt {
class Picture;
}

namespace platform {

/// A dialog that a phone's system would show.
struct Prompt {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
    std::shared_ptr<const rt::Picture> picture = nullptr;
};

class Prompter {
public:
    using Answer = std::function<void(int button)>;

    virtual ~Prompter() = default;

    /// Returns at once; the answer comes once, between ticks.
    virtual void ask(const Prompt& prompt, Answer onAnswer) = 0;
};

}  // namespace platform
