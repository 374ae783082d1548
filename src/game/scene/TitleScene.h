#pragma once

#include "game/system/Scene/BaseScene.h"

namespace game {

class CompletePop;
class LineAtPop;

/// The first scene of every run, and the one that the game falls back on. Its picture is the tutorial's, the
/// regular one, the one for a complete collection, or the special one that the player may choose.
class TitleScene : public BaseScene {
public:
    TitleScene() : BaseScene("TitleScene") {}

    void _start() override;
    void play_loop() override;
    void _remove() override;
    void _delete() override;
    bool isBusy() const override;

private:
    enum Button { NONE, START, FRIEND, PRIVACY, CERTIFICATE };

    void setUpButtons();
    void hidePictures();
    void showTutorialPicture();
    void updateTitleImage();
    void showCast(const char* lady, const char* butlers);
    void onSelectImageButton();

    void serveButton(int button);
    void startGame();
    void changeButlerPose();

    int btnFlg = NONE;
    rt::Ref<LineAtPop> lineAtPop;    ///< Null until it is first opened.
    rt::Ref<CompletePop> trophypop;  ///< The same.
    /// Ends when the title is left: the terms popup outlives a scene change, and may answer after it.
    rt::Lifetime onScreen;
};

}  // namespace game
