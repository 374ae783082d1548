/*
 * Queues usage events and sends them from a loop that runs on each tick. An event moves from
 * waiting to sending, and onDelivered frees sending for the next one. The saved lists sentUnique
 * and sentStages keep once-only events from being repeated. On deactivation the event in flight
 * returns to the head of the queue, and the whole queue is saved for the next construction.
 */
#include "game/system/Analytics/MyAnalytics.h"

#include "corvale/utility/Device.h"
#include "game/system/MainShori.h"
#include "game/system/SaveData/SaveKeys.h"
#include "game/system/SysUtil.h"
#include "runtime/Player.h"

namespace game {

using corvale::Device;
using corvale::Str;

namespace {

constexpr const char* WAITING_KEY = "System.SendWaitingEvents";
constexpr const char* SENT_UNIQUE_KEY = "System.SentUniqueEvents";
constexpr const char* SENT_STAGES_KEY = "System.SentUniqueStageEvents";
constexpr int TIMEOUT_SEC = 30;
constexpr int RETRY_DELAY_SEC = 30;

// Rejects "_" as well, so enqueue has to replace it before asking. An empty name fails.
bool isValidName(std::string_view name) {
    return !name.empty() && std::ranges::all_of(name, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
    });
}

}  // namespace

// loop is declared last, so its subscription begins after the helper and the lists exist. The
// saved events enter the queue in their saved order.
MyAnalytics::MyAnalytics(bool enableDebugLog)
    : SystemBaseClass("MyAnalytics", enableDebugLog),
      apiHelper("MyAnalytics_API", enableDebugLog),
      isProduction(Device::isIos() || Device::isAndroid()),
      sentUnique(SavedList::fromText(getFromDB(SENT_UNIQUE_KEY).asString())),
      sentStages(SavedList::fromText(getFromDB(SENT_STAGES_KEY).asString())),
      loop(rt::player().ticked.subscribe([this] { sendEventLoop(); })) {
    apiHelper.successHandler = [this](const auto&) { onDelivered(); };
    for (const std::string& text : SavedList::fromText(getFromDB(WAITING_KEY).asString()).names)
        waiting.push_back(MyAnalyticsEvent::createFrom(text));
}

void MyAnalytics::enqueue(const std::string& caller, const std::string& eventName, bool isUnique) {
    const std::string normalised = Str::replaceAll(eventName, "_", "-");
    logInfo(caller + "() @ Event: " + normalised);
    // "Stage_Clear_001" has become "Stage-Clear-001" by now and passes; "event 01" fails because
    // of the space.
    if (isValidName(normalised)) {
        waiting.emplace_back(normalised, isUnique);
    } else {
        logWarning(caller +
                   "() @ 使用不可の文字が含まれているためイベントのため送信しません。 Event: " + normalised);
    }
}

void MyAnalytics::sendStageEvent(int stageNo, bool isClearEvent, bool sendTotalEvent) {
    // Stage 1 begun gives "Stage-First-001-Begin" and, on request, "Stage-Total-001-Begin". The
    // first form is sent once, the second every time.
    const std::string ending = Str::zeroPadding(stageNo, 3) + (isClearEvent ? "-Clear" : "-Begin");
    waiting.emplace_back("Stage-First-" + ending, false, true);
    if (sendTotalEvent) waiting.emplace_back("Stage-Total-" + ending, false, true);
}

void MyAnalytics::sendEventLoop() {
    if (!isActive) return logDebug("sendEventLoop() @ 非アクティブのためスキップ。");
    if (sending || waiting.empty()) return;

    const MyAnalyticsEvent event = std::move(waiting.front());
    waiting.pop_front();
    // Checked when sending rather than when queueing: if the same unique event was queued twice,
    // the first is recorded before the second gets here. A dropped event uses up this tick.
    if (isAlreadySent(event)) {
        return logDebug("sendEventLoop() @ すでに送信済みのユニークイベントのため送信しません。 Event: " +
                        event.eventName);
    }
    // Has to be set before either path below, because onDelivered reads it.
    sending = event;
    apiHelper.setUrl(urlFor(event), true, TIMEOUT_SEC, RETRY_DELAY_SEC);
    if (isProduction) return apiHelper.sendRequest();
    logInfo("iOS または Android 環境ではないので実際には送信しません。");
    onDelivered();
}

bool MyAnalytics::isAlreadySent(const MyAnalyticsEvent& event) const {
    return (event.isUnique && sentUnique.contains(event.eventName)) ||
           (event.isFirstTimeStageEvent() && sentStages.contains(event.shortName));
}

std::string MyAnalytics::urlFor(const MyAnalyticsEvent& event) const {
    UrlQuery query{SysUtil::appIdField(),
                   {"os", Device::isIos() ? "1" : "2"},
                   {"v_no", MainShori::vNo},
                   {"event_user_kubun", std::to_string(getFromDB(SaveKeys::EVENT_USER_KUBUN).asInt())}};
    // The date is added only when the saved install flag is 1.
    if (getFromDB(SaveKeys::INSTALL).asInt() == 1)
        query.emplace_back("install_date", getFromDB(SaveKeys::INSTALL_DATE).asString());
    query.emplace_back("prefix", event.eventName);
    return SysUtil::appServerUrl("/api_v1/send_event_ver2.php", query);
}

void MyAnalytics::onDelivered() {
    logInfo("イベント送信完了 @ Event: " + sending->toLogString());
    // Both records read sending, so it is cleared last; clearing it also lets the loop take the
    // next event.
    if (sending->isUnique) record("addSentUniqueEventList", sentUnique, SENT_UNIQUE_KEY, sending->eventName);
    if (sending->isFirstTimeStageEvent())
        record("addSentUniqueStageEventList", sentStages, SENT_STAGES_KEY, sending->shortName);
    sending.reset();
}

void MyAnalytics::record(const std::string& caller, SavedList& list, const char* key,
                         const std::string& entry) {
    if (list.contains(entry)) return logDebug(caller + "() @ 既に含まれているので追加しない。");
    list.names.push_back(entry);
    setForDB(key, list.toText(), true);
}

void MyAnalytics::onDeactivate() {
    SystemBaseClass::onDeactivate();
    // The request is aborted before sending is emptied, since onDelivered relies on an event being
    // there.
    apiHelper.abortRequest();
    // Back to the front, so that the order of events is kept.
    if (sending) waiting.push_front(*std::exchange(sending, std::nullopt));

    SavedList saved;
    for (const MyAnalyticsEvent& event : waiting) saved.names.push_back(event.toString());
    setForDB(WAITING_KEY, saved.toText(), true);
}

void MyAnalytics::exit() {
    // The loop stops first, so no tick can use the helper after its disposal.
    loop.reset();
    apiHelper.dispose();
    SystemBaseClass::exit();
}

void MyAnalytics::DEBUG_validateTest() const {
    for (const char* sample :
         {"StageClear_001", "Stage_Clear_001", "Stage-Clear-001", "event 01", "event&01", "event@01"}) {
        logInfo(Str::format("DEBUG_validateTest() @ {0} => {1}", sample, isValidName(sample)));
    }
}

}  // namespace game
