/*
 * Shows the error dialog in one of four modes and reports which button closed it. show() stores
 * the callback and its data, picks the frame and buttons, and starts the fade-in. A button press
 * goes through close(), which notes the answer and fades out; onClosed() then hands answer and
 * data to the callback.
 */
#include "corvale/pop/ErrorPop.h"

#include <algorithm>
#include <stdexcept>

namespace corvale {
namespace {

struct ButtonPart {
    std::string_view name;
    std::string_view answer;
    bool inRetryMode;  ///< Shown in that mode only, or in all the others only.
};

constexpr ButtonPart BUTTONS[] = {
    {"retryBtn", ErrorPop::BTN_RETRY, true},
    {"titleBtn", ErrorPop::BTN_TITLE, true},
    {"centerTitleBtn", ErrorPop::BTN_TITLE, false},
};

// show() accepts these labels and no others, so a new mode must be added here as well.
constexpr std::string_view MODES[] = {ErrorPop::ERR_RETRY_OR_TITLE, ErrorPop::ERR_GO_TITLE,
                                      ErrorPop::ERR_REBOOT, ErrorPop::ERR_UNEXPECTED};

}  // namespace

ErrorPop::ErrorPop(unsigned fadeDuration, std::string lang, bool debugLog)
    : FadingPop("ErrorPop", fadeDuration, debugLog), lang_(std::move(lang)) {
    for (const ButtonPart& button : BUTTONS) {
        // Each handler keeps its own answer by value, as `button` ends with its turn of the loop.
        buttonListeners_.push_back(pop->child(button.name)
                                       ->released.subscribe([this, answer = button.answer](
                                                                const rt::PointerEvent&) { close(answer); }));
    }
    hide();
}

void ErrorPop::show(std::string_view error, ClosedCallback closedCallback, std::any data) {
    logDebug(Str::format("show() @ {0}", error));
    // Checked before anything is changed, so a throw leaves the dialog and its stored callback as
    // they were.
    if (std::ranges::find(MODES, error) == std::end(MODES)) {
        throw std::invalid_argument("未実装のエラーラベル: " + std::string(error));
    }
    isShowing = true;
    closedCallback_ = std::move(closedCallback);
    data_ = std::move(data);

    // Japanese frames bear the bare mode name and the rest a prefix: "reboot" becomes "en_reboot".
    pop->gotoAndStop(std::string(lang_ == Lang::JA ? "" : "en_").append(error));
    for (const ButtonPart& button : BUTTONS) {
        const auto clip = pop->child(button.name);
        clip->gotoAndStop(Lang::frameFor(lang_));
        // A button shows when both sides agree. For "go_title" the right side is false, so the
        // retry pair is hidden and the centred title button appears.
        clip->setVisible(button.inRetryMode == (error == ERR_RETRY_OR_TITLE));
    }
    // The constructor and onClosed() hide the whole clip, so showing its parts would not be
    // enough.
    setVisible(true);
    setPartsVisible(true);
    fadeIn();
}

void ErrorPop::close(std::optional<std::string_view> selectedBtn) {
    logDebug(Str::format("close() @ {0}", selectedBtn.value_or("null")));
    isShowing = false;
    // Kept as a string of its own, because the answer is needed after the fade-out, when the
    // caller's text may be gone.
    selectedBtn_ = selectedBtn;
    fadeOut();
}

void ErrorPop::dispose() {
    FadingPop::dispose();
    buttonListeners_.clear();
    // The callback is dropped without being called, even if a fade-out was under way.
    closedCallback_ = nullptr;
    data_.reset();
}

void ErrorPop::onClosed() {
    hide();
    // All taken out first, so that the callback can show the dialog again.
    if (const auto callback = std::exchange(closedCallback_, nullptr)) {
        callback(std::exchange(selectedBtn_, {}), std::exchange(data_, {}));
    }
}

}  // namespace corvale
