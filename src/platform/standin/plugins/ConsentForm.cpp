/*
 * Plays a consent form whose state is one remembered word: nothing at first, then "required", then
 * "obtained". The calls that ask for the status read that word afresh each time, so an answer
 * lasts between runs, and the calls that change it report back with an event.
 */
#include "platform/standin/StandInPlugin.h"
#include "platform/standin/plugins/Plays.h"

namespace platform {
namespace {

constexpr const char* kConsent = "consent";
constexpr const char* kRequired = "required";
constexpr const char* kObtained = "obtained";

/// The two systems number "required" differently.
double statusNumber(const StandInPlugin& plugin) {
    // A fresh start gives 0. After the info update it is 1 on iOS and 2 otherwise, and after
    // agreeing it is 3 on both.
    const std::string status = recall(kConsent);
    if (status == kRequired) return plugin.isIos() ? 1 : 2;
    return status == kObtained ? 3 : 0;
}

void showForm(StandInPlugin& plugin) {
    const Prompt form{"データの利用に同意しますか？",
                      "広告と計測についての同意フォームの代役です。どちらを選んでも、同じように遊べます。",
                      {"同意する", "同意しない"}};
    plugin.prompter().ask(form, [&plugin](int button) {
        // Stored before the event goes out, so that its listener already reads the new status.
        // Declining leaves "required", and the form comes up again the next time it is shown if
        // required.
        remember(kConsent, button == 0 ? kObtained : kRequired);
        plugin.send("consent_form_dismissed");
    });
}

}  // namespace

void playConsentForm(StandInPlugin& plugin) {
    const std::string id = "jp.quillmarsh.UMP.";
    plugin.constant(id + "GetDebugGeography", 0.0);
    plugin.constant(id + "IsTestDevice", false);
    plugin.constant(id + "IsConsentFormAvailable", true);
    plugin.constant(id + "GetFormStatus", 1.0);
    plugin.constant(id + "GetPrivacyOptionsRequirementStatus", std::string("NOT_REQUIRED"));
    plugin.answer(id + "GetConsentStatus", [&plugin](const auto&) { return statusNumber(plugin); });
    plugin.answer(id + "CanRequestAds", [](const auto&) { return recall(kConsent) == kObtained; });

    plugin.on(id + "Reset", [](const auto&) { remember(kConsent, ""); });
    plugin.on(id + "RequestConsentInfoUpdate", [&plugin](const auto&) {
        // Only an empty state moves to "required"; consent given earlier is kept.
        if (recall(kConsent).empty()) remember(kConsent, kRequired);
        plugin.send("consent_info_update_success");
    });
    plugin.on(id + "LoadConsentForm", [&plugin](const auto&) { plugin.send("consent_form_load_success"); });
    plugin.on(id + "Show", [&plugin](const auto&) { showForm(plugin); });
    plugin.on(id + "ShowPrivacyOptionsForm", [&plugin](const auto&) { showForm(plugin); });
    plugin.on(id + "LoadAndShowConsentFormIfRequired", [&plugin](const auto&) {
        // When no form is due, the dismissal is sent all the same, so a caller waiting for it can
        // go on.
        recall(kConsent) == kRequired ? showForm(plugin) : plugin.send("consent_form_dismissed");
    });
}

}  // namespace platform
