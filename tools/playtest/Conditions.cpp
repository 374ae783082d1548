/*
 * Carries out the `expect` and `until` commands by turning their words into comparisons or into a
 * Check, and throws a Failure that says what was found instead. expect() hands over to a handler
 * chosen by its first word, or else reads a condition on a display object; until() repeats such a
 * condition from tick to tick. The subscriptions made in the constructor record sounds, cues,
 * endings and label changes while the game runs, and the handlers look these records up
 * afterwards.
 */
#include "playtest/Conditions.h"

#include <QString>
#include <algorithm>
#include <map>

#include "game/Main.h"
#include "game/lib/Pro.h"
#include "game/lib/SoundCatalogue.h"
#include "game/lib/SoundMaster.h"
#include "game/stage/STAGE_BASE.h"
#include "game/system/SaveData/BaseSharedObject.h"
#include "platform/web/WindowlessWebViews.h"
#include "playtest/Screen.h"
#include "runtime/display/TextField.h"

namespace playtest {
namespace {

void compare(const std::string& what, const std::string& actual, const std::string& expected) {
    if (actual != expected) throw Failure(what + " is '" + actual + "', not '" + expected + "'");
}

void compare(const std::string& what, int actual, int expected) {
    compare(what, std::to_string(actual), std::to_string(expected));
}

// The first word goes in without a space, so 3 and then 5 give "3 5", and a list without words
// stays empty.
void append(std::string& list, const std::string& word) {
    list += (list.empty() ? "" : " ") + word;
}

/// Several effects play the same file at other volumes.
std::string symbolOf(const std::string& name) {
    const auto effects = game::SoundCatalogue::effects();
    const auto row = std::ranges::find(effects, name, &game::SoundCatalogue::Row::name);
    // A name that the catalogue lacks comes back unchanged, so a symbol itself may be given too.
    return row == effects.end() ? name : std::string(row->symbol);
}

std::string describeFrame(const rt::Clip& clip) {
    return "is " + std::string(screen::isShown(clip) ? "" : "hidden and ") +
           (clip.isPlaying() ? "playing" : "stopped") + " on frame " + std::to_string(clip.currentFrame()) +
           " of " + std::to_string(clip.totalFrames());
}

// Takes the condition's words now and returns a test that can run on many ticks without reading
// them again. An unknown kind therefore fails before the first tick.
std::function<bool(const rt::Clip&)> readClipTest(const std::string& kind, Words& words) {
    if (kind == "last")
        return [](const rt::Clip& clip) { return screen::isShown(clip) && clip.isOnLastFrame(); };
    if (kind == "label") {
        // Asking for its frame first makes a label that does not exist an error at once.
        return [label = words.word("a label")](const rt::Clip& clip) {
            return clip.frameOf(label) > 0 && clip.currentLabel() == label;
        };
    }
    if (kind == "frame")
        return
            [frame = words.count("a frame")](const rt::Clip& clip) { return clip.currentFrame() == frame; };
    throw Failure("unknown condition '" + kind + "'");
}

}  // namespace

Conditions::Conditions(Playthrough& playthrough) : playthrough_(playthrough) {
    heard_ = playthrough.host().audio.started.subscribe(
        [this](const auto& sound) { sounds_.insert(sound.symbol); });
    ticked_ = playthrough.ticked.subscribe([this] {
        // A new start of the game brings new sound.
        if (std::exchange(cuedStart_, playthrough_.starts()) != playthrough_.starts()) {
            // exchange() returns the start seen on the tick before while it stores the current
            // one, so this runs once for each new start. Assigning to `cued_` replaces the
            // subscription to the former sound master.
            cued_ = playthrough_.main().soundMaster->cueSounded.subscribe(
                [this](const std::string& label) { cues_.insert(label); });
        }
        // Remembered beyond this tick, because isEnding() can turn false again while a delay or a
        // pause hides the ending. expectPlaying() depends on it.
        if (hand_.state().isEnding()) endingStage_ = stage().weak_from_this();
        game::STAGE_BASE* running = hand_.state().stage();
        // Up to the tick of the report, since a stage may report as a clip comes to a label.
        if (running && reportingStage_.lock().get() != running) noteLabels(*running);
        // Comes after noteLabels(), so a label reached on the reporting tick is still noted, 0
        // ticks before the report. On later ticks both tests are false for this stage, which
        // freezes the label times and `reportedAt_` for expectEnding().
        if (running && !running->endTag.empty() && reportingStage_.lock().get() != running) {
            reportingStage_ = running->weak_from_this();
            reportedAt_ = playthrough_.tickCount();
        }
    });
}

void Conditions::expect(Words& words) {
    static const std::map<std::string, void (Conditions::*)(Words&)> kSubjects{
        {"ending", &Conditions::expectEnding},
        {"playing", &Conditions::expectPlaying},
        {"items", &Conditions::expectItems},
        {"tile", &Conditions::expectTile},
        {"checkpoint", &Conditions::expectCheckpoint},
        {"scene", &Conditions::expectScene},
        {"state", &Conditions::expectState},
        {"stickers", &Conditions::expectStickers},
        {"saved", &Conditions::expectSaved},
        {"text", &Conditions::expectText},
        {"sound", &Conditions::expectSound},
        {"music", &Conditions::expectMusic},
        {"cue", &Conditions::expectCue},
        {"arrow", &Conditions::expectArrow},
        {"opened", &Conditions::expectOpened},
        {"page", &Conditions::expectPage},
    };
    const std::string subject = words.word("what to expect");
    if (const auto found = kSubjects.find(subject); found != kSubjects.end())
        return (this->*found->second)(words);

    // The word read as the subject is now the condition, and the path follows it, as in `expect
    // shown title.mc`; until() reads them the other way round. The check runs once, and a NotThere
    // from it is not caught here, so an unknown name fails even when `hidden` is expected.
    const std::string path = words.atEnd() ? "" : words.word("a path");
    if (const auto instead = onObject(path, subject, words)()) throw Failure(path + " " + *instead);
}

void Conditions::until(Words& words) {
    const std::string path = words.word("a path");
    // Read once before any tick, so a misspelt condition fails at once instead of being waited
    // for.
    const Check check = onObject(path, words.word("a condition"), words);
    playthrough_.tickWhile([&]() -> std::optional<std::string> {
        try {
            if (const auto instead = check()) return path + ", which " + *instead;
        } catch (const NotThere& failure) {
            // A name that leads nowhere yet is a reason to go on waiting, since its object may
            // still be added. Other failures, such as a path to something that is no clip, are not
            // caught here.
            return path + ", but " + failure.what();
        }
        return std::nullopt;
    });
}

// The returned check looks the path up anew on each call, because an object found on one tick may
// be gone on the next. It holds `this`, so it must not outlive these Conditions.
Conditions::Check Conditions::onObject(const std::string& path, const std::string& kind, Words& words) const {
    if (kind == "shown" || kind == "hidden") {
        return [this, path, wanted = kind == "shown"]() -> std::optional<std::string> {
            const rt::DisplayObject* object = hand_.state().find(path);
            // A null object, when no instance of the path's class is shown, counts as hidden:
            // `hidden` then holds and `shown` does not.
            if ((object && screen::isShown(*object)) == wanted) return std::nullopt;
            return wanted ? "is hidden" : "is shown";
        };
    }
    // readClipTest() runs while this lambda is being made, not when it is called, so the check
    // keeps no reference to `words`.
    return [this, path, holds = readClipTest(kind, words)]() -> std::optional<std::string> {
        const rt::DisplayObject* object = hand_.state().find(path);
        if (!object) return "is hidden";
        const auto* clip = dynamic_cast<const rt::Clip*>(object);
        if (!clip) throw Failure(path + " is no clip");
        return holds(*clip) ? std::nullopt : std::optional(describeFrame(*clip));
    };
}

// Throws instead of returning null, so the handlers can use the result without a test of their
// own.
game::STAGE_BASE& Conditions::stage() const {
    if (game::STAGE_BASE* running = hand_.state().stage()) return *running;
    throw Failure("no stage is running");
}

/// Notes when each clip of the stage, or of a holder in it, comes to a label; endings and epilogues lie no
/// deeper.
void Conditions::noteLabels(const game::STAGE_BASE& running) {
    // A different stage starts with empty records. The weak pointer of a destroyed stage locks to
    // null, so a new stage at the same address is not taken for the old one.
    if (labelledStage_.lock().get() != &running) {
        labelledStage_ = running.weak_from_this();
        labelOf_.clear();
        labelEnteredAt_.clear();
    }
    const auto note = [this](const rt::DisplayObject& object) {
        const auto* clip = dynamic_cast<const rt::Clip*>(&object);
        if (!clip || clip->name().empty()) return;
        // An invisible clip counts as having no label, so one that is shown again on the same
        // label comes to it anew.
        const std::string& label = clip->visible() ? clip->currentLabel() : "";
        // A clip seen for the first time gets an empty entry here, so the label it already stands
        // on counts as reached on this tick.
        if (std::string& before = labelOf_[clip->weak_from_this()]; before != label) {
            if (!label.empty()) labelEnteredAt_[label] = playthrough_.tickCount();
            before = label;
        }
    };
    for (const auto& child : running.children()) {
        note(*child);
        if (const auto* holder = dynamic_cast<const rt::Container*>(child.get()))
            for (const auto& inner : holder->children()) note(*inner);
    }
}

// Takes a tag, then a pattern's number if one follows, then `at` with a moment if that follows.
// Either of the last two may be left out without the other.
void Conditions::expectEnding(Words& words) {
    compare("the ending", stage().endTag, words.word("an ending's tag"));
    if (words.nextIsNumber()) compare("the pattern", stage().resultAnimPatern, words.count("a pattern"));
    if (!words.accept("at")) return;

    // LABEL+N: N ticks after a clip of the stage came to that label.
    const std::string moment = words.word("a label and a number of ticks");
    // The last plus divides the word, so "a+b+12" means 12 ticks after the label "a+b". Without a
    // plus, substr() takes the whole word as the label and the number of ticks is 0.
    const std::size_t plus = moment.rfind('+');
    const std::string label = moment.substr(0, plus);
    Words ticks(plus == std::string::npos ? "0" : moment.substr(plus + 1));
    const long expected = ticks.count("a number of ticks after the label");
    // Without this test `reportedAt_` could still hold the tick on which an earlier stage
    // reported.
    if (reportingStage_.lock().get() != &stage()) throw Failure("no ending was reported");
    const auto entered = labelEnteredAt_.find(label);
    if (entered == labelEnteredAt_.end()) throw Failure("no clip came to the label " + label);
    // A label reached on tick 300 and a report on tick 312 give 12, and nothing but LABEL+12
    // accepts that.
    const long after = reportedAt_ - entered->second;
    if (after != expected) {
        throw Failure("the ending was reported " + std::to_string(after) + " ticks after " + label +
                      ", not " + std::to_string(expected));
    }
}

void Conditions::expectPlaying(Words&) {
    // The memory belongs to one stage object, so a fresh stage passes even after an earlier one
    // has played its ending.
    if (endingStage_.lock().get() == &stage()) throw Failure("an ending has begun");
}

void Conditions::expectItems(Words& words) {
    // Called for its exception alone: without a stage items() is empty, and an expectation of an
    // empty bar would pass.
    stage();
    std::string held;
    std::string expected;
    for (const GameState::Item& item : hand_.state().items()) append(held, std::to_string(item.number));
    while (!words.atEnd()) append(expected, std::to_string(words.count("an item's number")));
    // Compared as one text, so order and repetition count: a bar of 3 and 5 gives "3 5", which
    // does not match "5 3".
    compare("the bar", held, expected);
}

void Conditions::expectTile(Words& words) {
    compare("the tile", stage().setTileNoThis(), words.count("a tile"));
}

void Conditions::expectCheckpoint(Words& words) {
    compare("the checkpoint", playthrough_.main().pro->GameStepFlg, words.count("a checkpoint"));
}

void Conditions::expectScene(Words& words) {
    compare("the scene", std::string(hand_.state().scene()), words.word("a scene's class"));
}

void Conditions::expectState(Words& words) {
    // Read in a statement of its own, because C++ leaves the order in which a call's arguments are
    // evaluated open, and the state has to be read after the stage's number.
    const int stageNo = words.count("a stage's number");
    compare("the state", playthrough_.main().pro->checkStageStat(stageNo), words.count("a state"));
}

void Conditions::expectStickers(Words& words) {
    compare("the number of stickers", playthrough_.main().pro->getStickerGetMAX(), words.count("a number"));
}

void Conditions::expectSaved(Words& words) {
    const std::string key = words.word("a key");
    compare(key, playthrough_.main().so->data.get(key).asString(), words.rest());
}

void Conditions::expectText(Words& words) {
    const std::string path = words.word("a path");
    const auto* field = dynamic_cast<const rt::TextField*>(&hand_.require(path));
    if (!field) throw Failure(path + " is no text field");
    QString text = QString::fromStdString(field->text());
    // The pairs go first, or each would turn into two breaks. In the end a break is written as a
    // backslash and an n, so a text of several lines can be compared with the rest of one line.
    text.replace("\r\n", "\n").replace('\r', '\n').replace('\n', "\\n");
    compare(path, text.toStdString(), words.rest());
}

void Conditions::expectSound(Words& words) {
    const std::string name = words.word("a sound's name");
    // `sounds_` holds symbols, so the name is translated first. Effects that share a symbol cannot
    // be told apart here.
    if (sounds_.contains(symbolOf(name))) return;
    std::string others;
    for (const std::string& symbol : sounds_) append(others, symbol);
    throw Failure(name + " was not started" + (others.empty() ? "" : ", only " + others));
}

void Conditions::expectCue(Words& words) {
    const std::string label = words.word("a label");
    if (cues_.contains(label)) return;
    std::string others;
    for (const std::string& cue : cues_) append(others, cue);
    throw Failure("no label " + label + " sounded" + (others.empty() ? "" : ", only " + others));
}

void Conditions::expectArrow(Words& words) {
    const bool isLeft = words.accept("left");
    if (!isLeft && !words.accept("right")) throw Failure("expected left or right");
    const bool wanted = words.accept("shown");
    if (!wanted && !words.accept("hidden")) throw Failure("expected shown or hidden");
    const rt::DisplayObject* arrow =
        hand_.state().find(isLeft ? "@GameScene.leftBtn" : "@GameScene.rightBtn");
    // When no GameScene is shown, find() gives null and the arrow counts as hidden.
    const bool shown = arrow && screen::isShown(*arrow);
    if (shown != wanted)
        throw Failure(std::string("the ") + (isLeft ? "left" : "right") + " arrow is " +
                      (shown ? "shown" : "hidden"));
}

void Conditions::expectMusic(Words& words) {
    std::string tracks;
    // Asks what is playing now, not what has started since the last input command. Several tracks
    // are joined by spaces in the order in which they are listed, and without any the text is
    // empty.
    for (const auto& sound : playthrough_.host().audio.playing()) {
        if (sound.symbol.starts_with("BGM_")) append(tracks, sound.symbol);
    }
    compare("the music", tracks, words.rest());
}

void Conditions::expectPage(Words& words) {
    const platform::PageView* view = playthrough_.host().webViews().shown();
    // With no page shown, an empty title is compared.
    compare("the title of the page shown", view ? view->title() : "", words.rest());
}

void Conditions::expectOpened(Words& words) {
    const std::vector<std::string>& urls = playthrough_.host().system.openedUrls;
    const std::string part = words.word("a part of an address");
    if (urls.empty()) throw Failure("no address was opened");
    // Just the last address is searched; a match in an earlier one does not count.
    if (urls.back().find(part) == std::string::npos)
        throw Failure("the address opened last is " + urls.back());
}

}  // namespace playtest
