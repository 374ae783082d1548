/*
 * Turns the YAML of one piece of art into a Symbol. `parseSymbol` looks up the base that `extends`
 * names, and a SymbolBuilder starts from a copy of it, so the entries change or add to what is
 * inherited. `build` takes them in a fixed order, not as written, since later steps look up what
 * earlier ones put into `symbol_`. An actor with a body of its own gets a nested SymbolBuilder,
 * whose result is kept in the pack and used like a named symbol. The tracks of the symbol's
 * timeline run parallel to `actors`, index for index.
 */
#include "runtime/art/SymbolParser.h"

#include <algorithm>

#include "runtime/Error.h"
#include "runtime/art/KeyParser.h"
#include "runtime/art/Pack.h"

namespace rt::art {

namespace {

using Entries = std::vector<YamlNode>;

/// Entries that make a symbol of the actor that has them.
const NameSet kStructure = {"frames", "end",   "actors", "keys",   "params",
                            "cases",  "blend", "needs",  "picture"};
// In an actor, these give it a body of its own, unless the symbol it uses takes a parameter of the
// same name: then the entry is left to the KeyParser.
const NameSet kContent = {"svg", "rect", "area", "text", "anchor"};
// Beside a `rect` these belong to its markup, which `rectMarkup` writes.
const NameSet kRectStyle = {"fill", "radius", "stroke"};
const NameSet kPictureFinish = {"edge", "grey"};
const NameSet kAreaNotes = {"owner", "whenBarEmpty"};
// These hold for the actor as a whole, so `readKey` refuses them.
const NameSet kFixed = {"during", "parent", "pivot", "from",      "speed", "loop",
                        "crop",   "fit",    "mute",  "tintColor", "before"};

const std::map<std::string_view, Mark::Action> kActions = {
    {"stop", Mark::Action::Stop},     {"play", Mark::Action::Play}, {"show", Mark::Action::Show},
    {"hide", Mark::Action::Hide},     {"loop", Mark::Action::Loop}, {"rest", Mark::Action::Rest},
    {"remove", Mark::Action::Remove},
};

// Gives the first entry with this key, or null. The pointer leads into `entries`, so that list
// must outlive it.
const YamlNode* find(const Entries& entries, std::string_view key) {
    const auto found = std::ranges::find(entries, key, &YamlNode::key);
    return found == entries.end() ? nullptr : &*found;
}

// A name that is there already gets the new value in its old place; a new one goes to the end. An
// extending symbol thus overrides a default of its base without a second entry of that name.
void setParam(std::vector<Param>& params, const YamlNode& entry) {
    const auto found = std::ranges::find(params, entry.key(), &Param::name);
    (found == params.end() ? params.emplace_back() : *found) = {entry.key(), entry.pattern()};
}

void readEnd(Timeline& timeline, const YamlNode& end) {
    const std::string how = end.text();
    timeline.end = how == "stop"   ? Timeline::End::Stop
                   : how == "hide" ? Timeline::End::Hide
                                   : Timeline::End::Loop;
    // `integer()` is reached only by a text that is none of the three words. `end: 5` gives a loop
    // back to frame 5, `end: loop` one back to frame 1.
    timeline.loopTo = timeline.end != Timeline::End::Loop || how == "loop" ? 1 : end.integer();
    timeline.loopsOnPurpose = timeline.end == Timeline::End::Loop;
}

// Where an entry is absent, the inherited value stays. The check waits for both, because either
// can break the rule: over a base that loops to frame 8, `frames: 5` alone fails, and the error
// then points at `frames`.
void readLength(Timeline& timeline, const Entries& entries) {
    const auto* frames = find(entries, "frames");
    const auto* end = find(entries, "end");
    if (frames) timeline.frames = frames->integer();
    if (end) readEnd(timeline, *end);
    if (timeline.loopTo > timeline.frames)
        (end ? end : frames)->fail("the loop starts beyond the last frame");
}

/// Builds one symbol: a named one, or one that an actor holds in place.
/// Puts a copy that may be changed, or a new case, in place of a shared one.
Case& ownCopy(std::shared_ptr<const Case>& shared) {
    // Copying a symbol copies only the pointers to its cases, so writing to the old object would
    // change the base as well. The returned reference is good until `shared` is given another
    // case.
    const auto copy = std::make_shared<Case>(shared ? *shared : Case{});
    shared = copy;
    return *copy;
}

class SymbolBuilder {
public:
    SymbolBuilder(Pack& pack, const Symbol* base, std::string name, const YamlNode& at) : pack_(pack) {
        if (base) symbol_ = *base;
        symbol_.base = base;
        symbol_.name = std::move(name);
        symbol_.place = at.place();
        symbol_.pack = &pack;
        // These were made from the base's content, which this symbol may change.
        symbol_.pictures.clear();
        std::erase_if(symbol_.actors, [](const Actor& actor) { return actor.isPlaceholder; });
        // Placeholders are added after the real actors, so they stand last, and cutting the tracks
        // to the new length drops just theirs: three actors and one placeholder leave three of
        // four tracks.
        symbol_.timeline.tracks.resize(symbol_.actors.size());
    }

