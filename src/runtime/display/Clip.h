#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/Container.h"

namespace rt {

class Playheads;

namespace art {
class Moment;
struct Instance;
struct Mark;
struct Symbol;
class Scope;
struct Binding;
}  // namespace art

/// A live instance of a symbol: a container with a playhead. It starts on frame 1, playing, and its playhead
/// moves whether or not it is shown or on the tree.
///
/// A class binds its named children as it is built:
///
///     class HintPop : public rt::Clip {
///         HintPop() : Clip("HintPop") {}
///         rt::Ref<rt::Clip> _closeBtn = child("_dialogMC._closeBtn");
///         rt::Ref<rt::TextField> _hintText = child<rt::TextField>("_dialogMC._hintText");
///     };
class Clip : public Container {
public:
    /// An empty clip of one frame.
    Clip();
    /// Throws `ArtError` when the library has no such symbol.
    explicit Clip(std::string_view symbol);
    /// For the clip that places this one.
    Clip(const art::Symbol& symbol, std::vector<art::Binding> given, std::shared_ptr<const art::Scope> outer);
    ~Clip() override;

    const std::string& symbolName() const;
    const art::Symbol& symbol() const { return symbol_; }
    /// Whether the clip's symbol is that one or extends it.
    bool isInstanceOf(std::string_view symbol) const;

    /// The child that the art placed under that name, wherever it is now. A path goes through nested clips:
    /// "_dialogMC._closeBtn". Throws `ArtError` when it is missing or of another type.
    template <class T = Clip>
    Ref<T> child(std::string_view path) const {
        if (auto found = findChild<T>(path)) return found;
        failOnChild(path);
    }
    /// Null instead of an error.
    template <class T = Clip>
    Ref<T> findChild(std::string_view path) const {
        return std::dynamic_pointer_cast<T>(findPlaced(path));
    }
    /// For a placed child that has a class of its own: builds a `T` and puts it in the place of the plain
    /// clip, with its name, depth and keys.
    template <class T, class... Args>
    Ref<T> adopt(std::string_view path, Args&&... args) {
        auto replacement = make<T>(std::forward<Args>(args)...);
        replacePlaced(path, replacement);
        return replacement;
    }

    int currentFrame() const { return frame_; }
    int totalFrames() const;
    bool isOnLastFrame() const { return frame_ == totalFrames(); }
    /// The label of the very frame that the clip stands on; empty on a frame without one.
    const std::string& currentLabel() const;
    /// Throws `ArtError` when there is no such label.
    int frameOf(std::string_view label) const;

    bool isPlaying() const { return playing_; }
    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    /// A jump sets frame and play state, drops the clip's pending script, and runs the target frame's script
    /// at once, also when already on it. Frames are clamped to the timeline.
    void gotoAndPlay(int frame) { jump(frame, true); }
    void gotoAndStop(int frame) { jump(frame, false); }
    void gotoAndPlay(std::string_view label) { jump(frameOf(label), true); }
    void gotoAndStop(std::string_view label) { jump(frameOf(label), false); }

    /// Runs on every entry into the frame, after the art's own marks. Replaces the frame's earlier script.
    void addFrameScript(int frame, std::function<void()> script);

    /// Sets one of the symbol's parameters. Throws `ArtError` when it has no such parameter.
    void setParam(std::string_view name, std::string value);

    void recordContent(Recorder& recorder, const Matrix& matrix) const override;
    /// As the clip will look on that frame of its timeline, with its placed children as they stand.
    void recordOnFrame(Recorder& recorder, const Matrix& matrix, int frame) const;

private:
    friend class Playheads;
    class Layer;

    /// A named child and the actor of the symbol that places it.
    struct Placed {
        std::size_t actor;
        Ref<DisplayObject> object;
    };

    art::Instance instance() const;
    void buildChildren();
    Ref<DisplayObject> buildChild(const art::Moment& moment, std::size_t actor) const;
    void driveChildren(bool scopeChanged);
    void refreshScope();
    Ref<DisplayObject> findPlaced(std::string_view path) const;
    void replacePlaced(std::string_view path, const Ref<DisplayObject>& replacement);
    [[noreturn]] void failOnChild(std::string_view path) const;

    void advance();
    void jump(int frame, bool playing);
    void enter(int frame);
    void runScript();
    void runMark(const art::Mark& mark);

    const art::Symbol& symbol_;
    std::vector<art::Binding> given_;  ///< Parameters set by the clip that places this one.
    std::vector<art::Binding> paramsByCode_;
    std::shared_ptr<const art::Scope> outer_;
    std::shared_ptr<art::Scope> scope_;
    std::vector<Placed> placed_;
    std::map<int, std::function<void()>> scripts_;
    std::shared_ptr<Playheads> playheads_;
    std::size_t playheadSlot_ = 0;
    int frame_ = 1;
    int scriptDepth_ = 0;
    bool playing_ = true;
    bool scriptPending_ = true;
};

}  // namespace rt
