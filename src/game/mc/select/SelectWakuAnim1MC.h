#pragma once

#include "game/mc/select/SelectWakuBaseMC.h"

namespace game {

class Trophy;

/// The card of an ordinary stage. The mini game's also shows the best trophy won.
class SelectWakuAnim1MC : public SelectWakuBaseMC {
public:
    SelectWakuAnim1MC();

    void changeStage(int number) override;
    void _remove() override;

private:
    rt::Ref<Trophy> trophy;
};

}  // namespace game