    // Works once, on a temporary, since it moves the symbol out. Lengths come first because keys
    // are checked against them, actors before the keys that name them, and the symbol's keys
    // before its cases, whose KeyParser is also handed the symbol's own tracks. On return the
    // derived fields are still those of the base, or empty; `seal` works them out.
    Symbol build(const Entries& entries) && {
        // Must run before `readLength`, while `end` and `frames` still tell how many marks the
        // base put on and where.
        removeEndMarks();
        readLength(symbol_.timeline, entries);
        if (const auto* params = find(entries, "params")) {
            for (const YamlNode& param : params->entries()) setParam(symbol_.params, param);
        }
        readContent(entries);
        if (const auto* actors = find(entries, "actors")) readActors(*actors);
        if (const auto* needs = find(entries, "needs")) addPlaceholders(*needs);
        // Comes after `needs`, so a symbol that repeats a need of its base passes it on: the new
        // placeholder counts as a named child.
        checkNeedsOfBase();
        if (const auto* keys = find(entries, "keys")) readKeys(symbol_.timeline, *keys);
        if (const auto* cases = find(entries, "cases")) readCases(*cases);
        // `0` puts back the default where the base has set a blend.
        if (const auto* blend = find(entries, "blend"))
            symbol_.blend = blend->text() == "0" ? 0 : blend->integer();
        addEndMarks();
        return std::move(symbol_);
    }

private:
    // The empty target is the clip itself. `removeEndMarks` erases as many marks as this gives, so
    // the two must agree on the count for each kind of end.
    std::vector<Mark> endMarks() const {
        switch (symbol_.timeline.end) {
            case Timeline::End::Stop: return {{Mark::Action::Stop, ""}};
            case Timeline::End::Hide: return {{Mark::Action::Stop, ""}, {Mark::Action::Hide, ""}};
            default: return {};
        }
    }

    /// The end moves with `frames`, so a base's end marks are taken off and put on again.
    void removeEndMarks() {
        // Over a base of 20 frames with `end: stop`, a symbol with `frames: 30` loses the Stop on
        // frame 20 here, and `addEndMarks` puts one on frame 30.
        const auto count = static_cast<std::ptrdiff_t>(endMarks().size());
        if (count == 0) return;
        auto& marks = symbol_.marks[symbol_.timeline.frames];
        marks.erase(marks.begin(), marks.begin() + count);
        // Leaves no empty list behind for a frame that had nothing but its end marks.
        if (marks.empty()) symbol_.marks.erase(symbol_.timeline.frames);
    }

    void addEndMarks() {
        const auto added = endMarks();
        if (added.empty()) return;
        auto& marks = symbol_.marks[symbol_.timeline.frames];
        // They go in front of the frame's other marks, because `removeEndMarks` in an extending
        // symbol counts from the front.
        marks.insert(marks.begin(), added.begin(), added.end());
    }

