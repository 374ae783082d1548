#pragma once

#include <array>

#include "runtime/display/Clip.h"

namespace game {

class Main;
class StickerMC;

/// A page of the sticker book: four lines of four slots around its origin.
class StickerListMC : public rt::Clip {
public:
    static constexpr int ONE_LIST_STICKER_MAX = 16;
    static constexpr int ONE_LINE_MAX = 4;
    /// Where the page in view rests.
    static constexpr rt::Point REST{320, 560};

    StickerListMC();

    /// Fills the page. It is in view if the book was left on it, and parked otherwise.
    void setFirstStat(int page);
    /// For the last page: hides the slots beyond the last sticker and centres a short last line.
    void listEnd();
    int oneListStickerMax() const { return ONE_LIST_STICKER_MAX; }
    void _remove();

    int stickerPopCallFlg = 0;  ///< The sticker that was tapped, until the scene takes it.

private:
    void listenTo(StickerMC& slot, int stickerNo);

    Main& main;
    std::array<rt::Ref<StickerMC>, ONE_LIST_STICKER_MAX> slots;
    int listNo = 0;
};

}  // namespace game
