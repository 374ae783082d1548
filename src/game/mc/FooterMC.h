#pragma once

#include <vector>

#include "game/system/Input/MyClick.h"
#include "runtime/display/Clip.h"

namespace game {

class Main;
class PageDotMC;

/// The footer of a paged screen: two arrows with a dot for each page between them. Its owner handles the
/// arrows and says which dot is the current one. Pages count from 1.
class FooterMC : public rt::Clip {
public:
    FooterMC();

    /// Builds the stage select's dots. `MyClickManager::getKey` gives the page from the handler's event.
    void setPageDot(int max, const PointerCallback& handler);
    /// The same for the sticker book, which starts on the page that it was left on.
    void setStickerPageDot(int max, const PointerCallback& handler);
    void dotAnimStart(int pageNo);
    void dotAnimEnd(int pageNo);
    void _remove();

    rt::Ref<rt::Clip> leftBtn = child("leftBtn");
    rt::Ref<rt::Clip> rightBtn = child("rightBtn");

private:
    void buildDots(int max, const PointerCallback& handler, int numberedPage);
    void spreadDots();

    Main& main;
    std::vector<rt::Ref<PageDotMC>> PAGE_DOT_ARR;  ///< From page 1.
};

}  // namespace game
