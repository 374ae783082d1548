#pragma once

#include <vector>

#include "game/pop/BasePop.h"

namespace game {

/// A popup of panels that asks whether the game is fun, invites a store review if so, and says thanks.
class BaseReviewPop : public BasePop {
public:
    /// True while the popup is open.
    bool _loop();

protected:
    enum Button { FUN = 1, NOT_YET, BORING, REVIEW, NO_REVIEW, CLOSE, FIRST_OWN_BUTTON };

    BaseReviewPop(std::string_view symbol, Timeline timeline);

    /// Makes that child of the dialog one of the panels, hidden for now.
    rt::Ref<rt::Clip> addPanel(std::string_view name);
    /// Hides the other panels; all of them for null.
    void showPanel(const rt::Ref<rt::Clip>& panel);
    void askQuestion() { showPanel(_questionMC); }
    virtual void onButton(int code);

private:
    void decline();

    std::vector<rt::Ref<rt::Clip>> panels;
    rt::Ref<rt::Clip> _questionMC = addPanel("_questionMC");
    rt::Ref<rt::Clip> _reviewMC = addPanel("_reviewMC");
    rt::Ref<rt::Clip> _endMC = addPanel("_endMC");
};

}  // namespace game
