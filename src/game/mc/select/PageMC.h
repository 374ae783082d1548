#pragma once

#include "game/mc/select/PageBaseMC.h"

namespace game {

/// A page of five stages, with a little scene of its own beside the middle one.
class PageMC : public PageBaseMC {
public:
    PageMC();

    void setWaku(int number) override;
    void wakuAnimSet(AnimStat kind) override;

private:
    std::vector<int> unlockOrder() const override { return {1, 2, 4, 5, 3}; }
    void whileOpening(bool isOpen) override;
    rt::Clip& decoration() const { return *animeSet.at(pageNo - 1); }

    std::vector<rt::Ref<rt::Clip>> animeSet;  ///< The scenes of all such pages, from page 1.
    int pageNo = 1;
};

}  // namespace game
