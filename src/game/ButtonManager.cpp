/*
 * Builds buttons on top of MyClickManager. add() puts an unseen hit rectangle into the clip and
 * keeps a Button entry in `buttons`; the input listeners sit on that rectangle and reach the entry
 * through the weak pointers of bind(). An accepted press scales the clip, a release or roll-out
 * restores it, and act() runs the callback and then the sound. An entry leaves the list when its
 * listeners are removed or when its clip or rectangle is destroyed.
 */
#include "game/ButtonManager.h"

#include <algorithm>

#include "game/Main.h"
#include "game/lib/SoundMaster.h"
#include "game/system/Input/MyClickManager.h"
#include "runtime/Player.h"
#include "runtime/art/Library.h"
#include "runtime/display/Bitmap.h"
#include "runtime/host/Clock.h"

namespace game {

namespace {

constexpr std::int64_t REPRESS_GUARD_MS = 100;

std::int64_t nowMs() {
    return rt::host().clock.elapsedMs();
}

/// An unseen rectangle of the button's size, so that holes in its art take presses too.
rt::Container& addHitRectangle(rt::Container& button) {
    // Measured before the rectangle is added, so that it cannot count in the size it is given.
    const double width = button.width();
    const double height = button.height();
    const auto rectangle = button.addNew<rt::Container>();
    const auto picture = rectangle->addNew<rt::Bitmap>(rt::player().library().picture("scrollDummyBmp"));
    picture->setWidth(width);
    picture->setHeight(height);
    // Centres the picture on the origin: for a button of 100 by 40 its corner lies at (-50, -20).
    picture->setPosition(-width / 2, -height / 2);
    rectangle->setPointerChildren(false);
    return *rectangle;
}

}  // namespace

// One registration of a clip. It refers to the clip and the rectangle without owning them, so it
// must leave the list when either is destroyed.
struct ButtonManager::Button {
    rt::Container& clip;
    rt::Container& hitRectangle;
    PointerCallback callback;
    double pressScale;
    // The scale at registration. Each later press, release or roll-out sets the clip from it, so a
    // scale given to the clip in the meantime is lost.
    double restScaleX = clip.scaleX();
    double restScaleY = clip.scaleY();
    std::string sound = DEFAULT_SOUND;
    std::int64_t pressedAtMs = nowMs();  ///< The registration counts as a press.
    std::int64_t heldMs = 0;
    bool refused = false;  ///< The press under way came too soon.
    rt::Subscription clipDestroyed, rectangleDestroyed;

    /// The rectangle keeps its size on the screen, so that the finger stays inside it.
    void scaleBy(double factor) {
        // At a factor of 0.9 the rectangle grows by 1 / 0.9, which cancels the shrinking of its
        // parent. The factor must not be 0.
        hitRectangle.setScale(1 / factor);
        clip.setScaleX(restScaleX * factor);
        clip.setScaleY(restScaleY * factor);
    }

    bool press() {
        // Measured from the last accepted press, as a refused one leaves `pressedAtMs` alone.
        // After a press at 0 ms, one at 60 is refused and one at 120 is accepted, so steady
        // tapping cannot lock the button.
        refused = nowMs() - pressedAtMs < REPRESS_GUARD_MS;
        if (refused) return false;
        scaleBy(pressScale);
        pressedAtMs = nowMs();
        heldMs = 0;
        return true;
    }