    void readContent(const Entries& entries) {
        // A key that the base takes as a parameter sets that parameter, even where it is also a
        // kind of content, such as `svg`.
        const auto isParam = [&](const YamlNode& entry) {
            return symbol_.base && symbol_.base->accepts(entry.key());
        };
        // Made ahead of the loop, so that text properties are recognised even when they are
        // written above `text`. A text from the base is kept, along with its properties.
        if (const auto* text = find(entries, "text"); text && !isParam(*text) && !symbol_.text)
            symbol_.text.emplace();
        // Also ahead of the loop, for `edge` and `grey`. Over a picture from the base, this entry
        // changes the size and leaves the finish as it was.
        if (const auto* picture = find(entries, "picture")) {
            if (!symbol_.picture) symbol_.picture.emplace();
            symbol_.picture->size = picture->numbers(2);
        }
        const bool hasRect = find(entries, "rect") != nullptr;

        for (const YamlNode& entry : entries) {
            const std::string& key = entry.key();
            // These are read elsewhere. The test stands before the one for parameters, so a
            // structural key, or the `fill` of a `rect`, is not taken for a parameter of the base.
            if (kStructure.contains(key) || key == "extends" || (hasRect && kRectStyle.contains(key)))
                continue;
            if (isParam(entry)) {
                setParam(symbol_.params, entry);
            } else if (symbol_.text && TextSource::isProperty(key)) {
                symbol_.text->properties[key] = entry.pattern();
            } else if (symbol_.picture && kPictureFinish.contains(key)) {
                (key == "edge" ? symbol_.picture->edge : symbol_.picture->grey) = entry.number();
            } else if (key == "svg") {
                setDrawing(entry.text(), entry);
            } else if (key == "rect") {
                setDrawing(rectMarkup(entry, entries), entry);
            } else if (key == "area") {
                symbol_.area = entry.numbers(4);
            } else if (key == "owner") {
                // The owners given here replace those of the base; they are not added to them. A
                // single one may be written without a list.
                symbol_.owners.clear();
                if (entry.isScalar()) {
                    symbol_.owners.push_back(entry.text());
                } else {
                    for (const YamlNode& owner : entry.items()) symbol_.owners.push_back(owner.text());
                }
            } else if (key == "whenBarEmpty") {
                symbol_.whenBarEmpty = entry.text() == "true";
            } else if (key == "anchor") {
                if (entry.text() != "say" && entry.text() != "emote") entry.fail("expected `say` or `emote`");
                symbol_.anchor = entry.text() == "say" ? Symbol::Anchor::Say : Symbol::Anchor::Emote;
            } else {
                entry.fail(key == "use" ? "a symbol `extends` another; only actors `use`"
                                        : "neither an entry of a symbol nor a parameter of its base");
            }
        }
    }

    // Replaces an inherited drawing. The markup becomes a Template, so parameters can fill holes
    // in it. The group's round joins and ends reach the strokes inside that do not set their own.
    void setDrawing(const std::string& markup, const YamlNode& at) {
        symbol_.drawing.emplace(
            Template("<g stroke-linejoin='round' stroke-linecap='round'>" + markup + "</g>", at.place()));
    }

    // The values go in as the text that was written, not as numbers, so a side or a colour may
    // hold a `{hole}`. `[0, 0, 10, 20]` without styles gives a 10 by 20 rect that has the fill
    // `none` and no stroke.
    static std::string rectMarkup(const YamlNode& rect, const Entries& entries) {
        const auto sides = rect.items();
        if (sides.size() != 4) rect.fail("expected 4 numbers");
        const auto* fill = find(entries, "fill");
        std::string markup = "<rect x='" + sides[0].text() + "' y='" + sides[1].text() + "' width='" +
                             sides[2].text() + "' height='" + sides[3].text() + "' fill='" +
                             (fill ? fill->text() : "none") + "'";
        if (const auto* radius = find(entries, "radius")) markup += " rx='" + radius->text() + "'";
        if (const auto* stroke = find(entries, "stroke")) {
            const auto pen = stroke->items();
            if (pen.size() != 2) stroke->fail("expected [colour, width]");
            markup += " stroke='" + pen[0].text() + "' stroke-width='" + pen[1].text() + "'";
        }
        return markup + "/>";
    }

    std::size_t actorNamed(std::string_view name, const YamlNode& at) const {
        const auto actor = symbol_.findActor(name);
        if (!actor) at.fail("'" + symbol_.name + "' has no actor '" + std::string(name) + "'");
        return *actor;
    }

