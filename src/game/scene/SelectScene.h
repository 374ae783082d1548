#pragma once

#include <array>
#include <vector>

#include "game/system/Scene/BaseScene.h"

namespace game {

class CompletePop;
class FooterMC;
class PageBaseMC;
class ReviewPop;
class SecretYudoPop;

/// The stage select. Each page that comes into view plays its pending clear stamps, then its pending unlocks;
/// then the prompts that are due open, and the player has the controls.
class SelectScene : public BaseScene {
public:
    static constexpr int PAGE_MAX = 8;
    static constexpr int ONE_PAGE_MAX = 5;

    SelectScene();

    void _start() override;
    void play_loop() override;
    void _delete() override;
    bool isBusy() const override;

private:
    enum Step {
        STEP_CLEAR_CHECK,
        STEP_CLEAR_TAIKI,
        STEP_KAIHO_CHECK,
        STEP_KAIHO_TAIKI,
        STEP_POP_CHECK,
        STEP_ALL_CLEAR,  ///< Idle, or turning a page.
    };
    enum Button { NONE = 0, SERIES = 1, STICKER_BOOK = 3, TITLE = 7 };
    enum Turn { NO_TURN, TURN_LEFT, TURN_RIGHT };
    static constexpr int crrentMax = 2;

    PageBaseMC& page(int number) const { return *PAGE_ARR.at(number - 1); }
    bool isIdle() const { return stepStat == STEP_ALL_CLEAR && moveFlg == 0; }

    void buildPages();
    void openLastPlayedPage();
    void setUpButtons();
    void showArrows(bool left, bool right);
    void showArrowsOfPage() { showArrows(pageNo > 1, pageNo < PAGE_MAX); }

    void enterStage(int stageNo);
    void runEntryStep();
    void lockFooter();
    void handPageToPlayer();
    void serveControls(int button);
    void stageNameCheck();

    void onArrow(Turn turn);
    void addPageMove(Turn turn);
    static int addBufferCrrent(int index) { return (index + 1) % crrentMax; }
    void serveTurnQueue();
    void startTurn(int newPageNo);
    void advanceTurn();

    enum class Prompt { Complete, SecretYudo, Review };
    /// The prompts due now, in the order they open: each after the one before has closed.
    std::vector<Prompt> duePrompts() const;
    void checkOpenPops();
    void paintPromptsAhead();
    template <class Pop>
    void openPrompt(rt::Ref<Pop>& pop);

    rt::Ref<rt::Clip> headerMC = child("headerMC");
    rt::Ref<FooterMC> footerMC;
    std::vector<rt::Ref<PageBaseMC>> PAGE_ARR;  ///< From page 1.
    int pageNo = 1;                             ///< The page in view, or the one being turned to.
    double defaultPageX = 0;
    double defaultPageY = 0;

    Step stepStat = STEP_CLEAR_CHECK;
    int stepDelay = 0;
    int moveFlg = 0;      ///< During a turn, the page that opens.
    int moveFlgOld = 0;   ///< During a turn, the page that closes.
    int pageJumpFlg = 0;  ///< The page of the dot tapped last, until the loop takes it.
    int btnFlg = NONE;
    int clickCooldown = 0;  ///< Ticks for which the arrows are ignored.

    // Turns asked for with the arrows. One slot always stays free, so at most one turn waits.
    std::array<Turn, crrentMax> ringBuffer{};
    int addcurrent = 0;
    int reedcurrent = 0;

    bool visibleFlg = false;  ///< An unlock has hidden the arrows; the next two say how they were.
    bool wasLeftShown = false;
    bool wasRightShown = false;

    rt::Subscription seriesPressed;

    // The prompts, each null until it is first due.
    rt::Ref<CompletePop> completePop;
    rt::Ref<SecretYudoPop> secretYudoPop;
    rt::Ref<ReviewPop> reviewPop;
};

}  // namespace game
