#pragma once

#include <string>

#include "game/pop/BasePop.h"

namespace game {

/// The text hints of the stage being played. None is ever locked, and reading them stores nothing.
class HintPop : public BasePop {
public:
    HintPop();

    void _open();
    /// True while the popup is open.
    bool _loop();

private:
    static constexpr int CLOSE = 4;

    void checkHintBox();
    rt::Clip& slot(int hintNo) const;

    rt::Ref<rt::Clip> _dialogMC = child("_dialogMC");
    std::string stageNo;  ///< The stage's tag.
    int hintNum = 0;
    int saveKanriNo = 0;  ///< The stage's save slot.
};

}  // namespace game
