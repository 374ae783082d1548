#pragma once

#include <array>
#include <optional>
#include <vector>

#include "runtime/art/Pose.h"
#include "runtime/art/Symbol.h"

namespace rt::art {

/// A symbol with its parameters, `time` frames into its life (counted from 1, and on past its end).
struct Instance {
    const Symbol& symbol;
    const Scope& scope;
    int time;
};

/// The scope of `symbol`: what it is given, over what its cases set, over its defaults.
Scope scopeOf(const Symbol& symbol, std::vector<Binding> given, const Scope* outer, int rewind = 0);
/// The same values without their history, for a named child, whose time is its own.
std::vector<Binding> timeless(std::vector<Binding> bindings);
/// The symbol that a key names; null for `none`.
const Symbol* resolve(const UseKey& use, const Scope& scope);

/// Everything about the actors of an instance: a pure function of symbol, parameters and time.
class Moment {
public:
    struct Cast {
        const Symbol* symbol;
        int time;
    };
    struct Overlay {
        const OverlayKey* key;
        int time;
    };

    explicit Moment(const Instance& instance);

    const Pose& pose(std::size_t actor) const { return poses_[actor]; }
    /// What the actor shows, and how far into its own animation that is.
    Cast castOf(std::size_t actor) const;
    std::vector<Binding> bindings(std::size_t actor, const Symbol& used) const;
    std::vector<Overlay> overlays(std::size_t actor) const;

private:
    /// The symbol's own timeline, or that of a chosen case.
    struct Layer {
        const Timeline* timeline;
        int frame;
        int clock;  ///< The frame, running on where the timeline has stopped at its end.
        std::optional<int> caseAge;

        const Tracks* tracksOf(std::size_t actor) const {
            return actor < timeline->tracks.size() ? &timeline->tracks[actor] : nullptr;
        }
    };

    struct Channels {
        std::array<double, static_cast<std::size_t>(Channel::Count)> values{};

        double& operator[](Channel channel) { return values[static_cast<std::size_t>(channel)]; }
    };

    static std::vector<Layer> layersOf(const Instance& instance);
    /// `lift`, when given, gathers how far the motions alone move the actor down.
    static Channels channelsOf(std::size_t actor, const std::vector<Layer>& layers, const Scope& scope,
                               double* lift = nullptr);
    static void addMotions(Channels& channels, std::size_t actor, const std::vector<Layer>& layers,
                           const Scope& scope, double* lift);
    static void addMotion(Channels& channels, const MoveKey& move, const Layer& layer, const Scope& scope,
                          double* lift);
    /// How far the blend from the previous cases has got; 1 when there is none.
    double blendProgress() const;
    /// How far its motions raise the actor, in its own units.
    double altitudeOf(std::size_t actor) const;
    Pose poseOf(const Actor& actor, Channels channels) const;
    void attach(std::size_t actor, std::vector<bool>& attached);
    std::optional<Binding> bindingOf(const std::string& name, const std::vector<ParamKey>& keys,
                                     const Layer& layer, const Symbol& used) const;

    Instance instance_;
    std::vector<Layer> layers_;
    std::vector<Pose> poses_;
    std::vector<double> lifts_;  ///< By actor: what the motions add to its y; empty when they add nothing.
};

}  // namespace rt::art
