/*
 * Turns the entries of one key into tweens, parameters, symbol uses, motions and overlays, and
 * files them in `tracks_` under the key's span. `read` goes over the entries three times: first
 * for the settings and uses that the rest depend on, then for motions, then for everything else.
 * Most lists stay sorted by first frame through `insert`, and names that are not reserved are
 * taken as parameters of the actor's symbol.
 */
#include "runtime/art/KeyParser.h"

#include <algorithm>

#include "runtime/art/Pack.h"

namespace rt::art {

namespace {

// How long an overlay lasts when its key names a single frame; see `lasting`.
constexpr int kBubbleFrames = 48;
constexpr int kEmoteFrames = 24;

const std::map<std::string_view, Channel> kChannels = {
    {"x", Channel::X},          {"y", Channel::Y},         {"sx", Channel::ScaleX},   {"sy", Channel::ScaleY},
    {"rot", Channel::Rotation}, {"skew", Channel::Skew},   {"alpha", Channel::Alpha}, {"tint", Channel::Tint},
    {"z", Channel::Z},          {"frame", Channel::Frame}, {"flip", Channel::Flip},   {"show", Channel::Show},
};
const NameSet kModifiers = {"ease", "arc", "power", "bubble"};
const NameSet kOverlays = {"say", "shout", "think", "emote"};
const NameSet kOthers = {"at", "scale", "use", "move"};

/// Keeps the order of first frames. What an actor is given at frame 0 replaces what its base gave.
template <class Key>
void insert(std::vector<Key>& keys, Key key) {
    // Within one list the last key given at frame 0 wins, including one given twice by the same
    // source.
    if (key.span.from == 0) std::erase_if(keys, [](const Key& old) { return old.span.from == 0; });
    // The upper bound puts a key after those that start on the same frame, so equal starts keep
    // the order in which they were read.
    const auto after =
        std::ranges::upper_bound(keys, key.span.from, {}, [](const Key& old) { return old.span.from; });
    keys.insert(after, std::move(key));
}

std::vector<Number> numberList(const YamlNode& entry) {
    std::vector<Number> values;
    for (const YamlNode& item : entry.items()) values.push_back(item.number());
    return values;
}

}  // namespace

// Names that the parser itself understands. A symbol parameter with one of these names could not
// be set from a key, because `readEntry` sends only unreserved names to `setParam`.
bool KeyParser::isReserved(std::string_view name) {
    return kChannels.contains(name) || kModifiers.contains(name) || kOverlays.contains(name) ||
           kOthers.contains(name);
}

void KeyParser::read(const std::vector<YamlNode>& entries) {
    const auto has = [&](std::string_view key) {
        return std::ranges::count(entries, key, &YamlNode::key) > 0;
    };
    // The default easing depends on what else the key holds, wherever it stands in the key. An
    // explicit `ease` below replaces it.
    ease_ = *findEase(has("move") || has("arc") || has("frame") ? "linear" : "inout");
    // Tweens copy the easing and the arc when they are made, and `accepts` looks at the uses, so
    // these are gathered first and the order of entries within a key does not matter.
    for (const YamlNode& entry : entries) {
        if (entry.key() == "arc") arc_ = entry.number();
        if (entry.key() == "power") power_ = entry.number();
        if (entry.key() == "bubble") bubbleOffset_ = entry.numbers(2);
        if (entry.key() == "use") use(entry);
        if (entry.key() == "ease") {
            const auto ease = findEase(entry.text());
            if (!ease) entry.fail("there is no easing '" + entry.text() + "'");
            ease_ = *ease;
        }
    }
    // Before the rest, so that the key's own parameters win over the motion's.
    for (const YamlNode& entry : entries) {
        if (entry.key() == "move") move(entry);
    }
    for (const YamlNode& entry : entries) readEntry(entry);
}

void KeyParser::readEntry(const YamlNode& entry) {
    const std::string& key = entry.key();
    if (const auto channel = kChannels.find(key); channel != kChannels.end()) {
        // Step easing reaches its value only at the end of a range, so a single value is pinned to
        // the first frame: `show` over frames 10 to 20 switches at 10. A list keeps the whole
        // range.
        const bool isSwitch = channel->second == Channel::Flip || channel->second == Channel::Show ||
                              channel->second == Channel::Z;
        const auto values = numberList(entry);
        if (values.size() > 1 && span_.to == span_.from)
            entry.fail("a list of values needs a range of frames");
        tween(channel->second, isSwitch && values.size() == 1 ? Span{span_.from, span_.from} : span_, values);
    } else if (key == "at") {
        const auto at = entry.numbers(2);
        tween(Channel::X, span_, {at[0]});
        tween(Channel::Y, span_, {at[1]});
    } else if (key == "scale") {
        const auto values = numberList(entry);
        if (values.size() > 1 && span_.to == span_.from)
            entry.fail("expected one number; there are `sx` and `sy`");
        tween(Channel::ScaleX, span_, values);
        tween(Channel::ScaleY, span_, values);
    } else if (kOverlays.contains(key)) {
        overlay(entry);
    } else if (!isReserved(key)) {
        setParam(entry);
    }
}

void KeyParser::tween(Channel channel, Span span, std::vector<Number> values) {
    const bool steps = channel == Channel::Flip || channel == Channel::Show || channel == Channel::Z;
    // An open end gives no length to ease over, so the value is simply set on the first frame.
    if (span.to == Span::kForever) span.to = span.from;
    // The arc bends only the vertical movement; the other channels get an empty number.
    insert(tracks_.channels[channel], Tween{span, std::move(values), steps ? *findEase("step") : ease_,
                                            channel == Channel::Y ? arc_ : Number{}});
}

// Replaces whatever `show` keys were there. For frames 10 to 20 the actor is switched on at 10 and
// off at 21, the first frame after the span; an open span has no switch-off.
void KeyParser::showDuring(Span span) {
    tracks_.channels.erase(Channel::Show);
    tween(Channel::Show, {}, {{0}});
    tween(Channel::Show, {span.from, span.from}, {{1}});
    if (span.to != Span::kForever) tween(Channel::Show, {span.to + 1, span.to + 1}, {{0}});
}

// A literal name is resolved now, while one with holes is kept as a pattern along with the pack to
// look it up in later. The key then points at `pack_`, which has to outlive it.
UseKey KeyParser::reference(const std::string& name, const YamlNode& at) const {
    Template pattern(name, at.place());
    if (pattern.isLiteral()) return {span_, pack_.resolve(name, at.place())};
    return {span_, nullptr, std::move(pattern), &pack_};
}

void KeyParser::use(const YamlNode& name) {
    insert(tracks_.uses, reference(name.text(), name));
}

void KeyParser::use(const Symbol& symbol) {
    insert(tracks_.uses, UseKey{span_, &symbol});
}

Span KeyParser::lasting(int length) const {
    // Frame 0 comes first, so even a range that starts there lasts for ever. Later a range is kept
    // as given, and a single frame gets `length` frames: a bubble at 10 runs from 10 to 57.
    if (span_.from == 0) return {0, Span::kForever};
    return span_.to > span_.from ? span_ : Span{span_.from, span_.from + length - 1};
}

void KeyParser::move(const YamlNode& entry) {
    for (const YamlNode& name : entry.items()) {
        const Symbol* motion = pack_.resolve("motion_" + name.text(), entry.place());
        // Only the motion's first actor counts, here and for the parameters below.
        if (!motion || motion->actors.empty()) entry.fail("a motion needs its actor `it`");
        const Span span = lasting(motion->timeline.frames);
        insert(tracks_.moves, MoveKey{span, motion, power_});

        for (const auto& [param, keys] : motion->timeline.tracks[0].params) {
            // Motions are shared between actors, so a parameter that this one does not take is
            // skipped, and so are all of them when no symbol is in use. `setParam` fails in the
            // first case and goes ahead in the second.
            if (accepts(param, false))
                insert(tracks_.params[param], ParamKey{span, keys[0].value, ease_, true});
        }
        // A motion that ends hidden leaves the actor off from the frame after its last. One that
        // lasts for ever has no such frame.
        if (motion->timeline.end == Timeline::End::Hide && span.to != Span::kForever) {
            tween(Channel::Show, {span.to + 1, span.to + 1}, {{0}});
        }
    }
}

void KeyParser::overlay(const YamlNode& entry) {
    OverlayKey key;
    if (entry.key() == "emote") {
        // "none" is looked up as it stands, while other names get the prefix: "happy" becomes
        // "emote_happy".
        key = {lasting(kEmoteFrames),
               reference(entry.text() == "none" ? "none" : "emote_" + entry.text(), entry)};
    } else {
        key = {lasting(kBubbleFrames), reference("bubble_" + entry.key(), entry),
               entry.pattern(),        bubbleOffset_[0],
               bubbleOffset_[1],       entry.key() != "think"};
    }
    // Does not go through `insert`, which would let a second overlay at frame 0 push out the
    // first.
    const auto after = std::ranges::upper_bound(tracks_.overlays, key.span.from, {},
                                                [](const auto& old) { return old.span.from; });
    tracks_.overlays.insert(after, std::move(key));
}

bool KeyParser::accepts(std::string_view param, bool ifUnknown) const {
    const auto takes = [&](const UseKey& use) {
        // A name with holes may turn into any symbol, so it is taken to accept every parameter.
        return use.name ? true : use.symbol && use.symbol->accepts(param);
    };
    // With no use among the actor's own or those read so far there is nothing to check against,
    // and the caller decides.
    if (own_.uses.empty() && tracks_.uses.empty()) return ifUnknown;
    return std::ranges::any_of(own_.uses, takes) || std::ranges::any_of(tracks_.uses, takes);
}

void KeyParser::setParam(const YamlNode& entry) {
    if (!accepts(entry.key(), true)) entry.fail("the actor has no such parameter");
    // As in `tween`, an open end shrinks to the first frame.
    const Span span{span_.from, span_.to == Span::kForever ? span_.from : span_.to};
    insert(tracks_.params[entry.key()], ParamKey{span, entry.pattern(), ease_});
}

}  // namespace rt::art
