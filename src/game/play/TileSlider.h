#pragma once

#include <optional>
#include <utility>

#include "game/play/StageRun.h"
#include "runtime/Ref.h"

namespace game {

/// Shows one screen, a tile, of a stage that spans several, and slides from one to the next. It also keeps
/// the arrows and the start button in step with that.
class TileSlider {
public:
    /// Tells the stage its first tile and places it there.
    explicit TileSlider(StageRun run);

    /// These do nothing at the last and the first tile.
    void slideRight();
    void slideLeft();
    /// One frame of a running slide.
    void advance();
    /// Hides and then shows the arrows that the stage has asked for.
    void serveArrowRequests();
    /// The stage has the last word on which tile it is on.
    void takeTileFromStage();
    /// The arrows and the start button.
    void hideButtons();

    bool isSliding() const { return slide.has_value(); }
    /// A slide runs, or the stage has asked for one or for a change of the arrows.
    bool isBusy() const;
    /// From 1; during a slide, the tile being slid to.
    int tile() const { return tileNowNo; }

private:
    struct Slide {
        double tileStartPos;
        double tileEndPos;
        double tileDis;  ///< What is left of the way.
    };

    int startingTile() const;
    double xOf(int tileNo) const;
    void startSlide(int tileNo);
    /// In play or paused in it: the arrows and the start button may come back. An ending keeps them hidden,
    /// and shows them through its own requests when it is ready.
    bool isInPlay() const;
    void showButtonsOnArrival();

    StageRun run;
    rt::Ref<rt::Clip> leftBtn, rightBtn, startBtn;
    int tileMax;
    int TILE_STANDARD_NO;  ///< Where a retry starts, and where the start button is.
    int tileNowNo;
    std::optional<Slide> slide;
    /// Which arrows were shown when an action hid them: left, right.
    std::optional<std::pair<bool, bool>> heldArrows;
};

}  // namespace game
