#include "artsheet/ArtCheck.h"

#include "artsheet/StageCheck.h"

#include <QString>
#include <set>

#include "game/lib/SoundCatalogue.h"
#include "runtime/Error.h"
#include "runtime/Player.h"
#include "runtime/art/Library.h"
#include "runtime/art/Painter.h"
#include "runtime/display/Clip.h"

namespace artsheet {

namespace {

using namespace rt::art;

std::vector<std::string> qtWarnings;

class Checker {
public:
    void check(const std::string& name) {
        try {
            const Symbol& symbol = rt::player().library().symbol(name);
            checkCues(symbol);
            if (symbol.name.starts_with("STAGE_") && !symbol.picture) {
                checkRests(symbol);
                checkUnheardCues(symbol, symbol.name, {});
                checkStage(symbol, faults);
            }
            // A part that reads parameters from outside is played through the symbols that use it.
            if (symbol.needsFromOutside.empty()) {
                play(symbol);
                rt::make<rt::Clip>(name);
                rt::player().runTimers();
            } else if (std::isupper(static_cast<unsigned char>(symbol.name[0]))) {
                faults.insert(symbol.describe() + " reads '" + *symbol.needsFromOutside.begin() +
                              "', which nothing sets");
            }
        } catch (const rt::ArtError& error) {
            faults.insert(error.what());
        }
        for (const std::string& warning : std::exchange(qtWarnings, {})) faults.insert(name + ": " + warning);
    }

    std::set<std::string> faults;

private:
    void checkCues(const Symbol& symbol) {
        if (!seen_.insert(&symbol).second) return;
        const std::set<int> rests = restingFrames(symbol);
        for (const auto& [frame, label] : symbol.labels) {
            const auto cue = game::isCue(label);
            if (!cue) continue;
            if (!game::SoundCatalogue::hasEffect(cue->sound))
                faults.insert(symbol.describe() + ": the cue '" + label + "' names no sound");
            // Its owner polls the clip's label on every tick, so a cue where it stands sounds again and
            // again.
            if (rests.contains(frame)) {
                faults.insert(symbol.describe() + ": the cue '" + label + "' is on frame " +
                              std::to_string(frame) + ", where the clip rests");
            }
        }
        for (const Symbol* part : partsOf(symbol, false)) checkCues(*part);
    }

    /// The frames on which the clip stops by itself.
    static std::set<int> restingFrames(const Symbol& symbol) {
        const Timeline& timeline = symbol.timeline;
        if (timeline.frames == 1) return {1};
        std::set<int> frames;
        if (timeline.end != Timeline::End::Loop) frames.insert(timeline.frames);
        for (const auto& [frame, marks] : symbol.marks) {
            for (const Mark& mark : marks) {
                if (mark.action == Mark::Action::Stop && mark.target.empty()) frames.insert(frame);
                if (mark.action == Mark::Action::Rest) frames.insert(symbol.frameOf(mark).value_or(frame));
            }
        }
        return frames;
    }

    /// Whether the clip stops at its end, or, when it wraps round, on frame 1; or says that it loops until
    /// something else stops it. A clip that stops on the way wraps round when a label after its last stop is
    /// there for code to play on from, as a zoom's "CLOSE" is.
    static bool comesToRest(const Symbol& symbol) {
        const Timeline& timeline = symbol.timeline;
        if (timeline.frames == 1 || timeline.end != Timeline::End::Loop || timeline.loopsOnPurpose)
            return true;
        int lastStop = 0;
        for (const auto& [frame, marks] : symbol.marks) {
            for (const Mark& mark : marks) {
                const bool isOwnStop = mark.action == Mark::Action::Stop && mark.target.empty();
                const bool isRest = mark.action == Mark::Action::Rest;
                if (mark.action == Mark::Action::Loop || (isOwnStop && frame == 1) ||
                    (isRest && symbol.frameOf(mark) == 1))
                    return true;
                if (isOwnStop || isRest) lastStop = frame;
            }
        }
        return lastStop > 0 && symbol.labels.upper_bound(lastStop) == symbol.labels.end();
    }