    // Opens an empty place at `index` among the actors and the tracks beside them. With actors a,
    // b and c, inserting at 1 moves b to 2, and its tracks go with it. Indices taken before the
    // call may be out of date after it.
    void insertActor(std::size_t index, const std::string& key) {
        const auto offset = static_cast<std::ptrdiff_t>(index);
        // `$door` makes a named actor `door`; `door` makes one that is not named.
        const bool named = key.starts_with('$');
        symbol_.actors.insert(symbol_.actors.begin() + offset, Actor{key.substr(named ? 1 : 0), named});
        const auto makeRoom = [&](Timeline& timeline) {
            if (index <= timeline.tracks.size()) timeline.tracks.emplace(timeline.tracks.begin() + offset);
        };
        makeRoom(symbol_.timeline);
        for (Selector& selector : symbol_.selectors) {
            for (auto& [value, chosen] : selector.cases) {
                // A case's tracks may be fewer than the actors, as `readKey` adds them when
                // needed. Inserting past their end moves nothing, so such a case can stay shared
                // with the base.
                if (index < chosen->timeline.tracks.size()) makeRoom(ownCopy(chosen).timeline);
            }
        }
    }

    void addPlaceholders(const YamlNode& needs) {
        for (const YamlNode& name : needs.items()) {
            // Being a named child with empty tracks, a placeholder can be addressed by the keys
            // and cases that are read next.
            insertActor(symbol_.actors.size(), "$" + name.text());
            symbol_.actors.back().isPlaceholder = true;
        }
    }

    void checkNeedsOfBase() const {
        if (!symbol_.base) return;
        for (const Actor& needed : symbol_.base->actors) {
            if (!needed.isPlaceholder) continue;
            const auto brought = symbol_.findActor(needed.name);
            // An actor of the right name is not enough: it must have been written with `$` here or
            // in a base.
            if (brought && symbol_.actors[*brought].named) continue;
            throw ArtError(symbol_.describe() + " has no child '" + needed.name + "', which its base needs");
        }
    }

    void readActors(const YamlNode& actors) {
        NameSet seen;
        for (const YamlNode& entry : actors.entries()) {
            // The `$` is cut off first, so `door` and `$door` in one list clash. A name that the
            // base has is no duplicate: its entry changes the inherited actor.
            if (!seen.insert(entry.key().substr(entry.key().starts_with('$') ? 1 : 0)).second) {
                entry.fail("there are two actors of this name");
            }
            auto index = symbol_.findActor(entry.key());
            if (!index) {
                // Read for new actors only; an inherited one keeps its index. The actor named here
                // must be known by now, from the base or from higher up in this list.
                const auto before = entry.find("before");
                index = before ? actorNamed(before->text(), *before) : symbol_.actors.size();
                insertActor(*index, entry.key());
            }
            // Can make an inherited actor a named child, but not undo it: a key without `$` leaves
            // the flag alone.
            symbol_.actors[*index].named |= entry.key().starts_with('$');
            readActor(*index, entry);
        }
    }

