/*
 * Types a text into a text field step by step. setText() and clear() prepare the state that
 * playLoop() works through: a step waits for `interval_` frames, shows the first `typedLength_`
 * characters and then raises that length by one. For "ab" the steps show "", "a" and "ab", and the
 * third one runs the callback.
 */
#include "corvale/utility/TypeWriter.h"

#include "corvale/utility/Str.h"
#include "corvale/utility/Utf8.h"
#include "runtime/display/TextField.h"

namespace corvale {

void TypeWriter::setTarget(rt::Ref<rt::TextField> textField, std::function<void()> callback) {
    target_ = std::move(textField);
    callback_ = std::move(callback);
}

void TypeWriter::setText(std::string_view text, std::uint32_t color, unsigned interval) {
    logDebug(Str::format("setText() @ text: \"{1}\", color: {0}", color, text));
    std::u32string characters = Utf8::decode(text);
    if (characters == text_) {
        logDebug("setText() @ 表示中のテキストと同じテキストだったのでスキップ。");
        return;
    }
    clear();
    text_ = std::move(characters);
    color_ = color;
    interval_ = interval;
    // Counts the wait as over, so that the first step comes on the very next playLoop().
    wait_ = interval;
}

void TypeWriter::typeAll() {
    if (text_) {
        typedLength_ = text_->size();
    }
}

void TypeWriter::clear() {
    // An empty text rather than none, as playLoop() does nothing without a text and the field
    // would keep its old content.
    text_.emplace();
    typedLength_ = 0;
    isAllTyped_ = false;
}

void TypeWriter::playLoop() {
    if (isAllTyped_ || !text_ || !target_ || ++wait_ < interval_) {
        return;
    }
    target_->setText(Utf8::encode(text_->substr(0, typedLength_)));
    target_->block().style.color = color_;
    wait_ = 0;
    if (++typedLength_ <= text_->size()) {
        return;
    }
    isAllTyped_ = true;
    logDebug(Str::format("allTyped() @ すべて表示した。callback: {0}", callback_ ? "あり" : "なし"));
    if (const auto callback = callback_) {  // A copy, as it may replace itself.
        callback();
    }
}

}  // namespace corvale
