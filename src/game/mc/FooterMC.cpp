/*
 * Builds the row of page dots between the footer's arrows and switches their animation. Both
 * setters share `buildDots` and differ only in the page whose number is visible at first. Page n
 * is at index n - 1, so a footer takes one build: a second would append to the row, and `_remove`
 * also lets go of the arrows that the layout measures.
 */
#include "game/mc/FooterMC.h"

#include "game/ButtonManager.h"
#include "game/Main.h"
#include "game/lib/Pro.h"
#include "game/mc/PageDotMC.h"

namespace game {

FooterMC::FooterMC() : Clip("FooterMC"), main(*Main::getInstance()) {}

void FooterMC::setPageDot(int max, const PointerCallback& handler) {
    buildDots(max, handler, 1);
}

void FooterMC::setStickerPageDot(int max, const PointerCallback& handler) {
    buildDots(max, handler, main.pro->lastStickerPage);
}

void FooterMC::buildDots(int max, const PointerCallback& handler, int numberedPage) {
    for (int pageNo = 1; pageNo <= max; ++pageNo) {
        const auto dot = PAGE_DOT_ARR.emplace_back(addNew<PageDotMC>());
        dot->setName("_pageMC" + std::to_string(pageNo));
        dot->_suziMC->gotoAndStop(pageNo);
        dotAnimEnd(pageNo);
        main.buttonManager->addEventListenerDownUp(*dot, handler, ButtonManager::PRESS_SCALE, pageNo);
        // Has to follow `dotAnimEnd`, which hides the number of the dot it resets. If
        // `numberedPage` is outside 1 to `max`, no number is shown.
        dot->_suziMC->setVisible(pageNo == numberedPage);
    }
    // `spreadDots` reads the first dot's width, so an empty row must not reach it.
    if (max > 0) spreadDots();
}

/// With equal gaps between the arrows and the dots; a row that is too long overlaps evenly.
void FooterMC::spreadDots() {
    const double left = leftBtn->x() + leftBtn->width() / 2;
    const double right = rightBtn->x() - rightBtn->width() / 2;
    const double dotWidth = PAGE_DOT_ARR.front()->width();
    const auto count = static_cast<double>(PAGE_DOT_ARR.size());
    // From 100 to 500, three dots of 40 leave 280 for four gaps of 70, which puts the dots at 190,
    // 300 and 410.
    const double gap = (right - left - count * dotWidth) / (count + 1);

    double x = left + gap + dotWidth / 2;
    for (const auto& dot : PAGE_DOT_ARR) {
        dot->setX(x);
        x += dotWidth + gap;
    }
}

void FooterMC::dotAnimStart(int pageNo) {
    // `at` throws `std::out_of_range` for a page without a dot, page 0 included.
    PageDotMC& dot = *PAGE_DOT_ARR.at(pageNo - 1);
    dot._suziMC->show();
    dot.gotoAndPlay("ANIM_START");
}

void FooterMC::dotAnimEnd(int pageNo) {
    PageDotMC& dot = *PAGE_DOT_ARR.at(pageNo - 1);
    dot._suziMC->hide();
    dot.gotoAndStop("ANIM_END");
}

void FooterMC::_remove() {
    for (const auto& dot : PAGE_DOT_ARR) {
        main.buttonManager->removeEventListenerSingle(*dot);
        removeChild(*dot);
    }
    PAGE_DOT_ARR.clear();
    leftBtn = rightBtn = nullptr;
}

}  // namespace game
