/*
 * Checks the utility functions that open web pages and those that read or write the player's
 * record. Opened addresses are collected by the headless host, and the record is the save data of
 * the running game, which a restart loads anew.
 */
#include "game/system/SysUtil.h"

#include <gmock/gmock.h>

#include "game/Main.h"
#include "game/system/SaveData/BaseSharedObject.h"
#include "support/GameFixture.h"

namespace game {
namespace {

using SysUtilTest = GameFixture;

TEST_F(SysUtilTest, OpensPagesOnTheirHosts) {
    host.settings().set("webDomain", "web.test");
    SysUtil::openPrivacyPolicy();
    // A language given as French leads to the English page, while the call without one opens the
    // plain page.
    SysUtil::openPrivacyPolicy("fr");
    SysUtil::openReview();
    SysUtil::openLineFriend();

    const std::string server = "https://" + main().domain;
    const std::string id = std::to_string(main().appID);
    EXPECT_THAT(host.system.openedUrls, testing::ElementsAre("https://web.test/app_p/privacy.html",
                                                             "https://web.test/app_p/privacy_en.html",
                                                             server + "/api_v1/review.php?app_id=" + id,
                                                             server + "/qm-friend?" + id + "-banner"));
}

TEST_F(SysUtilTest, TheContactFormCarriesTheBestIdThereIs) {
    SaveData& data = main().so->data;
    const auto contactUrl = [this] {
        SysUtil::openContact();
        return host.system.openedUrls.back();
    };
    const std::string form = "https://" + main().domain +
                             "/api_v1/toiawase.php?app_name=%E3%83%9D%E3%83%AB%E3%82%AB%E3%83%8D2&app_ver=" +
                             host.system.appVersion() + "&qm_user_id=";

    // The server's id wins over the local one, and with neither the form says none. What counts is
    // that the key exists: an empty server id still hides the local id.
    data.erase("System.QMUserId");
    EXPECT_EQ(contactUrl(), form + "none");
    data["qm_user_id"] = "local";
    EXPECT_EQ(contactUrl(), form + "local");
    data["System.QMUserId"] = "";
    EXPECT_EQ(contactUrl(), form);
    data["System.QMUserId"] = "a&b";
    EXPECT_EQ(contactUrl(), form + "a%26b");
}

TEST_F(SysUtilTest, TheLocalUserIdIsDrawnOnceAndSavedAtOnce) {
    const std::string id = SysUtil::getUserId();
    EXPECT_THAT(id, testing::MatchesRegex("[a-zA-Z]{16}"));
    EXPECT_NE(SysUtil::makeUserId(), id);
    // Nothing saves explicitly before the restart, so the id survives only if drawing it also
    // stored it. makeUserId draws a different one and leaves the stored id alone.
    restart();
    EXPECT_EQ(main().so->data.get("qm_user_id").asString(), id);
    EXPECT_EQ(SysUtil::getUserId(), id);
}

TEST_F(SysUtilTest, ReadsAndResetsThePlayRecord) {
    SaveData& data = main().so->data;
    data.erase("System.FirstPlayAt");
    EXPECT_TRUE(SysUtil::isFirstPlay());
    // Even a time of 0 ends the first play, since the key's presence decides and not its value.
    data["System.FirstPlayAt"] = 0;
    EXPECT_FALSE(SysUtil::isFirstPlay());

    data["System.PlayTimeSec"] = "90";
    EXPECT_EQ(SysUtil::getPlayTimeSec(), 90);
    SysUtil::resetPlayData();
    EXPECT_EQ(SysUtil::getPlayTimeSec(), 0);
}

}  // namespace
}  // namespace game
