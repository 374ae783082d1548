/*
 * Runs a live symbol: it builds children from the symbol's actors, poses them as the playhead
 * moves, and runs the marks and scripts of the frames. Named actors become real children, while
 * each run of unnamed ones between them is painted by a `Layer`. Frame changes go through `enter`
 * and parameter changes through `refreshScope`, and both end in `driveChildren`, which passes them
 * down to nested clips. `advance` only marks the new frame's script as pending, whereas `jump`
 * runs it at once.
 */
#include "runtime/display/Clip.h"

#include <algorithm>

#include "runtime/Error.h"
#include "runtime/Player.h"
#include "runtime/art/Library.h"
#include "runtime/art/Painter.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Playheads.h"
#include "runtime/display/TextField.h"

namespace rt {

namespace {

// Clips keep a reference to their symbol, so the empty one has to be static to outlive them.
const art::Symbol& emptySymbol() {
    static const art::Symbol empty;
    return empty;
}

}  // namespace

/// A run of the symbol's unnamed actors, which gives them one depth among the named and the added children.
class Clip::Layer : public DisplayObject {
public:
    Layer(const Clip& owner, art::ActorRange actors) : owner(&owner), actors(actors) {}

    void recordContent(Recorder& recorder, const Matrix& matrix) const override {
        // The actors are indexes into the owner's symbol, so a layer moved to another parent draws
        // nothing. The comparison comes before any use of `owner`.
        if (parent() == owner) art::Painter(recorder, owner->instance(), matrix).paint(actors);
    }

