#pragma once

#include "game/pop/BaseReviewPop.h"

namespace game {

/// The lead-in to the secret stage: how many stickers it still takes, or that there are enough. The review
/// question follows unless it is settled.
class SecretYudoPop : public BaseReviewPop {
public:
    SecretYudoPop();

    void _open();

private:
    enum { YET_OK = FIRST_OWN_BUTTON, FILL_OK };

    rt::Ref<rt::Clip> addLeadIn(std::string_view name, int stickerCount, int okCode);
    void onButton(int code) override;

    rt::Ref<rt::Clip> yet;
    rt::Ref<rt::Clip> fill;
};

}  // namespace game
