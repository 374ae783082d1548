/*
 * Works out what each actor of a symbol looks like and shows at one point in time. `scopeOf` first
 * settles the parameters; the `Moment` constructor then picks the timelines in force as layers,
 * reads each actor's channels from them, adds motions, blends with the previous case and turns the
 * result into poses. The remaining queries (`castOf`, `bindings`, `overlays`) read the same
 * layers, and some of them the finished poses. Later layers win over earlier ones throughout, and
 * times count from 1 while ages count from 0.
 */
#include "runtime/art/Moment.h"

#include <algorithm>
#include <cmath>

#include "runtime/Error.h"
#include "runtime/art/Pack.h"

namespace rt::art {

namespace {

// The outermost scope has depth 0, so a scope at depth 48 still works and the next one throws.
// This is what ends the recursion of a symbol or motion that uses itself.
constexpr int kMaxDepth = 48;

const Value& selectedValue(const Symbol& symbol, const Selector& selector, const Scope& scope) {
    if (const Value* value = scope.value(selector.param)) return *value;
    throw ArtError(symbol.describe() + " has cases for '" + selector.param + "', which is no parameter here");
}

// An unknown value falls back to the case named "default"; only without one does it throw, listing
// the cases there are.
const Case& chosenCase(const Symbol& symbol, const Selector& selector, const Value& value) {
    auto found = selector.cases.find(value.text);
    if (found == selector.cases.end()) found = selector.cases.find("default");
    if (found != selector.cases.end()) return *found->second;

    std::string known;
    for (const auto& [name, unused] : selector.cases) known += " " + name;
    throw ArtError(symbol.describe() + " has no " + selector.param + " '" + value.text +
                   "'; it has:" + known);
}

/// "{name}" hands a parameter on with its history.
Binding evaluate(const std::string& name, const Template& value, const Scope& scope) {
    const std::string* passed = value.passedName();
    const Binding* source = passed ? scope.find(*passed) : nullptr;
    if (source) return {name, source->now, source->before};
    return {name, value.value(scope)};
}

/// The key in force at a frame, and since when.
struct KeyInForce {
    const ParamKey* key = nullptr;
    int since = 0;
};

// Relies on keys sorted by their first frame. A temporary key that has ended gives way to the key
// before it, dated from the frame after its end: with a lasting key at 1 and a temporary one over
// 5 to 8, frame 6 gives the second since 5, and frame 10 the first since 9. A null key with
// `since` 0 means that nothing has been keyed yet; a null key with a later `since` means that a
// temporary key ended with nothing under it.
KeyInForce keyAt(const std::vector<ParamKey>& keys, int frame) {
    KeyInForce found;
    for (const ParamKey& key : keys) {
        if (key.span.from > frame) break;
        if (key.isTemporary && key.span.to < frame) {
            found.since = key.span.to + 1;
        } else {
            found = {&key, key.span.from};
        }
    }
    return found;
}

// Converting a double beyond the range of int is undefined, so the number is clamped first.
int toFrame(double number) {
    return static_cast<int>(std::clamp(number, -1e6, 1e6));
}

}  // namespace

Scope scopeOf(const Symbol& symbol, std::vector<Binding> given, const Scope* outer, int rewind) {
    Scope scope{.outer = outer, .rewind = rewind};
    scope.depth = outer ? outer->depth + 1 : 0;
    if (scope.depth > kMaxDepth) throw ArtError(symbol.describe() + " contains itself");
    // A symbol from the common art takes over the stage of whatever uses it, so that names
    // resolved inside it still know that stage.
    scope.stage = symbol.pack && symbol.pack->isStage() ? symbol.pack : outer ? outer->stage : nullptr;

    scope.own.reserve(given.size() + symbol.params.size());
    for (Binding& binding : given) scope.set(std::move(binding));
    scope.given = scope.own.size();
    // What was given stays first, and nothing below replaces it.
    const auto isGiven = [&](const std::string& name) {
        const auto givenEnd = scope.own.begin() + static_cast<std::ptrdiff_t>(scope.given);
        return std::ranges::find(scope.own.begin(), givenEnd, name, &Binding::name) != givenEnd;
    };
    // Each default is evaluated against the scope as filled so far, so it can refer to what was
    // given and to parameters declared before it.
    for (const Param& param : symbol.params) {
        if (!isGiven(param.name)) scope.own.push_back(evaluate(param.name, param.value, scope));
    }
    for (const Selector& selector : symbol.selectors) {
        // This is a copy because the loop below changes the scope that the reference points into.
        // Selectors run in order, so one may depend on a parameter that an earlier one's case has
        // set. What a case sets takes the age of the value that chose the case.
        const Value value = selectedValue(symbol, selector, scope);
        for (const Param& param : chosenCase(symbol, selector, value).params) {
            if (!isGiven(param.name)) scope.set({param.name, {param.value.expand(scope), value.age}});
        }
    }
    return scope;
}

std::vector<Binding> timeless(std::vector<Binding> bindings) {
    for (Binding& binding : bindings) {
        binding.now.age.reset();
        binding.before.reset();
    }
    return bindings;
}

// A key holds either a name, expanded and looked up anew on each call, or a fixed symbol.
const Symbol* resolve(const UseKey& use, const Scope& scope) {
    return use.name ? use.pack->resolve(use.name->expand(scope), use.name->place(), scope.stage) : use.symbol;
}

// Keeps references to the symbol and the scope, so both must outlive the `Moment`. The layers must
// be ready before `blendProgress` reads them.
Moment::Moment(const Instance& instance) : instance_(instance), layers_(layersOf(instance)) {
    const Symbol& symbol = instance.symbol;
    const double progress = blendProgress();
    Scope earlierScope;
    std::vector<Layer> earlierLayers;
    if (progress < 1) {
        const auto& own = instance.scope.own;
        const auto givenEnd =
            own.begin() + static_cast<std::ptrdiff_t>(std::min(instance.scope.given, own.size()));
        // Only the given values are carried over; defaults and case values are worked out again,
        // since they may have differed before the change.
        std::vector<Binding> given(own.begin(), givenEnd);
        // What was not given before its key had its default.
        std::erase_if(given, [&](const Binding& b) {
            return !b.before && b.now.age && *b.now.age < symbol.blend && symbol.declares(b.name);
        });
        earlierScope = scopeOf(symbol, std::move(given), instance.scope.outer, symbol.blend);
        earlierLayers = layersOf({symbol, earlierScope, instance.time});
    }

    poses_.reserve(symbol.actors.size());
    for (std::size_t i = 0; i < symbol.actors.size(); ++i) {
        double lift = 0;
        Channels channels = channelsOf(i, layers_, instance.scope, &lift);
        // `lifts_` stays empty until some actor has a lift, which `altitudeOf` relies on.
        if (lift != 0) {
            lifts_.resize(symbol.actors.size());
            lifts_[i] = lift;
        }
        if (progress < 1) {
            Channels earlier = channelsOf(i, earlierLayers, earlierScope);
            using enum Channel;
            // Only these channels blend. Flip, Show, Z and Frame take their new value at once, as
            // there is nothing useful between two of their values.
            for (const Channel channel : {X, Y, ScaleX, ScaleY, Rotation, Skew, Alpha, Tint}) {
                channels[channel] = std::lerp(earlier[channel], channels[channel], progress);
            }
        }
        poses_.push_back(poseOf(symbol.actors[i], channels));
    }
    // Needs all poses finished, since a parent may stand after its child in the list.
    std::vector<bool> attached(poses_.size());
    for (std::size_t i = 0; i < poses_.size(); ++i) attach(i, attached);
}

// The symbol's own timeline comes first, then one chosen case for each selector, in order. A case
// whose value has an age runs from the moment it was chosen, so age 0 is its frame 1; without an
// age it runs on the instance's time.
std::vector<Moment::Layer> Moment::layersOf(const Instance& instance) {
    std::vector<Layer> layers;
    const auto add = [&](const Timeline& timeline, std::optional<int> caseAge) {
        const int time = caseAge ? *caseAge + 1 : instance.time;
        const int frame = timeline.frameAt(time);
        // A looping timeline's clock starts over with each round, and so do the ages measured by
        // it. Otherwise the clock keeps counting: at time 25, a timeline of 10 frames that does
        // not loop has clock 25.
        const bool runsOn = timeline.end != Timeline::End::Loop || timeline.frames == 1;
        layers.push_back({&timeline, frame, runsOn ? std::max(time, 1) : frame, caseAge});
    };
    add(instance.symbol.timeline, std::nullopt);
    for (const Selector& selector : instance.symbol.selectors) {
        const Value& value = selectedValue(instance.symbol, selector, instance.scope);
        add(chosenCase(instance.symbol, selector, value).timeline, value.age);
    }
    return layers;
}

// The youngest case decides. The share is eased to start fast and end slowly: with a blend of 3,
// age 0 gives 0.25 and so 0.4375, age 2 gives 0.75 and so 0.9375, and age 3 gives 1.
double Moment::blendProgress() const {
    const int blend = instance_.symbol.blend;
    int youngest = blend;
    for (const Layer& layer : layers_) youngest = std::min(youngest, layer.caseAge.value_or(blend));
    // A key on the very first frame has nothing to blend from.
    if (youngest >= blend || youngest + 1 >= instance_.time) return 1;
    const double share = (youngest + 1.0) / (blend + 1);
    return share * (2 - share);
}

Moment::Channels Moment::channelsOf(std::size_t actor, const std::vector<Layer>& layers, const Scope& scope,
                                    double* lift) {
    using enum Channel;
    Channels channels;
    // Scales, alpha and visibility are factors and start at 1; all other channels start at 0.
    channels[ScaleX] = channels[ScaleY] = channels[Alpha] = channels[Show] = 1;
    for (const Layer& layer : layers) {
        const Tracks* tracks = layer.tracksOf(actor);
        if (!tracks) continue;
        for (const auto& [channel, tweens] : tracks->channels) {
            channels[channel] = valueAt(tweens, layer.frame, channels[channel], scope);
        }
    }
    // Motions come after the channels of all layers, so that they add to the final values and see
    // the final flip.
    addMotions(channels, actor, layers, scope, lift);
    return channels;
}

void Moment::addMotions(Channels& channels, std::size_t actor, const std::vector<Layer>& layers,
                        const Scope& scope, double* lift) {
    for (const Layer& layer : layers) {
        const Tracks* tracks = layer.tracksOf(actor);
        if (!tracks) continue;
        for (const MoveKey& move : tracks->moves) {
            if (move.span.contains(layer.frame)) addMotion(channels, move, layer, scope, lift);
        }
    }
}

void Moment::addMotion(Channels& channels, const MoveKey& move, const Layer& layer, const Scope& scope,
                       double* lift) {
    const Timeline& timeline = move.motion->timeline;
    // The key's first frame is frame 1 of the motion: with a key from 5, clock 8 gives 4. An
    // actor's own entry, at frame 0, counts as starting at 1.
    int time = layer.clock - std::max(move.span.from, 1) + 1;
    // A motion that does not loop is stretched or squeezed to fill a key that ends: halfway
    // through the key, a motion of 11 frames is at 1 + 5 = 6.
    if (timeline.end != Timeline::End::Loop && move.span.to != Span::kForever) {
        time = 1 + static_cast<int>(std::lround(move.span.progress(layer.frame) * (timeline.frames - 1)));
    }
    // The motion is given no parameters but has the actor's scope as its outer one. Only its first
    // actor is read, together with any motions that this actor has itself.
    const Scope motionScope = scopeOf(*move.motion, {}, &scope);
    Channels motion = channelsOf(0, layersOf({*move.motion, motionScope, time}), motionScope);

    using enum Channel;
    const double power = move.power(scope);
    // In a flipped actor, sideways movement, rotation and skew are mirrored too.
    const double mirror = channels[Flip] != 0 ? -1 : 1;
    for (const Channel channel : {X, Rotation, Skew}) channels[channel] += motion[channel] * power * mirror;
    for (const Channel channel : {Y, Tint}) channels[channel] += motion[channel] * power;
    if (lift) *lift += motion[Y] * power;
    // Power scales the distance from 1: a scale of 1.2 at power 0.5 gives 1.1. Alpha and Show
    // below ignore power.
    for (const Channel channel : {ScaleX, ScaleY}) channels[channel] *= 1 + (motion[channel] - 1) * power;
    for (const Channel channel : {Alpha, Show}) channels[channel] *= motion[channel];
}

// Y grows downwards, so the sign turns: a lift of -30 at a vertical scale of 0.5 is an altitude of
// 60. A scale of 0 gives 0 instead of a division by zero.
double Moment::altitudeOf(std::size_t actor) const {
    const double scale = poses_[actor].transform.scaleY;
    return scale == 0 || lifts_.empty() ? 0 : -lifts_[actor] / scale;
}

Pose Moment::poseOf(const Actor& actor, Channels channels) const {
    using enum Channel;
    const Scope& scope = instance_.scope;
    Pose pose;
    pose.transform = {
        channels[X],      channels[Y],        channels[Flip] != 0 ? -channels[ScaleX] : channels[ScaleX],
        channels[ScaleY], channels[Rotation], channels[Skew]};
    pose.alpha = channels[Alpha];
    pose.shown = channels[Show] != 0;
    pose.z = channels[Z];
    pose.heldFrame = toFrame(std::round(channels[Frame]));
    // The colour is expanded and parsed only for an actor that is tinted at this moment.
    if (channels[Tint] != 0) {
        const auto& color = actor.tintColor;
        pose.color = ColorTransform::tint(color ? parseColor(color->expand(scope), color->place()) : 0,
                                          channels[Tint]);
    }
    if (!actor.pivot.empty()) pose.transform.pivot = {actor.pivot[0](scope), actor.pivot[1](scope)};
    if (actor.crop.empty()) return pose;

    const auto& crop = actor.crop;
    pose.crop = {{crop[0](scope), crop[1](scope), crop[2](scope), crop[3](scope)},
                 crop.size() > 4 ? crop[4](scope) : 0};
    if (!actor.fit.empty() && !pose.crop->rect.empty()) {
        // The crop is trimmed to the shape of the box, and its middle becomes the pivot.
        const Point box{actor.fit[0](scope), actor.fit[1](scope)};
        const Point middle = pose.crop->rect.center();
        // The larger ratio makes the crop cover the box: a box of 100 by 100 over a crop of 200 by
        // 50 gives scale 2 and a trimmed crop of 50 by 50. The lower bound keeps the divisions
        // below from hitting zero.
        const double scale = std::max({box.x / pose.crop->rect.width, box.y / pose.crop->rect.height, 1e-6});
        pose.crop->rect = {middle.x - box.x / scale / 2, middle.y - box.y / scale / 2, box.x / scale,
                           box.y / scale};
        // The radius is divided because the scale multiplies it again, which leaves it at its
        // given size in the box. The pivot set below replaces the actor's own.
        pose.crop->radius /= scale;
        pose.transform.pivot = middle;
        pose.transform.x -= middle.x;
        pose.transform.y -= middle.y;
        pose.transform.scaleX *= scale;
        pose.transform.scaleY *= scale;
    }
    return pose;
}

// The parent is attached first, so its alpha and visibility already include those of its
// ancestors: alphas of 0.5, 0.5 and 1 down a chain give the last one 0.25. The flag keeps an actor
// from being multiplied twice, and being set before the recursion it also ends a circle of
// parents.
void Moment::attach(std::size_t actor, std::vector<bool>& attached) {
    const auto parent = instance_.symbol.actors[actor].parent;
    if (!parent || attached[actor]) return;
    attached[actor] = true;
    attach(*parent, attached);

    const Pose& above = poses_[*parent];
    Pose& pose = poses_[actor];
    pose.carrier = above.matrix();
    pose.alpha *= above.alpha;
    pose.shown &= above.shown;
}

Moment::Cast Moment::castOf(std::size_t actor) const {
    const Scope& scope = instance_.scope;
    const UseKey* use = nullptr;
    // Starts at the age of the instance itself; each restart below can only make it younger. A key
    // at frame 5 with the clock at 9 gives age 4.
    int age = instance_.time - 1;
    for (const Layer& layer : layers_) {
        const Tracks* tracks = layer.tracksOf(actor);
        if (!tracks) continue;
        // An actor starts over when it is keyed in or given something else to show.
        const auto restartAt = [&](int frame) {
            // A key at frame 0 is as old as its case, and in the symbol's own timeline it changes
            // nothing.
            age = std::min(age, frame > 0 ? layer.clock - frame : layer.caseAge.value_or(age));
        };
        for (const UseKey& key : tracks->uses) {
            if (key.span.from > layer.frame) break;
            use = &key;
            restartAt(key.span.from);
        }
        if (const auto show = tracks->channels.find(Channel::Show); show != tracks->channels.end()) {
            for (const Tween& key : show->second) {
                if (key.span.from <= layer.frame) restartAt(key.span.from);
            }
        }
    }
    if (!use) return {nullptr, 1};
    std::optional<Value> name;  // Filled once where that fails as reading its age would.
    if (use->name && use->name->fillsNamesOnly()) name = use->name->value(scope);
    // A name built from a parameter also starts the actor over when that parameter changes.
    if (use->name) age = std::min(age, (name ? name->age : use->name->age(scope)).value_or(age));

    const Actor& fixed = instance_.symbol.actors[actor];
    int time = toFrame(fixed.from(scope) + age * fixed.speed(scope));
    if (!fixed.loop.empty()) {
        const int first = toFrame(fixed.loop[0](scope));
        // Time 1 falls on the first frame of the loop: for a loop from 3 to 6, times 1, 4 and 5
        // give 3, 6 and 3. The `max` avoids a remainder by zero when the loop ends before it
        // starts.
        time = first + (time - 1) % std::max(toFrame(fixed.loop[1](scope)) - first + 1, 1);
    }
    const Symbol* symbol =
        name ? use->pack->resolve(name->text, use->name->place(), scope.stage) : resolve(*use, scope);
    // A held frame above 0 overrides the running time, while 0 leaves the animation running.
    return {symbol, poses_[actor].heldFrame > 0 ? poses_[actor].heldFrame : time};
}

std::optional<Binding> Moment::bindingOf(const std::string& name, const std::vector<ParamKey>& keys,
                                         const Layer& layer, const Symbol& used) const {
    const Scope& scope = instance_.scope;
    const auto ageOf = [&](int since) {
        return since > 0 ? std::optional(layer.clock - since) : layer.caseAge;
    };
    const auto bindingAt = [&](KeyInForce inForce) -> std::optional<Binding> {
        if (inForce.key) return evaluate(name, inForce.key->value, scope);
        const auto param = std::ranges::find(used.params, name, &Param::name);
        // Once a temporary key has ended with none before it, the parameter goes back to its
        // default in `used`. A default that is not literal is left out, so that `used` works it
        // out in its own scope.
        if (param == used.params.end() || !param->value.isLiteral()) return std::nullopt;
        return evaluate(name, param->value, scope);
    };

    const KeyInForce now = keyAt(keys, layer.frame);
    if (!now.key && now.since == 0) return std::nullopt;
    auto binding = bindingAt(now);
    if (!binding) return std::nullopt;
    // The younger age wins, so a value passed on from outside counts as new when either the key or
    // the value itself has just changed.
    if (const auto age = ageOf(now.since); age && *age < binding->now.age.value_or(Span::kForever))
        binding->now.age = age;
    if (now.since == 0) return binding;

    // The frame just before the change shows what was in force then, including a temporary key
    // that has just ended. A default counts as no previous value in `before`, yet the easing below
    // may start from it.
    const KeyInForce earlier = keyAt(keys, now.since - 1);
    const auto before = bindingAt(earlier);
    binding->before =
        earlier.key ? std::optional(Value{before->now.text, ageOf(earlier.since)}) : std::nullopt;
    // A lasting key eases from the earlier number over its span, so 10 to 20 with an eased share
    // of 0.25 gives 12.5. On the last frame its own text stands unchanged. Temporary keys and
    // values that begin with a letter switch at once.
    if (before && now.key && !now.key->isTemporary && now.key->span.to > layer.frame) {
        const auto from = parseNumber(before->now.text);
        const auto to = parseNumber(binding->now.text);
        const bool areNumbers = from && to && !std::isalpha(static_cast<unsigned char>(binding->now.text[0]));
        if (areNumbers) {
            binding->now.text =
                formatNumber(std::lerp(*from, *to, now.key->ease(now.key->span.progress(layer.frame))));
        }
    }
    return binding;
}

std::vector<Binding> Moment::bindings(std::size_t actor, const Symbol& used) const {
    Scope given;
    for (const Layer& layer : layers_) {
        const Tracks* tracks = layer.tracksOf(actor);
        if (!tracks) continue;
        for (const auto& [name, keys] : tracks->params) {
            if (auto binding = bindingOf(name, keys, layer, used)) given.set(std::move(*binding));
        }
    }
    // Comes after the keyed parameters, so speech replaces a keyed `talking`. Its age is one less
    // than the overlay's time, which counts from 1.
    for (const Overlay& overlay : overlays(actor)) {
        if (overlay.key->movesLips && used.accepts("talking"))
            given.set({"talking", {"yes", overlay.time - 1}});
    }
    if (const double altitude = altitudeOf(actor); altitude != 0 && used.declares("altitude"))
        given.set({"altitude", {formatNumber(altitude)}});
    return std::move(given.own);
}

std::vector<Moment::Overlay> Moment::overlays(std::size_t actor) const {
    std::vector<Overlay> found;
    for (const Layer& layer : layers_) {
        const Tracks* tracks = layer.tracksOf(actor);
        if (!tracks) continue;
        for (const OverlayKey& key : tracks->overlays) {
            if (!key.span.contains(layer.frame)) continue;
            // A new bubble ends the one before, and so does a new emote.
            std::erase_if(found, [&](const Overlay& old) {
                return old.key->words.has_value() == key.words.has_value();
            });
            found.push_back({&key, layer.clock - std::max(key.span.from, 1) + 1});
        }
    }
    return found;
}

}  // namespace rt::art