    // A plain text is short for `use`. Otherwise the entries are sorted three ways: with `use:
    // box`, `pivot`, `actors` and `x`, the pivot goes to the Actor, `actors` into a new symbol
    // that extends `box`, and `x` to the KeyParser as a starting value.
    void readActor(std::size_t index, const YamlNode& node) {
        Tracks& tracks = symbol_.timeline.tracks[index];
        KeyParser start(pack_, tracks, tracks, {});
        if (node.isScalar()) return start.use(node);

        const Entries entries = node.entries();
        // Comes first wherever it is written, since the symbol in use decides what the other keys
        // mean.
        if (const auto* use = find(entries, "use")) start.use(*use);
        // An inherited actor may have a use without a `use` entry here. One whose span starts
        // above 0 is not there from the start, so it cannot serve as the base of a body.
        const UseKey* used = tracks.uses.empty() || tracks.uses[0].span.from > 0 ? nullptr : &tracks.uses[0];
        const Symbol* base = used ? used->symbol : nullptr;
        const bool isByParameter = used && used->name;

        // With a symbol name made from parameters, there is no symbol to ask yet, so any key
        // passes as a parameter.
        const auto isParam = [&](const std::string& key) {
            return isByParameter || (base && base->accepts(key));
        };
        const auto isContent = [&](const YamlNode& entry) {
            return kContent.contains(entry.key()) && !isParam(entry.key());
        };
        const bool bringsContent = std::ranges::any_of(entries, isContent);
        const bool isText = (base && base->text) || (bringsContent && find(entries, "text"));
        Entries body, keyed;
        for (const YamlNode& entry : entries) {
            const std::string& key = entry.key();
            // Style keys count only beside the thing they style, and a parameter of the same name
            // goes before them.
            const bool isStyle = (isText && TextSource::isProperty(key)) ||
                                 (find(entries, "rect") && kRectStyle.contains(key)) ||
                                 (find(entries, "picture") && kPictureFinish.contains(key)) ||
                                 (find(entries, "area") && kAreaNotes.contains(key));
            if (kFixed.contains(key)) {
                readFixed(symbol_.actors[index], start, entry);
            } else if (kStructure.contains(key) || isContent(entry) || (isStyle && !isParam(key))) {
                body.push_back(entry);
            } else if (key != "use") {
                keyed.push_back(entry);
            }
        }

        if (!body.empty()) {
            if (isByParameter) body[0].fail("a name made from parameters cannot be extended");
            // The lamp of `room` becomes `room.lamp`. It extends the symbol that the actor used so
            // far, and the `use` below then puts it in that symbol's place.
            const std::string name = symbol_.name + "." + symbol_.actors[index].name;
            start.use(pack_.keep(SymbolBuilder(pack_, base, name, node).build(body)));
        }
        // Follows the body, so that by now the tracks hold the symbol the actor ends up with.
        start.read(keyed);
        // Asked at the end because the two may be written in either order, and the crop may be
        // inherited.
        if (!symbol_.actors[index].fit.empty() && symbol_.actors[index].crop.empty())
            node.fail("`fit` needs a `crop`");
    }

    static void readFixed(Actor& actor, KeyParser& start, const YamlNode& entry) {
        const std::string& key = entry.key();
        if (key == "during") start.showDuring(entry.span(entry.text()));
        if (key == "parent") actor.parentName = entry.text();
        if (key == "pivot") actor.pivot = entry.numbers(2);
        if (key == "from") actor.from = entry.number();
        if (key == "speed") actor.speed = entry.number();
        if (key == "crop") actor.crop = entry.numbers(4, 1);
        if (key == "fit") actor.fit = entry.numbers(2);
        if (key == "mute") actor.mute = entry.number().constant != 0;
        if (key == "tintColor") actor.tintColor = entry.pattern();
        if (key != "loop") return;
        // A literal such as a span of frames is turned into its two ends; a pair of numbers can
        // also hold parameters.
        if (entry.isScalar() && entry.pattern().isLiteral()) {
            const Span span = entry.span(entry.text());
            // The factor makes doubles of the frame numbers, as braces do not allow an int
            // variable to narrow into one.
            actor.loop = {{1.0 * span.from}, {1.0 * span.to}};
        } else {
            actor.loop = entry.numbers(2);
        }
    }

    void readKey(Timeline& timeline, Span span, const YamlNode& entry) {
        const std::size_t actor = actorNamed(entry.key(), entry);
        // A case may have fewer tracks than there are actors, and the index below must not run
        // past them.
        timeline.tracks.resize(symbol_.actors.size());
        const Entries entries = entry.entries();
        for (const YamlNode& item : entries) {
            if (kFixed.contains(item.key())) item.fail("cannot be keyed");
            if (item.key() == "use" && symbol_.actors[actor].named && span.from > 0) {
                item.fail("a named child keeps its symbol; key an unnamed actor inside it, or a parameter");
            }
        }
        // For a case, the second argument is the symbol's own tracks for this actor; for the
        // symbol's own keys both are the same object.
        KeyParser(pack_, timeline.tracks[actor], symbol_.timeline.tracks[actor], span).read(entries);
    }