    void release() {
        scaleBy(1);
        heldMs = nowMs() - pressedAtMs;
    }
};

ButtonManager::ButtonManager(Main& main) : main(main) {}

ButtonManager::~ButtonManager() = default;

void ButtonManager::addEventListenerDownUp(rt::Container& button, PointerCallback callback, double pressScale,
                                           int key) {
    const auto entry = add(button, std::move(callback), pressScale, key);
    const auto onPress = [](Button& b, auto&) { b.press(); };
    const auto onRelease = [this](Button& b, auto& event) {
        // The release that belongs to a refused press clears the mark and does nothing else, so
        // `heldMs` keeps its value and the callback stays silent.
        if (std::exchange(b.refused, false)) return;
        b.release();
        act(b, event);
    };
    const auto onRollOut = [](Button& b, auto&) {
        // Leaving the button restores its look without running the callback or measuring the hold.
        if (!std::exchange(b.refused, false)) b.scaleBy(1);
    };
    MyClickManager& clicks = *main.myClickManager;
    clicks.addEventListenerDownUp(entry->hitRectangle, bind(entry, onPress), bind(entry, onRelease));
    clicks.addEventListenerOut(entry->hitRectangle, bind(entry, onRollOut));
}

void ButtonManager::addEventListenerDown(rt::Container& button, PointerCallback callback, double pressScale,
                                         int key) {
    const auto entry = add(button, std::move(callback), pressScale, key);
    const auto onPress = [this](Button& b, auto& event) {
        // The callback and sound come with the press here; the release below only restores the
        // scale and notes how long the button was held.
        if (b.press()) act(b, event);
    };
    MyClickManager& clicks = *main.myClickManager;
    clicks.addEventListenerDown(entry->hitRectangle, bind(entry, onPress));
    clicks.addEventListenerUP(entry->hitRectangle, bind(entry, [](Button& b, auto&) { b.release(); }));
    clicks.addEventListenerOut(entry->hitRectangle, bind(entry, [](Button& b, auto&) { b.scaleBy(1); }));
}

void ButtonManager::addLatchButton(rt::Container& button, int& latch, int code, const std::string& se) {
    // The callback keeps a reference to `latch`, which must therefore live as long as the button
    // is registered.
    addEventListenerDownUp(
        button, [&latch, code](auto&) { latch = code; }, PRESS_SCALE);
    changeSoundEfect(button, se);
}

std::shared_ptr<ButtonManager::Button> ButtonManager::add(rt::Container& clip, PointerCallback callback,
                                                          double pressScale, int key) {
    rt::Container& rectangle = addHitRectangle(clip);
    if (key != NO_KEY) main.myClickManager->setKey(rectangle, key);

    const auto button = std::make_shared<Button>(Button{clip, rectangle, std::move(callback), pressScale});
    // Weak, because the entry itself holds the subscriptions that own this function; a strong
    // pointer would form a cycle and keep the entry alive.
    const auto forget = [this, weak = std::weak_ptr(button)] { std::erase(buttons, weak.lock()); };
    button->clipDestroyed = clip.destroyed.subscribe(forget);
    button->rectangleDestroyed = rectangle.destroyed.subscribe(forget);
    return buttons.emplace_back(button);
}

PointerCallback ButtonManager::bind(const std::shared_ptr<Button>& button, Handler handler) {
    return [weak = std::weak_ptr(button), handler = std::move(handler)](const rt::PointerEvent& event) {
        // The locked pointer also holds the entry until the handler returns, even if the handler
        // removes the button.
        if (const auto known = weak.lock()) handler(*known, event);
    };
}

void ButtonManager::act(Button& button, const rt::PointerEvent& event) {
    // The callback may remove this very button. `button.sound` can still be read afterwards
    // because bind() holds the entry.
    button.callback(event);
    main.soundMaster->playSE(button.sound);
}

void ButtonManager::changeSoundEfect(const rt::Container& button, const std::string& se) {
    // A clip may be registered more than once, and each of its entries gets the sound.
    for (const auto& entry : buttons) {
        if (&entry->clip == &button) entry->sound = se;
    }
}

const ButtonManager::Button* ButtonManager::find(const rt::Container& clip) const {
    // Searches from the back, so that getTimeSa() reports on the latest registration of a clip.
    const auto newest =
        std::find_if(buttons.rbegin(), buttons.rend(), [&](auto& entry) { return &entry->clip == &clip; });
    return newest == buttons.rend() ? nullptr : newest->get();
}

std::int64_t ButtonManager::getTimeSa(const rt::Container& button) const {
    const Button* entry = find(button);
    return entry ? entry->heldMs : 0;
}

void ButtonManager::removeEventListenerSingle(const rt::Container& button) {
    // Without this test a container that is no button would lose the input records of everything
    // inside it.
    if (find(button)) removeEventListenerAll(button);
}

void ButtonManager::removeEventListenerAll(const rt::Container& container) {
    main.myClickManager->removeEventListenerAll(container);
    const auto before = buttons;  // Keeps the callbacks, and what they own, until the list is whole again.
    // The rectangle is a child of its clip, so this matches both when the container is the button
    // and when it merely holds it.
    std::erase_if(buttons, [&](const auto& entry) { return entry->hitRectangle.isWithin(container); });
}

}  // namespace game
