#include "artsheet/StageCheck.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "game/Game.h"
#include "game/Main.h"
#include "game/Tables.h"
#include "game/lib/Pro.h"
#include "game/stage/STAGE_BASE.h"
#include "game/stage/StageRegistry.h"
#include "runtime/Player.h"
#include "runtime/PointerRouter.h"
#include "runtime/art/Symbol.h"
#include "runtime/display/Clip.h"

namespace artsheet {

namespace {

constexpr double kMinimumSide = 80;
constexpr double kLowestDropZone = 890;  ///< A dragged icon floats 100 above the finger.
constexpr int kProbesPerSide = 6;
constexpr double kMostOfAFigure = 0.5;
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

/// How the stage is shifted on each of its screens, and which arrow that screen shows.
struct Screen {
    double shift;
    rt::Rect arrow;
};

/// A stage in the table says how many screens it spans; one without a row yet, by how wide its art is.
std::vector<Screen> screensOf(const std::string& tag, game::Main* main, const rt::Clip& stage) {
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
            if (!figure->isShown() || belongsTo(zone, *figure)) continue;
            // A player drops on the middle of a figure.
            const rt::Rect body = boxOf(*figure);
            if (box.contains(body.center()) || areaOf(body.intersected(box)) > kMostOfAFigure * areaOf(body))
                fault(zone, "is a drop zone " + describe(box) + " covering " + figure->name() + " " +
                                describe(body));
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
