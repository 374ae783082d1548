/*
 * Turns an instance of a symbol into recorded drawing operations. A Painter first records the
 * symbol's content and its actors in depth order, and paintActor() goes down into child symbols
 * through paintSymbol(), which makes a new Painter for each unless a finished picture will do.
 * Emotes and bubbles are only collected on the way, with the spot they hang from, so
 * paintOverlays() has to come after all actors. The recorder carries the shared state: anchors,
 * muting, complaints and the bounds used for measuring.
 */
#include "runtime/art/Painter.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <utility>

#include "runtime/Error.h"
#include "runtime/art/Pack.h"

namespace rt::art {

namespace {

void paintWhole(Recorder& recorder, const Instance& instance, const Matrix& matrix) {
    Painter painter(recorder, instance, matrix);
    painter.paint({0, instance.symbol.actors.size()});
    painter.paintOverlays();
}

/// Neither mirrored nor turned, so that what is drawn there can be read.
Matrix upright(Point position, double scale) {
    constexpr double kSteps = 20;  // Coarse, so that a breathing speaker does not make it pulse.
    // Rounds to twentieths and never below one of them: 1.03 becomes 20.6 steps, then 21, then
    // 1.05. Rounding a result again leaves it as it is.
    scale = std::max(std::round(scale * kSteps), 1.0) / kSteps;
    return {scale, 0, 0, scale, position.x, position.y};
}

/// How far a stretch must move to lie between `low` and `high`.
double shiftInto(double start, double end, double low, double high) {
    // The low edge is looked at first. For limits 0 and 100, a stretch from 90 to 130 moves by
    // -30, one from -5 to 20 by 5, and one that already fits by 0.
    return start < low ? low - start : std::min(high - end, 0.0);
}

}  // namespace

Painter::Painter(Recorder& recorder, const Instance& instance, const Matrix& matrix)
    : recorder_(recorder), instance_(instance), matrix_(matrix), moment_(instance) {}

void Painter::paint(ActorRange actors) {
    if (actors.first == 0) paintContent();

    const auto paintShown = [&](std::size_t actor) {
        if (moment_.pose(actor).shown) paintLive(actor, [&] { paintActor(actor); });
    };
    const auto depth = [&](std::size_t actor) { return moment_.pose(actor).z; };
    const auto range = std::views::iota(actors.first, actors.end);
    // Lower z is recorded first and so lies underneath; equal z keeps the actors' own order. The
    // usual sorted case needs no list of indices. Depth is compared within this range alone, not
    // with actors outside it.
    if (std::ranges::is_sorted(range, {}, depth)) {
        std::ranges::for_each(range, paintShown);
        return;
    }

    std::vector<std::size_t> order(range.size());
    std::ranges::copy(range, order.begin());
    std::ranges::stable_sort(order, {}, depth);
    std::ranges::for_each(order, paintShown);
}

void Painter::paintContent() {
    const Symbol& symbol = instance_.symbol;
    const Scope& scope = instance_.scope;
    if (symbol.drawing)
        recorder_.addDrawing(symbol.drawing->resolve(symbol.pack->graphics(), scope), matrix_);
    if (symbol.text) paintText();
    if (const auto& area = symbol.area; !area.empty()) {
        recorder_.addArea({area[0](scope), area[1](scope), area[2](scope), area[3](scope)}, matrix_);
    }
    // Leaves the place in the recorder, where anchorsOf() finds it after the enclosing actor has
    // been recorded.
    if (symbol.anchor == Symbol::Anchor::Say) recorder_.anchors.say = matrix_;
    if (symbol.anchor == Symbol::Anchor::Emote) recorder_.anchors.emote = matrix_;
}

void Painter::paintText() {
    const Symbol& symbol = instance_.symbol;
    const TextBlock block = symbol.text->resolve(instance_.scope);
    const PlacedText placed = placeText(symbol.pack->graphics(), block);
    recorder_.addDrawing(placed.layout.drawing, matrix_ * placed.matrix);

    if (!recorder_.complaints) return;
    const std::string subject = symbol.place + ": '" + block.text + "' ";
    if (placed.overflows) recorder_.complaints->push_back(subject + "overflows its box");
    if (placed.layout.lacksGlyph)
        recorder_.complaints->push_back(subject + "has a character that the font lacks");
}

void Painter::paintActor(std::size_t actor) {
    const auto [symbol, time] = moment_.castOf(actor);
    if (!symbol) return;
    const Pose& pose = moment_.pose(actor);
    const Matrix matrix = matrix_ * pose.matrix();
    const bool wasMuted = recorder_.muted;
    // Or-ing means that a child cannot undo the muting of an actor above it. The old value comes
    // back afterwards, so siblings are not affected.
    recorder_.muted |= instance_.symbol.actors[actor].mute;
    const std::size_t firstOp = recorder_.size();
    recorder_.group({pose.alpha, pose.color, pose.crop, matrix}, [&, symbol = symbol, time = time] {
        paintSymbol(recorder_, *symbol, moment_.bindings(actor, *symbol), &instance_.scope, time, matrix);
    });
    recorder_.muted = wasMuted;
    if (recorder_.witness) recorder_.witness->actors.emplace_back(symbol, recorder_.boundsSince(firstOp));
}

void Painter::paintLive(std::size_t actor, const std::function<void()>& record) {
    const auto overlays = moment_.overlays(actor);
    if (overlays.empty() || recorder_.measuring()) return record();

    // Emptied first, so that whatever is set during the recording comes from this actor or from
    // something inside it.
    const Recorder::Anchors outerAnchors = std::exchange(recorder_.anchors, {});
    const std::size_t firstOp = recorder_.size();
    record();
    const Recorder::Anchors anchors = anchorsOf(actor, firstOp);
    for (const Moment::Overlay& overlay : overlays) {
        overlays_.push_back({overlay, overlay.key->words ? *anchors.say : *anchors.emote});
    }
    // Anchors found earlier win as a pair. If there were none, those of this actor stay in the
    // recorder and can serve an actor further out.
    if (outerAnchors.say || outerAnchors.emote) recorder_.anchors = outerAnchors;
}

Recorder::Anchors Painter::anchorsOf(std::size_t actor, std::size_t firstOp) const {
    const Matrix own = matrix_ * moment_.pose(actor).matrix();
    const Rect bounds = recorder_.boundsSince(firstOp);
    // Without an anchor of its own the actor gets the top centre of what it recorded, or its
    // origin if it recorded nothing. An emote falls back to the speech anchor first. The scale is
    // that of the whole instance, so the actor's own scaling does not count here.
    const Matrix top =
        upright(bounds.empty() ? own.map(Point{}) : Point{bounds.center().x, bounds.y}, matrix_.magnitude());
    const Matrix say = recorder_.anchors.say.value_or(top);
    return {say, recorder_.anchors.emote.value_or(say)};
}

void Painter::paintOverlays() {
    // Bubbles go over emotes.
    std::ranges::stable_sort(
        overlays_, {}, [](const PlacedOverlay& placed) { return placed.overlay.key->words.has_value(); });
    for (const PlacedOverlay& placed : overlays_) {
        const Symbol* symbol = resolve(placed.overlay.key->use, instance_.scope);
        if (!symbol) continue;
        // Muting silences bubbles, while emotes are still drawn.
        if (!placed.overlay.key->words) {
            const Matrix matrix = upright(placed.anchor.map(Point{}), placed.anchor.magnitude());
            paintSymbol(recorder_, *symbol, {}, &instance_.scope, placed.overlay.time, matrix);
        } else if (!recorder_.muted) {
            paintBubble(placed, *symbol);
        }
    }
}

void Painter::paintBubble(const PlacedOverlay& bubble, const Symbol& symbol) {
    const OverlayKey& key = *bubble.overlay.key;
    const Scope& scope = instance_.scope;
    std::vector<Binding> given = {{"text", {key.words->expand(scope)}}};
    if (given[0].now.text.empty()) return;

    const auto words = symbol.findActor("words");
    const Symbol* text = words ? symbol.timeline.tracks[*words].uses.at(0).symbol : nullptr;
    if (!text || !text->text) throw ArtError(symbol.describe() + " has no text 'words'");
    // The words are laid out once in advance, because the bubble's symbol takes their width and
    // height as parameters. Both are rounded up so that the text still fits.
    const TextLayout layout =
        placeText(symbol.pack->graphics(), text->text->resolve(scopeOf(symbol, given, &scope))).layout;
    given.push_back({"w", {formatNumber(std::ceil(layout.width))}});
    given.push_back({"h", {formatNumber(std::ceil(layout.height))}});

    const double scale = upright({}, matrix_.magnitude()).a;
    const Point speaker = bubble.anchor.map(Point{});
    Point foot{speaker.x + key.dx(scope) * scale, speaker.y + key.dy(scope) * scale};

    if (const auto& view = recorder_.view()) {
        constexpr double kMargin = 8;
        // How far a bubble may be dragged after a speaker who is out of view.
        constexpr double kOverhang = 120;
        // `foot` is where the bubble stands before it is pushed into view. A speaker further out
        // than the overhang gets no bubble.
        if (!view->grown(kOverhang * scale).contains(foot)) return;

        Recorder measurer(Recorder::Purpose::Measure);
        // Measures at the last frame rather than the current one, so the bubble's own animation
        // does not shift its placement. The measurer is a separate recorder, and nothing from it
        // reaches the output.
        paintSymbol(measurer, symbol, given, &scope, symbol.timeline.frames, upright(foot, scale));
        const Rect body = measurer.boundsSince(0).grown(kMargin);
        foot.x += shiftInto(body.x, body.right(), view->x, view->right());
        // Vertically the bubble is only pushed down from the top edge.
        foot.y += std::max(view->y - body.y, 0.0);
    }

    // The tail slides along the body towards the speaker, and slants for the rest of the way.
    constexpr double kCornerClearance = 12;
    constexpr double kMaxSlant = 24;
    // In the bubble's own units. With scale 1 and width 100 the reach is 38; if the foot ends up
    // 50 left of the speaker, offset is -50, shift -38 and slant 12. The tip then lies 12 left of
    // the speaker, which the slant covers. At offset -80 the slant would be 42 and is held at 24.
    const double offset = (foot.x - speaker.x) / scale;
    const double reach = std::max(layout.width / 2 - kCornerClearance, 0.0);
    const double shift = std::round(std::clamp(offset, -reach, reach));
    given.push_back({"shift", {formatNumber(shift)}});
    given.push_back({"slant", {formatNumber(std::round(std::clamp(shift - offset, -kMaxSlant, kMaxSlant)))}});
    const Point tip{foot.x - shift * scale, foot.y};
    const std::size_t firstOp = recorder_.size();
    paintSymbol(recorder_, symbol, given, &scope, bubble.overlay.time, upright(tip, scale));
    if (recorder_.witness) recorder_.witness->bubbles.push_back(recorder_.boundsSince(firstOp));
}

void paintSymbol(Recorder& recorder, const Symbol& symbol, std::vector<Binding> given, const Scope* outer,
                 int time, const Matrix& matrix) {
    // A finished picture does not paint its texts again, so when complaints are collected the
    // symbol is painted in full and its texts can report.
    if (symbol.picture && !recorder.complaints)
        return recorder.addPicture(pictureOf(symbol, given, outer), matrix);
    // The last frame itself still shows: with 10 frames, time 11 is the first to draw nothing.
    if (symbol.timeline.end == Timeline::End::Hide && time > symbol.timeline.frames) return;
    paintWhole(recorder, {symbol, scopeOf(symbol, std::move(given), outer), time}, matrix);
}

PicturePtr pictureOf(const Symbol& symbol, const std::vector<Binding>& given, const Scope* outer) {
    const Scope scope = scopeOf(symbol, timeless(given), outer);
    // The key holds what can make two pictures of this symbol differ: its own values, those it
    // takes from outside, and the stage. The line breaks keep "ab", "c" apart from "a", "bc".
    std::string key;
    for (const Binding& binding : scope.own) key += binding.now.text + '\n';
    for (const std::string& name : symbol.needsFromOutside) {
        if (const Value* value = scope.value(name)) key += value->text + '\n';
    }
    if (scope.stage) key += scope.stage->name();
    if (const auto made = symbol.pictures.find(key); made != symbol.pictures.end()) return made->second;

    const PictureSpec& spec = *symbol.picture;
    const Rect frame{0, 0, std::ceil(spec.size[0](scope)), std::ceil(spec.size[1](scope))};
    if (frame.empty() || std::max(frame.width, frame.height) > 4096) {
        throw ArtError(symbol.describe() + " has an impossible size");
    }
    Recorder recorder(Recorder::Purpose::Show, frame);
    // A picture is a still, always taken at time 1.
    paintWhole(recorder, {symbol, scope, 1}, {});
    const Picture::Finish finish{.grey = spec.grey(scope) != 0, .edge = spec.edge(scope)};
    // The right side is evaluated first, so a failure there leaves no empty entry in the cache.
    return symbol.pictures[key] = std::make_shared<Picture>(
               static_cast<int>(frame.width), static_cast<int>(frame.height), recorder.take(), finish);
}

}  // namespace rt::art
