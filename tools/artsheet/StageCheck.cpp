#include "artsheet/StageCheck.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "game/Game.h"
#include "game/Main.h"
#include "game/Tables.h"
#include "game/lib/Pro.h"
#include "game/stage/PuzzleStage.h"
#include "game/stage/STAGE_BASE.h"
#include "game/stage/StageRegistry.h"
#include "runtime/Player.h"
#include "runtime/PointerRouter.h"
#include "runtime/art/Symbol.h"
#include "runtime/display/Clip.h"
#include "runtime/draw/Recorder.h"

namespace artsheet {

namespace {

constexpr double kMinimumSide = 80;
constexpr double kLowestDropZone = 890;  ///< A dragged icon floats 100 above the finger.
constexpr int kProbesPerSide = 6;
constexpr double kMostOfAFigure = 0.5;
/// What of its owner, as drawn, a drop zone must cover at the least.
constexpr double kLeastOfItsOwner = 0.5;
/// Points of a bubble that something later may hide before the bubble counts as under it.
constexpr int kHiddenProbes = 3;
/// A figure may lean out of the screen by so much of its width, as a shoulder or an elbow does; one that is off
/// by more than the other bound is coming or going.
constexpr double kMostOffScreen = 0.15;
constexpr double kLeaving = 0.7;
/// What covers so much of the screen stands in for the scene, with all in it, while it shows.
constexpr double kMostOfTheScreen = 0.8;
constexpr rt::Rect kScreen{0, 0, rt::kStageWidth, rt::kStageHeight};

/// The game screen's controls, in screen units (see "The game screen" in docs/art.md).
constexpr rt::Rect kHeader{-1000, -1000, 3000, 1120};
constexpr rt::Rect kCamera{548, 136, 72, 72};
constexpr rt::Rect kLeftArrow{10, 518, 84, 84};
constexpr rt::Rect kRightArrow{546, 518, 84, 84};
constexpr rt::Rect kItemBar{-1000, 975, 3000, 1000};

std::string lowerCase(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

enum class Role { TapArea, DropZone, Figure, Other };

/// Buttons are the stage's own, at its top; a zoom's `button_` pictures are for show.
Role roleOf(const rt::DisplayObject& object, bool isTop) {
    const std::string name = lowerCase(object.name());
    if (name.starts_with("swipehitarea")) return Role::DropZone;
    if (name.starts_with("hitarea") || (name.starts_with("button") && isTop)) return Role::TapArea;
    if (name.starts_with("normal")) return Role::Figure;
    return Role::Other;
}

/// The art's own notes on an area, if any.
const rt::art::Symbol* notesOf(const rt::DisplayObject& object) {
    const auto* clip = dynamic_cast<const rt::Clip*>(&object);
    return clip ? &clip->symbol() : nullptr;
}

/// What a name says it belongs to: `swipeHitArea_blue` and `normal_blue` go together.
std::string ownerOf(const std::string& name) {
    const std::size_t underscore = name.find('_');
    return underscore == std::string::npos ? "" : lowerCase(name.substr(underscore + 1));
}

/// Whether the zone is the figure's: by their names, or by the `owner`s that the art gives the zone.
bool belongsTo(const rt::DisplayObject& zone, const rt::DisplayObject& figure) {
    const std::string figureOwner = ownerOf(figure.name());
    const auto matches = [&](const std::string& zoneName) {
        const std::string zoneOwner = ownerOf(zoneName);
        return figureOwner.starts_with(zoneOwner) || zoneOwner.starts_with(figureOwner);
    };
    const rt::art::Symbol* notes = notesOf(zone);
    if (!notes || notes->owners.empty()) return matches(zone.name());
    return std::ranges::any_of(notes->owners, matches);
}

/// Whether the figure is the very one that the zone's name says it is for: `swipeHitArea_blue` is for
/// `normal_blue`, not for `normal_blue_moved`. A zone whose art names its owners may be for a part of them.
bool isNamedFor(const rt::DisplayObject& zone, const rt::DisplayObject& figure) {
    const rt::art::Symbol* notes = notesOf(zone);
    return (!notes || notes->owners.empty()) && ownerOf(zone.name()) == ownerOf(figure.name());
}

std::string whole(double value) {
    return std::to_string(std::lround(value));
}

std::string describe(const rt::Rect& box) {
    return "(" + whole(box.x) + ", " + whole(box.y) + ", " + whole(box.width) + " x " + whole(box.height) +
           ")";
}

double areaOf(const rt::Rect& box) {
    return box.empty() ? 0 : box.width * box.height;
}

/// A person or a creature of the cast, all of which extend `figure`.
bool isFigure(const rt::art::Symbol* symbol) {
    for (; symbol; symbol = symbol->base) {
        if (symbol->name == "figure") return true;
    }
    return false;
}

using Figure = std::pair<const rt::art::Symbol*, rt::Rect>;

/// The outermost of figures whose boxes hold one another: a figure that another holds or carries is part of it.
std::vector<Figure> outermost(std::vector<Figure> figures) {
    std::erase_if(figures, [](const Figure& figure) { return figure.second.empty(); });
    std::ranges::sort(figures, std::greater{}, [](const Figure& figure) { return areaOf(figure.second); });
    std::vector<Figure> kept;
    for (const Figure& figure : figures) {
        const auto holds = [&](const Figure& outer) {
            return outer.second.grown(1).intersected(figure.second) == figure.second;
        };
        if (std::ranges::none_of(kept, holds)) kept.push_back(figure);
    }
    return kept;
}

std::vector<rt::Point> probesOf(const rt::Rect& box) {
    std::vector<rt::Point> points;
    for (int row = 0; row < kProbesPerSide; ++row) {
        for (int column = 0; column < kProbesPerSide; ++column)
            points.push_back({box.x + box.width * (column + 0.5) / kProbesPerSide,
                              box.y + box.height * (row + 0.5) / kProbesPerSide});
    }
    return points;
}

/// How the stage is shifted on each of its screens, and which arrow that screen shows.
struct Screen {
    double shift;
    rt::Rect arrow;

    rt::Rect inStage() const { return {shift, 0, rt::kStageWidth, rt::kStageHeight}; }
};

/// A stage that moves itself is seen in each of its areas. One in the table says how many screens it spans;
/// one without a row yet, by how wide its art is.
std::vector<Screen> screensOf(const std::string& tag, game::Main* main, const rt::Clip& stage) {
    if (const auto* puzzle = dynamic_cast<const game::PuzzleStage*>(&stage)) {
        std::vector<Screen> areas;
        for (const double x : puzzle->areaPositions()) areas.push_back({-x, {}});
        if (!areas.empty()) return areas;
    }
    const auto* built = dynamic_cast<const game::STAGE_BASE*>(&stage);
    const double secondTileX = (built ? built->quirks : game::StageQuirks{}).secondTileX;
    const std::vector<Screen> one = {{0, {}}};
    const std::vector<Screen> two = {{0, kRightArrow}, {-secondTileX, kLeftArrow}};
    if (!main) return stage.globalBounds().right() > rt::kStageWidth ? two : one;
    game::Tables& tables = *main->tables;
    for (int stageNo = 1; stageNo <= tables.getStageNum(); ++stageNo) {
        if (tables.getStageTag(stageNo) == tag) return tables.getStageTile(stageNo) > 1 ? two : one;
    }
    return one;
}

/// The game's own set-up, for a stage without a class yet, so that its art is judged as it will be played:
/// drop zones and figures take no taps, props and tap areas do, and the clips played later start hidden.
void setUpAsTheGameDoes(rt::Clip& stage) {
    for (const auto& child : stage.children()) {
        const std::string name = lowerCase(child->name());
        const auto container = std::dynamic_pointer_cast<rt::Container>(child);
        const bool isDeaf = name.starts_with("swipehitarea") || name.starts_with("normal");
        const bool isHidden = isPlayedLater(name) || name.find("fade") != std::string::npos;
        if (!container || (!isDeaf && !isHidden)) continue;
        container->setPointerEnabled(false);
        container->setPointerChildren(false);
        if (isHidden) child->hide();
    }
}

class StageChecker {
public:
    StageChecker(const rt::art::Symbol& symbol, std::set<std::string>& faults)
        : symbol_(symbol), faults_(faults) {}

    void run() {
        const std::string tag = symbol_.name.substr(std::string_view("STAGE_").size());
        std::optional<game::Game> game;
        rt::Ref<game::STAGE_BASE> played;
        rt::Ref<rt::Clip> stage;
        if (game::hasStage(tag)) {
            game.emplace();
            game->main().pro->setRetryFlg(1);
            played = game::makeStage(tag);
            played->_start();
            stage = played;
        } else {
            stage = rt::make<rt::Clip>(symbol_.name);
            setUpAsTheGameDoes(*stage);
        }
        screens_ = screensOf(tag, game ? &game->main() : nullptr, *stage);
        rt::player().root().addChild(stage);
        stage_ = stage.get();

        collect(*stage);
        for (const rt::DisplayObject* area : tapAreas_) checkTapArea(*area);
        for (const rt::DisplayObject* zone : dropZones_) checkDropZone(*zone);
        checkBubbles();
        checkEdges();

        rt::player().root().removeChild(*stage);
        if (played) played->_remove();
    }

private:
    void collect(const rt::Container& container) {
        for (const auto& child : container.children()) {
            const Role role = roleOf(*child);
            if (role == Role::TapArea) tapAreas_.push_back(child.get());
            if (role == Role::DropZone) dropZones_.push_back(child.get());
            if (role == Role::Figure) figures_.push_back(child.get());
            if (const auto* inner = dynamic_cast<const rt::Container*>(child.get())) collect(*inner);
        }
    }

    Role roleOf(const rt::DisplayObject& object) const {
        return artsheet::roleOf(object, object.parent() == stage_);
    }

    std::string pathOf(const rt::DisplayObject& object) const {
        std::string path = object.name();
        for (const rt::DisplayObject* up = object.parent(); up && up != stage_; up = up->parent())
            path = up->name() + "." + path;
        return path;
    }

    void fault(const rt::DisplayObject& object, const std::string& complaint) {
        faults_.insert(symbol_.describe() + ": " + pathOf(object) + " " + complaint);
    }

    /// Over the stage's own box, since a hidden parent moves nothing.
    rt::Rect boxOf(const rt::DisplayObject& object) const { return object.globalBounds(); }

    /// `besideEmptyBar`: code shows it only while the item bar is empty and lowered.
    void checkControls(const rt::DisplayObject& object, const char* what, bool besideEmptyBar = false) {
        const rt::Rect box = boxOf(object);
        struct Control {
            const char* name;
            rt::Rect box;
        };
        for (const Screen& screen : screens_) {
            const rt::Rect seen{box.x - screen.shift, box.y, box.width, box.height};
            if (!seen.intersects(kScreen)) continue;
            for (const Control& control :
                 {Control{"the header", kHeader}, Control{"the camera", kCamera},
                  Control{"the arrow", screen.arrow}, Control{"the item bar", besideEmptyBar ? rt::Rect{} : kItemBar}}) {
                if (!control.box.empty() && seen.intersects(control.box))
                    fault(object, std::string("is ") + what + " " + describe(box) + " under " + control.name);
            }
        }
    }

    const rt::DisplayObject* tapAreaHolding(const rt::DisplayObject& target) const {
        for (const rt::DisplayObject* up = &target; up && up != stage_; up = up->parent()) {
            if (roleOf(*up) == Role::TapArea) return up;
        }
        return nullptr;
    }

    void checkTapArea(const rt::DisplayObject& area) {
        const rt::Rect box = boxOf(area);
        if (box.width < kMinimumSide || box.height < kMinimumSide)
            fault(area, "is a tap area of " + describe(box) + ", under 80 x 80");
        // One that fills the screen is a shield, such as a zoom's close area: a tap anywhere will do.
        if (box.intersected(kScreen) == kScreen) return;
        const rt::art::Symbol* notes = notesOf(area);
        checkControls(area, "a tap area", notes && notes->whenBarEmpty);
        if (!area.isShown()) return;

        // Tap areas may overlap each other; what else takes a tap there hides it.
        const rt::PointerRouter& pointer = rt::player().pointer();
        for (int row = 0; row < kProbesPerSide; ++row) {
            for (int column = 0; column < kProbesPerSide; ++column) {
                const rt::Point point{box.x + box.width * (column + 0.5) / kProbesPerSide,
                                      box.y + box.height * (row + 0.5) / kProbesPerSide};
                const rt::DisplayObject& target = pointer.targetAt(point);
                if (!target.isWithin(*stage_) || tapAreaHolding(target)) continue;
                return fault(area, "is a tap area under " + pathOf(target) + " at (" + whole(point.x) + ", " +
                                       whole(point.y) + ")");
            }
        }
        // Drop zones take no taps, yet one above a tap area would take a drop meant for what lies under it.
        const auto& children = stage_->children();
        const auto at = [&](const rt::DisplayObject& object) {
            return std::ranges::find(children, &object, [](const auto& child) { return child.get(); });
        };
        if (area.parent() != stage_) return;
        for (auto above = at(area) + 1; above != children.end(); ++above) {
            if (roleOf(**above) == Role::DropZone && (*above)->isShown() && boxOf(**above).intersects(box))
                fault(area, "is a tap area under the drop zone " + (*above)->name());
        }
    }

    void checkDropZone(const rt::DisplayObject& zone) {
        const rt::Rect box = boxOf(zone);
        if (box.bottom() > kLowestDropZone)
            fault(zone,
                  "is a drop zone reaching y " + whole(box.bottom()) + ", below " + whole(kLowestDropZone));
        checkControls(zone, "a drop zone");
        for (const rt::DisplayObject* figure : figures_) {
            if (!figure->isShown()) continue;
            if (belongsTo(zone, *figure)) {
                if (!isNamedFor(zone, *figure) || !isPerson(*figure)) continue;
                // The icon lands wherever the player holds it over the person, down to where a zone may reach.
                rt::Rect body = boxOf(*figure);
                body.height = std::min(body.bottom(), kLowestDropZone) - body.y;
                const double covered = areaOf(body.intersected(box)) / std::max(areaOf(body), 1.0);
                // One that misses its owner altogether is another state's.
                if (covered > 0 && covered < kLeastOfItsOwner)
                    fault(zone, "is a drop zone " + describe(box) + " covering " +
                                    whole(covered * 100) + " % of its owner " + figure->name() + " " +
                                    describe(body));
                continue;
            }
            // A player drops on the middle of a figure.
            const rt::Rect body = boxOf(*figure);
            if (box.contains(body.center()) || areaOf(body.intersected(box)) > kMostOfAFigure * areaOf(body))
                fault(zone, "is a drop zone " + describe(box) + " covering " + figure->name() + " " +
                                describe(body));
        }
    }

    /// A person or a creature, or what shows one: a prop's zone may be for a part of it.
    static bool isPerson(const rt::DisplayObject& object) {
        const auto* clip = dynamic_cast<const rt::Clip*>(&object);
        if (clip && isFigure(&clip->symbol())) return true;
        rt::Recorder recorder(rt::Recorder::Purpose::Show);
        rt::Recorder::Witness witness;
        recorder.witness = &witness;
        object.recordContent(recorder, object.globalMatrix());
        if (std::ranges::any_of(witness.actors, [](const auto& actor) { return isFigure(actor.first); })) return true;
        const auto* container = dynamic_cast<const rt::Container*>(&object);
        return container && std::ranges::any_of(container->children(), [](const auto& child) { return isPerson(*child); });
    }

    /// What can be drawn over a bubble: anything but areas, and what code plays only later, which hides what
    /// it stands for while it plays.
    bool mayCover(const rt::DisplayObject& object) const {
        const Role role = roleOf(object);
        if (role == Role::TapArea || role == Role::DropZone) return false;
        const std::string name = lowerCase(object.name());
        return !isPlayedLater(name) && name.find("fade") == std::string::npos;
    }

    /// A backdrop, shown for a while in place of the scene: it hides the speaker as well.
    bool standsForTheScene(const rt::DisplayList& drawn) const {
        const rt::Rect box = rt::boundsOf(drawn);
        return std::ranges::any_of(screens_, [&](const Screen& screen) {
            const rt::Rect seen = screen.inStage();
            return areaOf(box.intersected(seen)) >= kMostOfTheScreen * areaOf(seen);
        });
    }

    /// The boxes of the bubbles that the clip's own timeline gives, on each screen that shows them.
    std::vector<std::pair<int, rt::Rect>> bubblesOf(const rt::Clip& clip) const {
        std::set<int> frames;
        for (const rt::art::Tracks& tracks : clip.symbol().timeline.tracks) {
            for (const rt::art::OverlayKey& overlay : tracks.overlays) {
                if (overlay.words) frames.insert(std::clamp(overlay.span.from, 1, clip.totalFrames()));
            }
        }
        std::vector<std::pair<int, rt::Rect>> bubbles;
        for (const int frame : frames) {
            for (const Screen& screen : screens_) {
                rt::Recorder recorder(rt::Recorder::Purpose::Show, screen.inStage());
                rt::Recorder::Witness witness;
                recorder.witness = &witness;
                clip.recordOnFrame(recorder, clip.globalMatrix(), frame);
                for (const rt::Rect& bubble : witness.bubbles) bubbles.emplace_back(frame, bubble);
            }
        }
        return bubbles;
    }

    /// What the object draws, hidden or not, as it stands and, for a clip, at both ends of its timeline: what is
    /// drawn later may show while a bubble does.
    static rt::DisplayList drawingOf(const rt::DisplayObject& object) {
        rt::Recorder recorder(rt::Recorder::Purpose::Show);
        object.recordContent(recorder, object.globalMatrix());
        if (const auto* clip = dynamic_cast<const rt::Clip*>(&object)) {
            for (const int frame : {1, clip->totalFrames()}) clip->recordOnFrame(recorder, clip->globalMatrix(), frame);
        }
        return recorder.take();
    }

    /// A child by its name; the unnamed art between named children, by the one that it follows.
    template <class Children>
    static std::string nameAmong(const Children& children, typename Children::const_iterator child) {
        if (!(*child)->name().empty()) return (*child)->name();
        for (auto before = child; before != children.begin();) {
            if (!(*--before)->name().empty()) return "the unnamed art after " + (*before)->name();
        }
        return "the unnamed art at the back";
    }

    /// Nothing later in the stage may be drawn over a bubble, whenever either shows.
    void checkBubbles() {
        const auto& children = stage_->children();
        for (auto speaker = children.begin(); speaker != children.end(); ++speaker) {
            const auto* clip = dynamic_cast<const rt::Clip*>(speaker->get());
            if (!clip || roleOf(*clip) == Role::TapArea || roleOf(*clip) == Role::DropZone) continue;
            const auto bubbles = bubblesOf(*clip);
            if (bubbles.empty()) continue;
            // While the stage acts, code hides the figures that the clip plays.
            const bool isTransient = isPlayedLater(clip->name());
            for (auto later = speaker + 1; later != children.end(); ++later) {
                const rt::DisplayObject& cover = **later;
                if (!mayCover(cover) || (isTransient && roleOf(cover) == Role::Figure)) continue;
                const rt::DisplayList drawn = drawingOf(cover);
                if (standsForTheScene(drawn)) continue;
                for (const auto& [frame, bubble] : bubbles) {
                    const auto probes = probesOf(bubble);
                    const auto hidden = std::ranges::count_if(probes, [&](rt::Point p) { return rt::hits(drawn, p); });
                    if (hidden < kHiddenProbes) continue;
                    fault(*clip, "has a bubble " + describe(bubble) + " on frame " + std::to_string(frame) +
                                     " under " + nameAmong(children, later));
                    break;
                }
            }
        }
    }

    /// The boxes of the figures that the stage shows as it stands, and that each ending shows when it is over.
    void checkEdges() {
        for (const auto& child : stage_->children()) {
            const auto* clip = dynamic_cast<const rt::Clip*>(child.get());
            // One that plays on to a stop, as a figure walks in, rests on its last frame.
            const bool comesToRest = clip && clip->isPlaying() &&
                                     clip->symbol().timeline.end != rt::art::Timeline::End::Loop;
            if (clip && (isPlayedLater(clip->name()) || comesToRest)) {
                rt::Recorder ending(rt::Recorder::Purpose::Show);
                rt::Recorder::Witness seen;
                ending.witness = &seen;
                clip->recordOnFrame(ending, clip->globalMatrix(), clip->totalFrames());
                checkFiguresOnScreen(seen, *clip, "on its last frame");
            } else if (child->isShown()) {
                rt::Recorder recorder(rt::Recorder::Purpose::Show);
                rt::Recorder::Witness witness;
                recorder.witness = &witness;
                child->recordContent(recorder, child->globalMatrix());
                if (clip && isFigure(&clip->symbol())) witness.actors.emplace_back(&clip->symbol(), clip->globalBounds());
                if (const auto* inner = dynamic_cast<const rt::Container*>(child.get())) addShownFigures(*inner, witness);
                checkFiguresOnScreen(witness, *child, "as it stands");
            }
        }
    }

    /// Named children record themselves, out of the witness's sight.
    static void addShownFigures(const rt::Container& container, rt::Recorder::Witness& witness) {
        for (const auto& child : container.children()) {
            if (!child->isShown()) continue;
            const auto* clip = dynamic_cast<const rt::Clip*>(child.get());
            if (clip && isFigure(&clip->symbol())) witness.actors.emplace_back(&clip->symbol(), clip->globalBounds());
            if (const auto* inner = dynamic_cast<const rt::Container*>(child.get())) addShownFigures(*inner, witness);
        }
    }

    /// A figure at rest stands wholly on a screen that it is seen on.
    void checkFiguresOnScreen(const rt::Recorder::Witness& witness, const rt::DisplayObject& where,
                              const char* when) {
        std::vector<Figure> figures;
        for (const auto& [symbol, box] : witness.actors) {
            if (isFigure(symbol)) figures.emplace_back(symbol, box);
        }
        for (const auto& [symbol, box] : outermost(figures)) {
            // Heads in the front row, below the item bar, frame the scene.
            if (box.center().y > kItemBar.y) continue;
            const auto isCut = [&](const Screen& screen) {
                const rt::Rect seen = screen.inStage();
                const double off = box.width - box.intersected(seen).width;
                return box.intersects(seen) && off > kMostOffScreen * box.width && off < kLeaving * box.width;
            };
            const auto isSeen = [&](const Screen& screen) { return box.intersects(screen.inStage()); };
            if (std::ranges::any_of(screens_, isSeen) &&
                std::ranges::all_of(screens_, [&](const Screen& screen) { return !isSeen(screen) || isCut(screen); }))
                fault(where, "shows the figure '" + symbol->name + "' " + describe(box) +
                                 " cut by the screen's edge " + when);
        }
    }

    const rt::art::Symbol& symbol_;
    std::set<std::string>& faults_;
    std::vector<Screen> screens_;
    const rt::Clip* stage_ = nullptr;
    std::vector<const rt::DisplayObject*> tapAreas_;
    std::vector<const rt::DisplayObject*> dropZones_;
    std::vector<const rt::DisplayObject*> figures_;
};

}  // namespace

bool isPlayedLater(std::string name) {
    name = lowerCase(std::move(name));
    const bool isKept = name.starts_with("swipehitarea") || name.starts_with("hitarea") ||
                        name.starts_with("button") || name.starts_with("normal") ||
                        name.starts_with("idle") || name.starts_with("instance") ||
                        name.find("btn") != std::string::npos || name.find("fade") != std::string::npos;
    return !name.empty() && !isKept;
}

void checkStage(const rt::art::Symbol& stage, std::set<std::string>& faults) {
    StageChecker(stage, faults).run();
}

}  // namespace artsheet
