#include "artsheet/ArtCheck.h"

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
        for (const auto& [frame, label] : symbol.labels) {
            const std::string sound = label.starts_with("STOP_") ? label.substr(5) : label;
            const bool isCue = sound.starts_with("SE_") || sound.find("_SE_") != std::string::npos;
            if (isCue && !game::SoundCatalogue::hasEffect(sound)) {
                faults.insert(symbol.describe() + ": the cue '" + label + "' names no sound");
            }
        }
        for (const Symbol* part : partsOf(symbol, false)) checkCues(*part);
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
