#pragma once

#include "game/pop/BaseSharePop.h"

namespace game {

/// The certificate for collecting every sticker.
class CompletePop : public BaseSharePop {
public:
    /// With a `titleFlg` of 1 it is shown on the title screen, and has no button that leads there.
    explicit CompletePop(int titleFlg = 0);

    void _open();
    rt::PicturePtr getShareBitmapData() const override;

private:
    static constexpr int TO_TITLE = FIRST_OWN_BUTTON;

    void onButton(int code) override;

    rt::Ref<rt::Clip> _satueiSetMC = hidePhotoSet();
};

}  // namespace game