    const Clip* owner;
    art::ActorRange actors;
};

Clip::Clip() : Clip(emptySymbol(), {}, nullptr) {}

Clip::Clip(std::string_view symbol) : Clip(player().library().symbol(symbol), {}, nullptr) {}

// `scope_` is built from `given_` and `outer_`, so those two must stay declared before it in the
// class.
Clip::Clip(const art::Symbol& symbol, std::vector<art::Binding> given,
           std::shared_ptr<const art::Scope> outer)
    : symbol_(symbol),
      given_(std::move(given)),
      outer_(std::move(outer)),
      scope_(std::make_shared<art::Scope>(art::scopeOf(symbol, given_, outer_.get()))),
      playheads_(player().playheads_) {
    playheads_->add(*this);
    try {
        buildChildren();
    } catch (...) {
        // A constructor that throws gets no destructor call, so the `add` above has to be undone
        // here.
        playheads_->remove(*this);
        throw;
    }
}

Clip::~Clip() {
    playheads_->remove(*this);
}

art::Instance Clip::instance() const {
    return {symbol_, *scope_, frame_};
}

void Clip::buildChildren() {
    if (symbol_.picture) return addChild(make<Bitmap>(art::pictureOf(symbol_, given_)));

    const auto& actors = symbol_.actors;
    std::size_t runStart = 0;
    // Ends the run of unnamed actors before `end` and starts the next one after it. With four
    // actors of which only index 1 is named, the layers get {0, 1} and {2, 4}, the end excluded,
    // with the named child between them. An empty run gets no layer, except at the start of a
    // symbol that has content.
    const auto closeRun = [&](std::size_t end) {
        if (end > runStart || (runStart == 0 && symbol_.hasContent()))
            addNew<Layer>(*this, art::ActorRange{runStart, end});
        runStart = end + 1;
    };
    if (std::ranges::any_of(actors, &art::Actor::named)) {
        const art::Moment moment(instance());
        for (std::size_t i = 0; i < actors.size(); ++i) {
            if (!actors[i].named) continue;
            closeRun(i);
            placed_.push_back({i, buildChild(moment, i)});
            addChild(placed_.back().object);
        }
    }
    closeRun(actors.size());
}

Ref<DisplayObject> Clip::buildChild(const art::Moment& moment, std::size_t actor) const {
    const art::Symbol* used = moment.castOf(actor).symbol;
    // An actor that shows nothing yet still gets a child, an empty clip, so that its name can be
    // found.
    const art::Symbol& symbol = used ? *used : emptySymbol();
    auto given = art::timeless(moment.bindings(actor, symbol));

    Ref<DisplayObject> object;
    if (symbol.text && symbol.actors.empty()) {
        object = make<TextField>(symbol.text->resolve(art::scopeOf(symbol, given, scope_.get())));
    } else {
        // The child shares `scope_` itself, not a copy. `refreshScope` assigns into that same
        // object, so nested clips see the new values through their `outer_`.
        object = make<Clip>(symbol, std::move(given), scope_);
    }
    object->setName(symbol_.actors[actor].name);
    object->applyPose(moment.pose(actor));
    return object;
}

void Clip::driveChildren(bool scopeChanged) {
    if (placed_.empty() || !(scopeChanged || symbol_.drivesChildren)) return;
    const art::Moment moment(instance());
    for (const auto& [actor, object] : placed_) {
        // A child that was moved elsewhere is no longer posed by this timeline, though
        // `findPlaced` still finds it.
        if (object->parent() != this) continue;
        object->applyPose(moment.pose(actor));
        if (auto* clip = dynamic_cast<Clip*>(object.get())) {
            auto given = art::timeless(moment.bindings(actor, clip->symbol_));
            // On a mere frame change, equal bindings mean that nothing changes below. After a
            // scope change the child is refreshed even so, since its own formulas may read the
            // outer scope.
            if (!scopeChanged && given == clip->given_) continue;
            clip->given_ = std::move(given);
            clip->refreshScope();
        }
    }
}

void Clip::refreshScope() {
    auto given = given_;
    given.insert(given.end(), paramsByCode_.begin(), paramsByCode_.end());
    *scope_ = art::scopeOf(symbol_, given, outer_.get());
    driveChildren(true);
}

void Clip::setParam(std::string_view name, std::string value) {
    if (!symbol_.accepts(name)) {
        throw ArtError(symbol_.describe() + " has no parameter '" + std::string(name) + "'");
    }
    // Keeps one binding per name, so repeated calls do not make the list grow.
    std::erase_if(paramsByCode_, [&](const art::Binding& binding) { return binding.name == name; });
    paramsByCode_.push_back({std::string(name), {std::move(value)}});
    refreshScope();
}

void Clip::recordContent(Recorder& recorder, const Matrix& matrix) const {
    recordOnFrame(recorder, matrix, frame_);
}

void Clip::recordOnFrame(Recorder& recorder, const Matrix& matrix, int frame) const {
    if (symbol_.actors.empty()) return Container::recordContent(recorder, matrix);

    art::Painter painter(recorder, {symbol_, *scope_, std::clamp(frame, 1, totalFrames())}, matrix);
    // The order of the children is the depth order, which lets added children stand between the
    // art's own actors.
    for (const auto& child : children()) {
        if (!child->isDrawn()) continue;
        const auto placed = std::ranges::find(placed_, child, &Placed::object);
        if (placed != placed_.end()) {
            painter.paintLive(placed->actor, [&] { child->record(recorder, matrix); });
        } else if (const auto* layer = dynamic_cast<const Layer*>(child.get());
                   layer && layer->owner == this) {
            // Only this clip's own layers are painted here, because `painter` works on this symbol
            // and on the requested frame, which need not be `frame_`.
            painter.paint(layer->actors);
        } else {
            child->record(recorder, matrix);
        }
    }
    painter.paintOverlays();
}

const std::string& Clip::symbolName() const {
    return symbol_.name;
}

bool Clip::isInstanceOf(std::string_view symbol) const {
    for (const art::Symbol* own = &symbol_; own; own = own->base) {
        if (own->name == symbol) return true;
    }
    return false;
}

Ref<DisplayObject> Clip::findPlaced(std::string_view path) const {
    const std::size_t dot = path.find('.');
    const std::string_view name = path.substr(0, dot);
    // Searches `placed_` rather than the children, so a child taken off the tree is still found.
    // The first child of that name decides: if the path goes on and it is no clip, the result is
    // null.
    for (const auto& [actor, object] : placed_) {
        if (symbol_.actors[actor].name != name) continue;
        if (dot == std::string_view::npos) return object;
        const auto* clip = dynamic_cast<const Clip*>(object.get());
        return clip ? clip->findPlaced(path.substr(dot + 1)) : nullptr;
    }
    return nullptr;
}

void Clip::replacePlaced(std::string_view path, const Ref<DisplayObject>& replacement) {
    // Splits at the last dot, so that the clip directly around the child does the replacing.
    if (const std::size_t dot = path.rfind('.'); dot != std::string_view::npos) {
        return child(path.substr(0, dot))->replacePlaced(path.substr(dot + 1), replacement);
    }
    // Throws when there is no such child, so the search below always finds an entry. This
    // reference also keeps the old child alive once `placed.object` is overwritten.
    const auto placeholder = child<DisplayObject>(path);
    Placed& placed = *std::ranges::find(placed_, placeholder, &Placed::object);
    placed.object = replacement;
    replacement->setName(placeholder->name());
    replacement->applyPose(art::Moment(instance()).pose(placed.actor));
    // The replacement goes in while the placeholder still marks the index, and so takes over its
    // depth.
    addChildAt(replacement, childIndex(*placeholder));
    removeChild(*placeholder);
}

void Clip::failOnChild(std::string_view path) const {
    const std::string quoted = "'" + std::string(path) + "'";
    // Looks the path up again without a type, to tell a child of the wrong class from a missing
    // one.
    throw ArtError(symbol_.describe() + (findPlaced(path) ? " has a child " + quoted + " of another kind"
                                                          : " has no child " + quoted));
}

int Clip::totalFrames() const {
    return symbol_.timeline.frames;
}

const std::string& Clip::currentLabel() const {
    static const std::string none;
    const auto found = symbol_.labels.find(frame_);
    return found == symbol_.labels.end() ? none : found->second;
}

int Clip::frameOf(std::string_view label) const {
    if (const auto frame = symbol_.frameOf(label)) return *frame;
    throw ArtError(symbol_.describe() + " has no label '" + std::string(label) + "'");
}

void Clip::addFrameScript(int frame, std::function<void()> script) {
    if (frame < 1 || frame > totalFrames()) {
        throw ArtError(symbol_.describe() + " has no frame " + std::to_string(frame));
    }
    // An empty function is accepted and leaves the frame without a script, as `runScript` tests
    // for it.
    scripts_[frame] = std::move(script);
}

void Clip::advance() {
    // A clip built since the last tick has not had its first frame yet.
    if (!playing_ || scriptPending_ || totalFrames() == 1) return;
    // With 10 frames and `loopTo` 4, frame 10 is followed by 4.
    enter(isOnLastFrame() ? symbol_.timeline.loopTo : frame_ + 1);
    // Until `runScript` clears this flag, `advance` returns early, so the playhead cannot step off
    // a frame whose script has not run.
    scriptPending_ = true;
}

void Clip::jump(int frame, bool playing) {
    // Set before the script runs, so that a `stop` or `play` in the script has the last word.
    playing_ = playing;
    enter(std::clamp(frame, 1, totalFrames()));
    runScript();
}

void Clip::enter(int frame) {
    // `frame_` must change first, since `driveChildren` poses the children by it. Entering the
    // same frame again moves nothing.
    if (std::exchange(frame_, frame) != frame) driveChildren(false);
}

void Clip::runScript() {
    constexpr int kMaxJumpsInARow = 32;
    scriptPending_ = false;
    // A mark or script may jump and change `frame_`. The copy keeps the remaining marks and the
    // script those of the frame that was entered.
    const int frame = frame_;
    // A script that jumps calls `runScript` again from within, which raises the depth. 32 runs may
    // be nested, and the next one throws instead of overflowing the stack.
    if (scriptDepth_ >= kMaxJumpsInARow) {
        throw ArtError(symbol_.describe() + " jumps in a circle at frame " + std::to_string(frame));
    }

    ++scriptDepth_;
    if (const auto marks = symbol_.marks.find(frame); marks != symbol_.marks.end()) {
        for (const art::Mark& mark : marks->second) runMark(mark);
    }
    if (const auto found = scripts_.find(frame); found != scripts_.end()) {
        // A copy, since the script may replace itself.
        if (const auto script = found->second) script();
    }
    --scriptDepth_;
}

void Clip::runMark(const art::Mark& mark) {
    using enum art::Mark::Action;
    // These two act on this clip's own playhead and ignore the mark's target.
    if (mark.action == Loop || mark.action == Rest) return jump(*symbol_.frameOf(mark), mark.action == Loop);

    // The `Ref` from `child` is a temporary. The clip lives on because `placed_` holds it, even
    // after `removeFromParent`.
    Clip& target = mark.target.empty() ? *this : *child(mark.target);
    switch (mark.action) {
        case Stop: return target.stop();
        case Play: return target.play();
        case Show: return target.show();
        case Hide: return target.hide();
        default: return target.removeFromParent();
    }
}

}  // namespace rt