    void readKeys(Timeline& timeline, const YamlNode& keys) {
        // Labels and marks belong to the symbol, not to a case: among a case's keys, `label` and
        // `do` are looked up as actors. In the symbol's own keys, a `label` with entries below it
        // is an actor too.
        const bool isOwn = &timeline == &symbol_.timeline;
        for (const YamlNode& key : keys.entries()) {
            const Span span = key.span(key.key());
            if (span.from > timeline.frames)
                key.fail("beyond the last frame, " + std::to_string(timeline.frames));
            for (const YamlNode& entry : key.entries()) {
                if (isOwn && entry.key() == "label" && entry.isScalar()) {
                    readLabel(span.from, entry);
                } else if (isOwn && entry.key() == "do") {
                    for (const YamlNode& mark : entry.items()) readMark(span.from, mark);
                } else {
                    readKey(timeline, span, entry);
                }
            }
        }
    }

    void readLabel(int frame, const YamlNode& entry) {
        // The first label stays, including one from the base. Giving frame 12 the label `open`
        // twice is accepted; `shut` after `open` fails.
        const std::string& label = symbol_.labels.try_emplace(frame, entry.text()).first->second;
        if (label != entry.text())
            entry.fail("frame " + std::to_string(frame) + " is labelled '" + label + "' already");
    }

    void readMark(int frame, const YamlNode& entry) {
        // `words` are views into this string, so it has to live until the target is copied. `show
        // door` gives Show with the target `door`, `stop` has an empty target, and three words
        // fail.
        const std::string text = entry.text();
        const auto words = split(text, ' ');
        const auto action = words.empty() ? kActions.end() : kActions.find(words[0]);
        if (action == kActions.end() || words.size() > 2) entry.fail("'" + text + "' is no mark");
        symbol_.marks[frame].push_back({action->second, std::string(words.size() > 1 ? words[1] : "")});
    }

    void readCases(const YamlNode& cases) {
        for (const YamlNode& param : cases.entries()) {
            auto& selectors = symbol_.selectors;
            // A selector from the base is carried on, so new values join its cases and known ones
            // are changed.
            const auto found = std::ranges::find(selectors, param.key(), &Selector::param);
            Selector& selector =
                found == selectors.end() ? selectors.emplace_back(Selector{param.key()}) : *found;
            for (const YamlNode& value : param.entries()) readCase(selector, value);
        }
    }

    void readCase(Selector& selector, const YamlNode& node) {
        const Entries entries = node.entries();
        // A value that the base knows starts from the base's case, a new one from an empty case.
        Case& chosen = ownCopy(selector.cases[node.key()]);
        if (const auto* base = find(entries, "extends")) {
            const auto found = selector.cases.find(base->text());
            if (found == selector.cases.end()) base->fail("there is no earlier case '" + base->text() + "'");
            // Overwrites the whole case, inherited parts included, so it must come before the
            // other entries are read. The case it names may also come from the base.
            chosen = *found->second;
        }
        // Ahead of the loop, because `keys` is checked against the length and may be written above
        // `frames`.
        readLength(chosen.timeline, entries);
        for (const YamlNode& entry : entries) {
            if (entry.key() == "keys") {
                readKeys(chosen.timeline, entry);
            } else if (entry.key() == "set") {
                // What is set here has no frame, hence the empty span.
                for (const YamlNode& actor : entry.entries()) readKey(chosen.timeline, {}, actor);
            } else if (entry.key() == "params") {
                for (const YamlNode& param : entry.entries()) setParam(chosen.params, param);
            } else if (entry.key() != "frames" && entry.key() != "end" && entry.key() != "extends") {
                entry.fail("a case has `extends`, `frames`, `end`, `set`, `keys` and `params`");
            }
        }
    }

    Pack& pack_;
    Symbol symbol_;
};

}  // namespace

Symbol parseSymbol(Pack& pack, const SymbolText& text) {
    // The text is a mapping whose first entry is the symbol; `at` throws if there is none. The
    // symbol's name comes from `text.name`, not from the key.
    const YamlNode node = YamlNode::parse(text.yaml, text.file, text.line).entries().at(0);
    const auto extends = node.find("extends");
    const Symbol* base = extends ? pack.resolve(extends->text(), extends->place()) : nullptr;
    return SymbolBuilder(pack, base, text.name, node).build(node.entries());
}

}  // namespace rt::art
