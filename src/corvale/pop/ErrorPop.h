#pragma once

#include "corvale/pop/FadingPop.h"
#include "corvale/pop/Lang.h"

#include <any>
#include <optional>

namespace corvale {

/// The error dialog of server access. Its origin is the top left corner of the stage.
class ErrorPop : public FadingPop {
public:
    static constexpr std::string_view VERSION = "1.1.0";

    /// The modes. The first offers a retry; the others have only a title button.
    static constexpr std::string_view ERR_RETRY_OR_TITLE = "retry_or_title";
    static constexpr std::string_view ERR_GO_TITLE = "go_title";
    static constexpr std::string_view ERR_REBOOT = "reboot";
    static constexpr std::string_view ERR_UNEXPECTED = "unexpected_error";

    static constexpr std::string_view BTN_RETRY = "btn:retry";
    static constexpr std::string_view BTN_TITLE = "btn:title";

    /// The button that closed the dialog, if one did.
    using Button = std::optional<std::string>;
    using ClosedCallback = std::function<void(const Button& selectedBtn, const std::any& data)>;

    explicit ErrorPop(unsigned fadeDuration = 3, std::string lang = Lang::JA, bool debugLog = false);

    /// `closedCallback` runs once, after the fade-out. An unknown mode throws std::invalid_argument.
    void show(std::string_view error, ClosedCallback closedCallback, std::any data = {});
    void close(std::optional<std::string_view> selectedBtn = {});
    void dispose() override;

private:
    void onClosed() override;

    std::string lang_;
    std::vector<rt::Subscription> buttonListeners_;
    ClosedCallback closedCallback_;
    std::any data_;
    Button selectedBtn_;
};

}  // namespace corvale
