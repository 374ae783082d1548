#pragma once

#include "corvale/core/BaseClass.h"
#include "corvale/core/IDisposable.h"
#include "runtime/Ref.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace rt {
class TextField;
}

namespace corvale {

/// Reveals a text one character at a time. Its owner calls playLoop() once a frame.
class TypeWriter : public BaseClass, public IDisposable {
public:
    static constexpr std::string_view VERSION = "1.0.0";

    explicit TypeWriter(bool debugLog = false) : BaseClass("TypeWriter", debugLog) {}

    /// `callback` runs once for every text that is shown to its end.
    void setTarget(rt::Ref<rt::TextField> textField, std::function<void()> callback = {});
    /// Starts typing, `interval` frames a character. Does nothing when this is the text already set.
    void setText(std::string_view text, std::uint32_t color = 0, unsigned interval = 1);
    /// The next step shows the whole text.
    void typeAll();
    /// The next step shows the empty text.
    void clear();
    void playLoop();
    /// Also true before the first text.
    bool isTyping() const { return !isAllTyped_; }
    void dispose() override { setTarget(nullptr); }

private:
    rt::Ref<rt::TextField> target_;
    std::function<void()> callback_;
    std::optional<std::u32string> text_;
    std::uint32_t color_ = 0;
    unsigned interval_ = 1;
    unsigned wait_ = 0;            ///< Frames since the last step.
    std::size_t typedLength_ = 0;  ///< How much the next step shows.
    bool isAllTyped_ = false;
};

}  // namespace corvale