    /// Code polls the labels of clips, which are named children; an unnamed actor follows the playhead of the
    /// clip it is in, and its own labels reach nobody.
    void checkUnheardCues(const Symbol& symbol, const std::string& path, std::set<const Symbol*> walked) {
        if (!walked.insert(&symbol).second) return;
        for (std::size_t i = 0; i < symbol.actors.size(); ++i) {
            const Actor& actor = symbol.actors[i];
            for (const UseKey& use : symbol.timeline.tracks[i].uses) {
                if (!use.symbol) continue;
                if (actor.named) {
                    checkUnheardCues(*use.symbol, path + "." + actor.name, walked);
                    continue;
                }
                const auto cue = std::ranges::find_if(use.symbol->labels, [](const auto& entry) {
                    return game::isCue(entry.second).has_value();
                });
                if (cue == use.symbol->labels.end()) continue;
                faults.insert(use.symbol->describe() + ": the cue '" + cue->second + "' never sounds in " +
                              path + ", which places it as the unnamed '" + actor.name +
                              "': give the clip its labels (`use:` it there) or name the actor");
            }
        }
    }

    /// Once played, nothing but the clip itself or its code stops a clip that the stage plays later.
    void checkRests(const Symbol& stage) {
        for (std::size_t i = 0; i < stage.actors.size(); ++i) {
            const Actor& actor = stage.actors[i];
            if (!actor.named || !isPlayedLater(actor.name)) continue;
            for (const UseKey& use : stage.timeline.tracks[i].uses) {
                if (!use.symbol || comesToRest(*use.symbol)) continue;
                faults.insert(
                    use.symbol->describe() + ", played as " + stage.name + "." + actor.name +
                    ", never stops: give it `end: stop`, or a stop on frame 1 if it wraps round, or "
                    "write `end: loop` if it loops on purpose");
            }
        }
    }

    static std::vector<const Symbol*> partsOf(const Symbol& symbol, bool namedOnly) {
        std::vector<const Symbol*> parts;
        for (std::size_t i = 0; i < symbol.actors.size(); ++i) {
            for (const UseKey& use : symbol.timeline.tracks[i].uses) {
                if (use.symbol && (symbol.actors[i].named || !namedOnly)) parts.push_back(use.symbol);
            }
        }
        return parts;
    }

    /// Every frame on which something is keyed to start, and every case.
    void play(const Symbol& symbol) {
        if (!played_.insert(&symbol).second) return;
        for (const int frame : keyFrames(symbol.timeline)) paint(symbol, {}, frame);
        for (const Selector& selector : symbol.selectors) {
            for (const auto& [value, chosen] : selector.cases) {
                if (value == "default" || !symbol.declares(selector.param)) continue;
                for (const int frame : keyFrames(chosen->timeline))
                    paint(symbol, {{selector.param, {value}}}, frame);
            }
        }
        for (const Symbol* child : partsOf(symbol, true)) {
            if (child->needsFromOutside.empty() && child->name.starts_with(symbol.name + ".")) play(*child);
        }
    }

    static std::set<int> keyFrames(const Timeline& timeline) {
        std::set<int> frames = {1, timeline.frames};
        const auto add = [&](const auto& keys) {
            for (const auto& key : keys) frames.insert(std::max(key.span.from, 1));
        };
        for (const Tracks& tracks : timeline.tracks) {
            for (const auto& [channel, tweens] : tracks.channels) add(tweens);
            for (const auto& [name, keys] : tracks.params) add(keys);
            add(tracks.uses);
            add(tracks.overlays);
        }
        return frames;
    }

    void paint(const Symbol& symbol, const std::vector<Binding>& given, int frame) {
        std::vector<std::string> complaints;
        rt::Recorder recorder(rt::Recorder::Purpose::Show);
        recorder.complaints = &complaints;
        paintSymbol(recorder, symbol, given, nullptr, frame, {});
        faults.insert(complaints.begin(), complaints.end());
    }

    std::set<const Symbol*> seen_;
    std::set<const Symbol*> played_;
};

}  // namespace

std::vector<std::string> findFaults(const std::vector<std::string>& names) {
    // Qt draws what it can of a faulty SVG and only warns.
    const auto previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
            qtWarnings.push_back(message.toStdString());
        });
    Checker checker;
    for (const std::string& name : names) checker.check(name);
    qInstallMessageHandler(previous);
    return {checker.faults.begin(), checker.faults.end()};
}

}  // namespace artsheet
