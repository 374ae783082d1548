/*
 * Runs the plug-in's two asynchronous requests, the authorisation prompt and the id fetch, each
 * through a stored callback and subscriptions that the answers release. The fetch does not check
 * the authorisation itself; the caller decides the order. Where the plug-in cannot be asked the
 * callback still runs, so a chain waiting on it goes on.
 */
#include "game/system/Consent/MyIDFA.h"

#include "corvale/utility/Device.h"
#include "game/system/Utils/PendingCallback.h"
#include "runtime/Player.h"

namespace game {

bool MyIDFA::hasValidIDFA() const {
    return _idfa && !_idfa->empty() && *_idfa != "00000000-0000-0000-0000-000000000000";
}

std::string MyIDFA::authorisationStatus() const {
    return isSupportedPlatform ? plugin.askText("authorisationStatus") : "unsupported";
}

void MyIDFA::requestAuthorisation(std::function<void()> callback) {
    logDebug("requestAuthorisation() @ IDFA 取得の承認リクエスト開始...");
    // Once the player has chosen, the status is no longer "not_determined" and the callback runs
    // before this method returns; the same holds on an unsupported platform.
    if (!isAuthorisationRequired()) {
        logDebug("requestAuthorisation() @ スキップ: 既に承認可否を選択済み => " + authorisationStatus());
        return callback();
    }
    _authorisationCallback = std::move(callback);
    authorisationChange = plugin.listen({"authorisation_changed"}, [this](const PluginEvent& event) {
        logInfo("requestAuthorisation() @ 承認情報更新。authStatus: " + event.data);
        authorisationChange.reset();
    });
    authorisationAnswer = plugin.listen({"authorisation_answered"}, [this](const PluginEvent& event) {
        logInfo("requestAuthorisationCallback() @ 承認完了。authStatus: " + event.data);
        authorisationAnswer.reset();
        callOnce(_authorisationCallback);
    });
    plugin.call("requestAuthorisation");
}

void MyIDFA::getIDFA(std::function<void()> callback) {
    _idfaCallback = std::move(callback);
    if (corvale::Device::isWindows()) return dummyGetIDFA();
    // Reports the failure before returning, so a caller must cope with being called back inside
    // its own call.
    if (!isSupportedPlatform) return onIdEvent({"id_error", ""});
    idEvents = plugin.listen({"id_complete", "id_error"}, [this](const auto& event) { onIdEvent(event); });
    plugin.call("getId");
}

void MyIDFA::dummyGetIDFA() {
    constexpr int DELAY_MS = 1000;
    logDebug("dummyGetIDFA() @ IDFA 取得ダミー処理実行");
    // A timer already running serves the newest callback, since getIDFA() has stored it by now.
    if (_dummyGetIDFATimer) return;
    _dummyGetIDFATimer = rt::player().after(DELAY_MS, [this] {
        _dummyGetIDFATimer.reset();
        _idfa = "dummy-idfa";
        callOnce(_idfaCallback);
    });
}

void MyIDFA::onIdEvent(const PluginEvent& event) {
    if (event.type == "id_complete") {
        _idfa = event.field("id");
        logInfo("getIDFA() @ IDFA: " + *_idfa);
        logDebug("ユーザーが限定的な広告トラッキングを行っているかどうか: " +
                 event.field("isLimitAdTracking"));
    } else {
        _idfa.reset();
        logError("getIDFA() @ IDFA 取得エラー");
    }
    // Released before the callback, which may start another fetch and so fill idEvents again.
    idEvents.reset();
    callOnce(_idfaCallback);
}

}  // namespace game
