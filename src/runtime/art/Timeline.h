#pragma once

#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/art/Ease.h"
#include "runtime/art/Template.h"

namespace rt::art {

struct Symbol;

/// Frames, both ends included. What an actor is given before any key stands at frame 0.
struct Span {
    static constexpr int kForever = std::numeric_limits<int>::max();

    int from = 0;
    int to = 0;

    bool contains(int frame) const { return frame >= from && frame <= to; }
    /// How far through the span the frame is, from 0 to 1.
    double progress(int frame) const { return frame >= to ? 1 : 1.0 * (frame - from) / (to - from); }
};

enum class Channel { X, Y, ScaleX, ScaleY, Rotation, Skew, Alpha, Tint, Z, Frame, Flip, Show, Count };

/// A move of one channel: from what it was to the one value, or through several.
struct Tween {
    Span span;
    std::vector<Number> values;
    Ease ease = nullptr;
    Number arc = {};
};

struct ParamKey {
    Span span;
    Template value;
    Ease ease = nullptr;
    bool isTemporary = false;  ///< Set by a motion; the earlier value comes back after the span.
};

/// What an actor shows from a frame on.
struct UseKey {
    Span span;
    const Symbol* symbol = nullptr;     ///< Null for `none`, and when `name` decides.
    std::optional<Template> name = {};  ///< A name made from parameters.
    Pack* pack = nullptr;               ///< Where that name was written.
};

struct MoveKey {
    Span span;
    const Symbol* motion = nullptr;
    Number power = {1};
};

/// A bubble or an emote.
struct OverlayKey {
    Span span;
    UseKey use;
    std::optional<Template> words = {};  ///< Only bubbles have them.
    Number dx = {}, dy = {};
    bool movesLips = false;
};

/// All that a timeline does to one actor. Every list is in the order of first frames.
struct Tracks {
    std::map<Channel, std::vector<Tween>> channels;
    std::map<std::string, std::vector<ParamKey>> params;
    std::vector<UseKey> uses;
    std::vector<MoveKey> moves;
    std::vector<OverlayKey> overlays;
};

struct Timeline {
    enum class End { Loop, Stop, Hide };

    int frames = 1;
    End end = End::Loop;
    int loopTo = 1;
    bool loopsOnPurpose = false;  ///< The art wrote `end: loop` or a frame: something else stops it.
    std::vector<Tracks> tracks;   ///< By actor; it may be shorter than the cast.

    /// The frame shown after playing for `time` frames, counted from 1.
    int frameAt(int time) const;
};

/// The channel's value at `frame`, given what it is without these tweens.
double valueAt(const std::vector<Tween>& tweens, int frame, double value, const Scope& scope);

}  // namespace rt::art
