#pragma once

#include "game/pop/BaseReviewPop.h"

namespace game {

/// The stage select's review prompt.
class ReviewPop : public BaseReviewPop {
public:
    ReviewPop() : BaseReviewPop("ReviewPop", {}) {}

    void _open();
};

}  // namespace game
