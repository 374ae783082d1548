/*
 * Keeps one `MyClick` record per display object in `myClickArr` and finds it by the object's
 * address. Registrations go through `recordOf`, which makes a missing record, while the other
 * operations go through `find` and do nothing or return 0, null or false without one. The records
 * watch the object's pointer signals and hand their callbacks to `callLater`, which queues them
 * behind a timer in `pendingCalls`. Both ways of removal share `dropRecords`.
 */
#include "game/system/Input/MyClickManager.h"

#include <algorithm>
#include <iterator>

#include "runtime/Player.h"
#include "runtime/PointerRouter.h"
#include "runtime/display/Container.h"

namespace game {

namespace {

// Tests the pointer's position at the moment of the call, not that of an event, against the
// object's shape.
bool isUnderPointer(const rt::DisplayObject& obj) {
    return obj.hitTestShape(rt::player().pointer().position());
}

/// The records are destroyed only once the list is whole again, since a callback may own further objects.
template <class Predicate>
void dropRecords(std::vector<std::unique_ptr<MyClick>>& records, Predicate isDropped) {
    // The stable order matters: `searchUpErrorMC` returns the first match, so the kept records
    // must stay in order of registration.
    const auto tail = std::ranges::stable_partition(records, [&](auto& r) { return !isDropped(r->obj); });
    // `dropped` takes over ownership, so the erased slots hold only empty pointers and the records
    // die when this function returns.
    const std::vector dropped(std::make_move_iterator(tail.begin()), std::make_move_iterator(tail.end()));
    records.erase(tail.begin(), tail.end());
}

}  // namespace

// A linear search by address. Null matches nothing, since a record holds a reference to its
// object.
MyClick* MyClickManager::find(const rt::DisplayObject* obj) const {
    const auto found = std::ranges::find(myClickArr, obj, [](const auto& record) { return &record->obj; });
    return found == myClickArr.end() ? nullptr : found->get();
}

// The reference stays good while the list grows, because the list moves the owning pointers and
// not the records. It ends when the record is dropped.
MyClick& MyClickManager::recordOf(rt::DisplayObject& obj) {
    if (MyClick* record = find(&obj)) return *record;
    return *myClickArr.emplace_back(std::make_unique<MyClick>(*this, obj));
}

// An empty callback queues nothing, so records may pass their slots on without a test.
void MyClickManager::callLater(PointerCallback callback, const rt::PointerEvent& event) {
    if (!callback) return;
    // The call comes even if its record is gone by then. Its owner lies among the target's ancestors, so
    // holding those keeps the call safe.
    std::vector<rt::Ref<rt::DisplayObject>> ancestors;
    for (rt::Container* above = event.target->parent(); above; above = above->parent()) {
        ancestors.push_back(above->weak_from_this().lock());
    }
    // Every call waits the same 1 ms, so the entry at the front belongs to the call that is
    // running, and `pop_front` removes that one.
    pendingCalls.push_back(rt::player().after(1, [this, callback = std::move(callback), event, ancestors] {
        pendingCalls.pop_front();
        callback(event);
    }));
}

// Ancestors are not searched: when a child without a record is the target, the result is 0 even if
// its parent has a key. A record whose key was not set gives 0 too.
int MyClickManager::getKey(const rt::PointerEvent& event) const {
    const MyClick* record = find(event.target.get());
    return record ? record->key : 0;
}

int MyClickManager::getKeySUB(const rt::PointerEvent& event) const {
    const MyClick* record = find(event.target.get());
    return record ? record->key_sub : 0;
}

void MyClickManager::addEventListener(rt::DisplayObject& obj, PointerCallback callback) {
    addEventListenerDownUp(obj, nullptr, std::move(callback));
}

// The frame swap is turned on even when the callback is ignored because a slot was taken.
void MyClickManager::addEventListener2(rt::DisplayObject& obj, PointerCallback callback) {
    addEventListener(obj, std::move(callback));
    recordOf(obj).setFrameSwap();
}

void MyClickManager::addEventListenerDown(rt::DisplayObject& obj, PointerCallback callback) {
    addEventListenerDownUp(obj, std::move(callback), nullptr);
}

// Shares the up slot with `addEventListenerDownUp`, so whichever fills it first wins.
void MyClickManager::addEventListenerUP(rt::DisplayObject& obj, PointerCallback callback) {
    recordOf(obj).setAnyRelease(std::move(callback));
}

// The common lightness is written even when the registration is ignored. `setDownMeido` must
// therefore come after it, or its value is overwritten.
void MyClickManager::addEventListenerDownUp(rt::DisplayObject& obj, PointerCallback onDown,
                                            PointerCallback onUp) {
    MyClick& record = recordOf(obj);
    record.setDownUp(std::move(onDown), std::move(onUp));
    record.meido = commonDownMeido;
}

void MyClickManager::addEventListenerMove(rt::DisplayObject& obj, PointerCallback callback) {
    recordOf(obj).setMove(std::move(callback));
}

void MyClickManager::addEventListenerOut(rt::DisplayObject& obj, PointerCallback callback) {
    recordOf(obj).setOut(std::move(callback));
}

void MyClickManager::addEventListenerOver(rt::DisplayObject& obj, PointerCallback callback) {
    recordOf(obj).setOver(std::move(callback));
}

// Stored for the next press; an object that is pressed already keeps its present tint.
void MyClickManager::setDownMeido(const rt::DisplayObject& obj, double lightness) {
    if (MyClick* record = find(&obj)) record->meido = lightness;
}

// Applied at once, even during a press.
void MyClickManager::setDefaultMeido(const rt::DisplayObject& obj, double lightness) {
    if (MyClick* record = find(&obj)) {
        record->defMeido = lightness;
        record->meidoChange(lightness);
    }
}

// Disabling does not end a running press. Its release still restores the object's look but brings
// no up callback.
void MyClickManager::setClickFlg(const rt::DisplayObject& obj, bool flag) {
    if (MyClick* record = find(&obj)) record->clickFlg = flag;
}

bool MyClickManager::getClickFlg(const rt::DisplayObject& obj) const {
    const MyClick* record = find(&obj);
    return record && record->clickFlg;
}

bool MyClickManager::downCancel(const rt::DisplayObject& obj) {
    MyClick* record = find(&obj);
    return record && record->downCancel();
}

bool MyClickManager::is_down(const rt::DisplayObject& obj) const {
    const MyClick* record = find(&obj);
    return record && record->down_flg && isUnderPointer(obj);
}

// A press normally ends when the pointer rolls off, so a match is one whose end did not reach its
// record. The caller can end it with `downCancel`.
rt::DisplayObject* MyClickManager::searchUpErrorMC() const {
    for (const auto& record : myClickArr) {
        if (record->down_flg && !isUnderPointer(record->obj)) return &record->obj;
    }
    return nullptr;
}

// Stops the move callbacks but leaves `down_flg` as it is; polling starts again with the next
// accepted press.
void MyClickManager::moveTimerStopAll() {
    for (const auto& record : myClickArr) record->stopMovePoll();
}

// Also called by a record's own subscription when its object is destroyed.
void MyClickManager::removeEventListener(const rt::DisplayObject& obj) {
    dropRecords(myClickArr, [&](const rt::DisplayObject& other) { return &other == &obj; });
}

void MyClickManager::removeEventListenerAll(const rt::DisplayObject& target) {
    dropRecords(myClickArr, [&](const rt::DisplayObject& other) { return other.isWithin(target); });
}

}  // namespace game
