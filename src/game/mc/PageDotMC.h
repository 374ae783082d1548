#pragma once

#include "runtime/display/Clip.h"

namespace game {

/// One page's dot in the footer.
class PageDotMC : public rt::Clip {
public:
    PageDotMC() : Clip("PageDotMC") {}

    /// Its frame n shows the number n.
    const rt::Ref<rt::Clip> _suziMC = child("_suziMC");
};

}  // namespace game
