/*
 * Makes a parsed symbol ready for use and answers lookups of its actors, labels and parameters.
 * seal() links actors to their parents, checks labels and marks, and works out which parameters
 * the symbol reads and which it must get from outside. Those results build on the same results of
 * the symbols it uses, so these have to be sealed first. Errors in the art are thrown here, before
 * the symbol is painted.
 */
#include "runtime/art/Symbol.h"

#include <algorithm>

#include "runtime/Error.h"

namespace rt::art {

namespace {

/// Gathers the parameters that a symbol reads.
struct Reads {
    NameSet names;
    // Set when a used symbol is named by a template, or is itself open, so that what will be shown
    // is not settled in advance.
    bool isOpen = false;

    void add(const Template& text) { text.collectNames(names); }
    void add(const Number& number) {
        // A plain constant reads nothing.
        if (number.formula) add(*number.formula);
    }
    void add(const Param& param) { add(param.value); }
    template <class T>
    void add(const std::vector<T>& items) {
        for (const T& item : items) add(item);
    }
    template <class T>
    void add(const std::optional<T>& item) {
        if (item) add(*item);
    }
    void add(const Actor& actor) {
        for (const auto* numbers : {&actor.pivot, &actor.crop, &actor.fit, &actor.loop}) add(*numbers);
        add(actor.tintColor);
        add(actor.from);
        add(actor.speed);
    }
    void add(const Tracks& tracks) {
        for (const auto& [channel, tweens] : tracks.channels) {
            for (const Tween& tween : tweens) {
                add(tween.values);
                add(tween.arc);
            }
        }
        for (const auto& [name, keys] : tracks.params) {
            for (const ParamKey& key : keys) add(key.value);
        }
        for (const MoveKey& move : tracks.moves) add(move.power);
        for (const OverlayKey& overlay : tracks.overlays) {
            add(overlay.words);
            add(overlay.use.name);
        }
        for (const UseKey& use : tracks.uses) {
            add(use.name);
            isOpen |= use.name || (use.symbol && use.symbol->isOpen);
            if (!use.symbol) continue;
            // What the child lacks becomes a need of this symbol, except where the track binds it.
            // If the child needs "color" and "mood" and the track sets "color", only "mood" is
            // added.
            for (const std::string& name : use.symbol->needsFromOutside) {
                if (!tracks.params.contains(name)) names.insert(name);
            }
        }
    }
};

void workOutReads(Symbol& symbol) {
    Reads reads;
    reads.add(symbol.params);
    reads.add(symbol.actors);
    reads.add(symbol.timeline.tracks);
    reads.add(symbol.area);
    if (symbol.drawing) reads.add(symbol.drawing->markup());
    if (symbol.text) {
        for (const auto& [name, value] : symbol.text->properties) reads.add(value);
    }
    if (symbol.picture) {
        reads.add(symbol.picture->size);
        // Put into a vector just to go through the overload for lists.
        reads.add(std::vector{symbol.picture->edge, symbol.picture->grey});
    }

    // Parameters that some case of a selector sets. They count as read, but nobody outside has to
    // supply them.
    NameSet boundByCases;
    for (const Selector& selector : symbol.selectors) {
        reads.names.insert(selector.param);
        for (const auto& [value, chosen] : selector.cases) {
            reads.add(chosen->timeline.tracks);
            reads.add(chosen->params);
            for (const Param& param : chosen->params) boundByCases.insert(param.name);
        }
    }

    symbol.isOpen = reads.isOpen;
    symbol.needsFromOutside = reads.names;
    // With reads a, b and c, where a is declared and b is set by a case, only c is left. This must
    // come before the merge below, which takes names out of boundByCases.
    std::erase_if(symbol.needsFromOutside, [&](const std::string& name) {
        return symbol.declares(name) || boundByCases.contains(name);
    });
    symbol.reads = std::move(reads.names);
    symbol.reads.merge(boundByCases);
}

void linkParents(Symbol& symbol) {
    for (Actor& actor : symbol.actors) {
        if (actor.parentName.empty()) continue;
        actor.parent = symbol.findActor(actor.parentName);
        if (!actor.parent) throw ArtError(symbol.describe() + " has no actor '" + actor.parentName + "'");
    }
    // Needs all links in place, hence the second loop. A chain without a cycle has fewer steps
    // than there are actors, so going beyond that number proves a cycle.
    for (const Actor& actor : symbol.actors) {
        std::size_t steps = 0;
        for (auto above = actor.parent; above; above = symbol.actors[*above].parent) {
            if (++steps > symbol.actors.size()) {
                throw ArtError(symbol.describe() + ": actor '" + actor.name + "' is its own parent");
            }
        }
    }
}

void checkMarks(const Symbol& symbol) {
    // Both maps are ordered by frame, so their last entries are the latest ones.
    const int lastFrame = std::max(symbol.marks.empty() ? 0 : symbol.marks.rbegin()->first,
                                   symbol.labels.empty() ? 0 : symbol.labels.rbegin()->first);
    if (lastFrame > symbol.timeline.frames) {
        throw ArtError(symbol.describe() + " has a label or a mark beyond its last frame");
    }
    for (const auto& [frame, marks] : symbol.marks) {
        for (const Mark& mark : marks) {
            if (mark.action == Mark::Action::Loop || mark.action == Mark::Action::Rest) {
                if (!symbol.frameOf(mark))
                    throw ArtError(symbol.describe() + " has no label '" + mark.target + "'");
            } else if (!mark.target.empty()) {
                // Only the part before the first dot is checked: "arm.hand" needs a named actor
                // "arm" here.
                const auto actor = symbol.findActor(mark.target.substr(0, mark.target.find('.')));
                if (!actor || !symbol.actors[*actor].named) {
                    throw ArtError(symbol.describe() + " has no child '" + mark.target + "'");
                }
            }
        }
    }
}

bool changesOverTime(const Tracks& tracks) {
    // A value that holds from frame 0 is a setting, not a change. Looking at the last key alone
    // relies on each track having at least one key and being in order of time.
    const auto isKeyed = [](const auto& track) { return track.second.back().span.from > 0; };
    return std::ranges::any_of(tracks.channels, isKeyed) || std::ranges::any_of(tracks.params, isKeyed) ||
           !tracks.moves.empty() || !tracks.overlays.empty();
}

/// An actor that is first keyed in is out until then.
void hideUntilShown(Tracks& tracks) {
    const auto show = tracks.channels.find(Channel::Show);
    if (show == tracks.channels.end()) return;
    const Tween& first = show->second.front();
    // If the first key shows the actor from frame 12, a leading key with value 0 keeps it out
    // before that. If the first key hides it, nothing is added, and it is not held back before
    // then.
    if (first.span.from > 1 && first.values.front().constant != 0) {
        show->second.insert(show->second.begin(), Tween{{}, {Number{0}}});
    }
}

}  // namespace

bool Symbol::declares(std::string_view param) const {
    return std::ranges::find(params, param, &Param::name) != params.end();
}

std::optional<std::size_t> Symbol::findActor(std::string_view actorName) const {
    // "$arm" and "arm" name the same actor.
    if (actorName.starts_with('$')) actorName.remove_prefix(1);
    const auto found = std::ranges::find(actors, actorName, &Actor::name);
    if (found == actors.end()) return std::nullopt;
    return static_cast<std::size_t>(found - actors.begin());
}

std::optional<int> Symbol::frameOf(std::string_view label) const {
    // Goes through the labels by frame, so a label used twice gives the earlier frame.
    for (const auto& [frame, known] : labels) {
        if (known == label) return frame;
    }
    return std::nullopt;
}

std::optional<int> Symbol::frameOf(const Mark& jump) const {
    const auto number = parseNumber(jump.target);
    // A number within the timeline is a frame. Anything else is tried as a label, so "5" in a
    // symbol of 3 frames works only if a label has that name.
    if (number && *number >= 1 && *number <= timeline.frames) return static_cast<int>(*number);
    return frameOf(jump.target);
}

void Symbol::seal() {
    // Gives each actor a track entry, even an empty one, because the loop below indexes tracks by
    // actor. Parents must be linked before that loop reads them.
    timeline.tracks.resize(actors.size());
    linkParents(*this);
    checkMarks(*this);
    workOutReads(*this);

    drivesChildren = false;
    for (std::size_t i = 0; i < actors.size(); ++i) {
        hideUntilShown(timeline.tracks[i]);
        // A named child is driven if it hangs on another actor, if a selector may swap tracks, or
        // if its own track changes over time. One such child is enough to set the flag.
        const bool moves = actors[i].parent || !selectors.empty() || changesOverTime(timeline.tracks[i]);
        drivesChildren |= actors[i].named && moves;
    }
}

}  // namespace rt::art
