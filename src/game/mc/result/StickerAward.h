#pragma once

#include <string>
#include <vector>

namespace rt {
class Clip;
}

namespace game {

/// The stickers that the run just ended has won, and how the result screen's award card shows them.
class StickerAward {
public:
    /// A name as it fits on the card.
    static std::string shortName(const std::string& name);

    /// Copies the lists that the progress holds now.
    StickerAward();

    bool empty() const { return resultStickerArr.empty(); }
    /// Shows the first sticker and the count; the award must not be empty.
    void fill(rt::Clip& card) const;

    std::vector<int> resultStickerArr;     ///< The new ones first.
    std::vector<int> resultnewStickerArr;  ///< Those that were not held before.

private:
    void stickerSort();
};

}  // namespace game
