#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/system/Scene/BaseScene.h"

namespace game {

class CutIn;
class GamePopups;
class ItemBar;
class STAGE_BASE;
class TileSlider;
struct StageRun;

/// The game screen. It hosts one run of the stage chosen in `Pro`: it ticks the stage, serves its requests,
/// and records its ending. The item bar, the tiles, the cut-in card and the popups are classes in `play/`.
class GameScene : public BaseScene {
public:
    GameScene();
    ~GameScene() override;

    /// Changes to the title when the stage has no class.
    void _start() override;
    void play_loop() override;
    void _delete() override;

    /// Null before the start and after a failed one. The four below need it.
    STAGE_BASE* stage() const { return stgMC.get(); }
    const ItemBar& itemBar() const { return *items; }
    const GamePopups& popups() const { return *pops; }
    int tileNowNo() const;
    /// The screen itself is in motion, or has a request to serve: the card, the header, a slide, the item
    /// box, a popup or a button. What the stage is doing does not count.
    bool isBusy() const override;

protected:
    /// Null when no class has that tag.
    virtual rt::Ref<STAGE_BASE> buildStage(const std::string& tag) const;

private:
    enum Button { NONE, MENU, RIGHT, LEFT, SOUND, CAMERA, START, DOWN, UP, SKIP };

    void setUpHeader(const StageRun& run);
    void setUpButtons(const StageRun& run);
    void setUpStartButton(const StageRun& run);
    void fitSafeArea();
    void startRetryMusic(const StageRun& run);

    int takeButton();
    void serveButton(int button);
    void takePhoto();
    void skipOpening();
    void showCameraButton();
    void watchEnding();
    void tickStage();

    rt::Ref<rt::Clip> headerPop = child("headerPop");
    rt::Ref<rt::Clip> cameraBtn = child("cameraBtn");
    rt::Ref<rt::Clip> startBtn = child("startBtn");

    rt::Ref<STAGE_BASE> stgMC;
    std::unique_ptr<GamePopups> pops;
    std::unique_ptr<CutIn> cutIn;
    std::unique_ptr<ItemBar> items;
    std::unique_ptr<TileSlider> tiles;

    int btnFlg = NONE;
    int resultDly = 0;  ///< Frames that have seen the ending tag.
    bool headerUpFlg = false;
    bool headerDownFlg = false;
};

}  // namespace game
