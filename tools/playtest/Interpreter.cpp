/*
 * Runs a case one command line at a time: the first word picks a handler from a table, and the
 * handler reads its own arguments from the same Words. Handlers act through the hand, the
 * playthrough, the saves or the camera, and report trouble by throwing Failure. The kind in the
 * table decides what surrounds the handler, namely forgetting sounds before it and settling after
 * it. Commands that start the game over end with a check that it stands at the title.
 */
#include "playtest/Interpreter.h"

#include <map>
#include <utility>

#include "platform/web/WindowlessWebViews.h"
#include "playtest/Saves.h"
#include "playtest/Screen.h"

namespace playtest {
namespace {

rt::Point readPoint(Words& words) {
    // Braces evaluate from left to right, so x is read before y; function arguments would give no
    // such promise.
    const rt::Point point{words.number("x"), words.number("y")};
    if (!rt::player().visibleArea().contains(point)) throw Failure("that point is off screen");
    return point;
}

}  // namespace

// The name is checked before anything happens, but surplus words are found only after the handler
// has acted, since each handler decides how many it takes.
void Interpreter::execute(const std::string& command) {
    enum Kind {
        Other,
        Input,
        Move,  ///< An input that settles afterwards, unless its name ends in "!".
    };
    struct Verb {
        void (Interpreter::*perform)(Words&);
        Kind kind;
    };
    static const std::map<std::string, Verb> kVerbs{
        {"case", {&Interpreter::startCase, Input}},
        {"stage", {&Interpreter::stage, Move}},
        {"tap", {&Interpreter::tap, Move}},
        {"click", {&Interpreter::click, Move}},
        {"drop", {&Interpreter::drop, Move}},
        {"drag", {&Interpreter::drag, Move}},
        {"press", {&Interpreter::press, Move}},
        {"link", {&Interpreter::link, Move}},
        {"retry", {&Interpreter::retry, Move}},
        {"settle", {&Interpreter::settle, Other}},
        {"tick", {&Interpreter::tick, Other}},
        {"until", {&Interpreter::until, Other}},
        {"expect", {&Interpreter::expect, Other}},
        {"suspend", {&Interpreter::suspend, Input}},
        {"restart", {&Interpreter::restart, Input}},
        {"kill", {&Interpreter::kill, Input}},
        {"monkey", {&Interpreter::monkey, Input}},
        {"seed", {&Interpreter::seed, Input}},
        {"shot", {&Interpreter::shot, Other}},
        {"tree", {&Interpreter::tree, Other}},
        {"film", {&Interpreter::film, Other}},
        {"sightings", {&Interpreter::sightings, Other}},
    };

    Words words(command);
    const std::string name = words.word("a command");
    const bool hasty = name.ends_with('!');
    // hasty counts as 1 in the subtraction: "tap!" has four characters and is looked up as the
    // first three, "tap".
    const auto found = kVerbs.find(name.substr(0, name.size() - hasty));
    // The mark only means "do not settle", so it is refused where no settling would follow:
    // "tick!" and "case!" are unknown commands.
    if (found == kVerbs.end() || (hasty && found->second.kind != Move))
        throw Failure("unknown command '" + name + "'");

    const Verb verb = found->second;
    if (camera_) camera_->caption = command;
    // Waits and checks leave the sounds alone, so "tick" followed by "expect" does not wipe what
    // the last input caused.
    if (verb.kind != Other) conditions_.forgetSounds();
    (this->*verb.perform)(words);
    words.expectEnd();
    // Settling waits until the whole line has proved well formed, and the asset check comes last
    // so that it covers the settling too.
    if (verb.kind == Move && !hasty) hand_.settle();
    playthrough_.checkAssets();
}

/// For waits that look the same in every case.
void Interpreter::offCamera(const std::function<void()>& wait) {
    // The old interval is kept and 0 stands in for it during the wait, so a rate set by "film
    // every" carries on afterwards.
    const int interval = camera_ ? std::exchange(camera_->interval, 0) : 0;
    wait();
    if (camera_) camera_->interval = interval;
}

// Checks the scene only after settling, because the game may still be on its way to the title.
void Interpreter::waitForTitle() {
    offCamera([this] { hand_.settle(); });
    if (hand_.state().scene() != "TitleScene") throw Failure("the game did not start at the title");
}

void Interpreter::startCase(Words& words) {
    words.word("a name");
    const bool fresh = words.accept("fresh");
    // The terms are agreed to in the files before the game starts, while the tutorial is finished
    // through Main, which is at hand after the start. A fresh case skips both.
    if (!fresh) saves::agreeToTerms(playthrough_.host().files());
    playthrough_.start();
    if (!fresh) saves::finishTutorial(playthrough_.main());
    waitForTitle();
}

void Interpreter::stage(Words& words) {
    saves::enterStage(playthrough_.main(), words.word("a stage's tag"));
    // Waits off camera until a scene has a name again. The settling that execute adds for a plain
    // "stage" is then filmed as usual.
    offCamera([this] {
        playthrough_.tickWhile([this] {
            return hand_.state().scene().empty() ? std::optional("the next scene") : std::nullopt;
        });
    });
}

void Interpreter::tap(Words& words) {
    // A point goes straight to the playthrough and may hit anything or nothing, whereas a path
    // must lead to something tappable.
    if (words.nextIsNumber()) return playthrough_.tap(readPoint(words));
    hand_.tap(words.word("a path or a point"));
}

void Interpreter::click(Words& words) {
    hand_.click(words.word("a path"));
}

void Interpreter::drop(Words& words) {
    // Read in a statement of its own, so that the number is taken before the path.
    const int itemNo = words.count("an item's number");
    hand_.drop(itemNo, words.word("a path"));
}

// Both points and the file name are read before the finger goes down, so a bad one fails without
// touching the game.
void Interpreter::drag(Words& words) {
    const rt::Point from = readPoint(words);
    const rt::Point to = readPoint(words);
    // "shot FILE" pictures the screen with the finger still down, the dragged icon where it would land.
    std::string file;
    if (words.accept("shot")) file = words.word("a file");
    playthrough_.drag(from, [to] { return to; }, [&] {
        if (!file.empty()) playthrough_.host().screenshot(file);
    });
}

void Interpreter::press(Words& words) {
    for (const char* button : {"left", "right", "start", "skip"}) {
        // The word becomes part of the path: "left" taps "@GameScene.leftBtn".
        if (words.accept(button)) return hand_.tap(std::string("@GameScene.") + button + "Btn");
    }
    throw Failure("expected left, right, start or skip");
}

void Interpreter::link(Words& words) {
    platform::PageView* view = playthrough_.host().webViews().shown();
    if (!view) throw Failure("no web page is shown");
    view->follow(words.word("an address"));
    // One tick lets the game respond to the followed address before execute looks at it again.
    playthrough_.tick();
}

void Interpreter::suspend(Words& words) {
    constexpr double kYear = 365 * 24 * 3600;
    const double seconds = words.number("seconds");
    // Both ends are allowed: 0 and 31,536,000 seconds pass.
    if (seconds < 0 || seconds > kYear) throw Failure("expected seconds, up to a year");
    playthrough_.suspend(seconds);
}

void Interpreter::restart(Words&) {
    playthrough_.restart();
    waitForTitle();
}

void Interpreter::kill(Words&) {
    playthrough_.kill();
    waitForTitle();
}

void Interpreter::seed(Words& words) {
    game::Main& main = playthrough_.main();
    if (words.accept("state")) {
        const int first = words.count("a stage's number");
        // Without "to" the range is a single stage: "seed state 3 1" covers 3 to 3, and "seed
        // state 3 to 5 1" covers 3 to 5, both with state 1.
        const int last = words.accept("to") ? words.count("a stage's number") : first;
        saves::setStageStates(main, first, last, words.count("a state"));
    } else if (words.accept("stickers")) {
        saves::holdStickers(main, words.count("a number"));
    } else if (words.accept("saved")) {
        // The key is held in a variable because it must be read before the number, and arguments
        // have no fixed order.
        const std::string key = words.word("a key");
        saves::setValue(main, key, words.number("a number"));
    } else {
        throw Failure("expected state, stickers or saved");
    }
    // Starts the game anew after the saves have changed, leaving it at the title. The restart
    // takes no words, so leftovers still reach expectEnd.
    restart(words);
}

void Interpreter::shot(Words& words) {
    playthrough_.host().screenshot(words.word("a file"));
}

void Interpreter::tree(Words&) {
    screen::printTree(out_);
}

// The words are read and checked even without a camera, so a script passes or fails alike whether
// or not it is filmed.
void Interpreter::film(Words& words) {
    if (words.accept("from")) {
        if (!words.accept("here")) throw Failure("expected 'from here'");
        if (camera_) camera_->rewind();
    } else if (words.accept("every")) {
        const int interval = words.count("a number of ticks");
        if (camera_) camera_->interval = interval;
    } else {
        throw Failure("expected 'from here' or 'every N'");
    }
}

}  // namespace playtest
