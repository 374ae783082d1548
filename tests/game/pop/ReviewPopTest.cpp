/*
 * Plays the review popup once for every row of a table: it puts the stored flag in place, opens
 * the popup, taps the listed buttons in order, then checks the flag, the pages opened and the end
 * part. The rows share one fixture, so the flag and the list of opened pages are reset on each
 * pass.
 */
#include "game/pop/ReviewPop.h"
#include "support/PopFixture.h"

namespace game {
namespace {

using ReviewPopTest = PopFixture<ReviewPop>;

TEST_F(ReviewPopTest, RecordsEachAnswer) {
    const struct {
        int before;
        std::vector<std::string> taps;
        // Declining takes 0 to 1 but 1 to 100, the value that opening the page stores straight
        // from 0.
        int after;
        std::size_t pagesOpened;
    } answers[] = {
        {0, {"_questionMC._madaBtn"}, 1, 0},
        {0, {"_questionMC._tumaranaBtn"}, 1, 0},
        {0, {"_questionMC._omosiroBtn", "_reviewMC._noReviewBtn"}, 1, 0},
        {0, {"_questionMC._omosiroBtn", "_reviewMC._reviewBtn"}, 100, 1},
        {1, {"_questionMC._omosiroBtn", "_reviewMC._noReviewBtn"}, 100, 0},
    };
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.taps.back());
        if (pro().getReviewFlg() != answer.before) pro().setReviewFlg(answer.before);
        host.system.openedUrls.clear();
        build();
        pop->_open();
        waitForRest();
        for (const auto& button : answer.taps) tapOn(button);
        EXPECT_EQ(pro().getReviewFlg(), answer.after);
        EXPECT_EQ(host.system.openedUrls.size(), answer.pagesOpened);
        EXPECT_TRUE(part("_endMC")->isShown());
        EXPECT_EQ(pop->getIsStat(), 1);
    }
}

}  // namespace
}  // namespace game
