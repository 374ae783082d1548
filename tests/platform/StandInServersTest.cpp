/*
 * Checks that addresses are claimed by their host alone: other hosts get nothing from answer() or
 * localPage(), while the listed links lead to local files that can be read and hold the expected
 * title.
 */
#include "platform/standin/StandInServers.h"

#include <gmock/gmock.h>

#include "platform/headless/HeadlessHost.h"
#include "runtime/host/Files.h"

namespace platform {
namespace {

TEST(StandInServers, AnswerForUnsetHostsAloneAndLinksLeadToPagesThatExist) {
    HeadlessHost host;
    // The known name appears here as the start of a longer host, in the query and as the user name
    // before the @. A plain search for it would match all three.
    for (const char* url :
         {"https://real.test/app_p/terms.html", "https://a.quillmarsh.example.real.test/",
          "https://real.test/?a.quillmarsh.example", "https://a.quillmarsh.example@real.test"}) {
        EXPECT_FALSE(standInServers::answer({url})) << url;
        EXPECT_FALSE(standInServers::localPage(url)) << url;
    }

    // The address with ../ must end at the general link page, not at a file outside the pages.
    const std::pair<std::string, std::string> links[] = {
        {"https://www.quillmarsh.example/app_p/privacy.html", "<title>プライバシーポリシー"},
        {"https://www.quillmarsh.example/app_p/privacy_en.html", "<title>Privacy"},
        {"https://app.quillmarsh.example/api_v1/toiawase.php?app_ver=1", "<title>お問い合わせ"},
        {"https://app.quillmarsh.example/../../CMakeLists.txt", "<title>リンク先"},
        {"https://ios-store.example/porukane2", "<title>リンク先"},
    };
    for (const auto& [url, title] : links) {
        EXPECT_THAT(host.files().read(standInServers::localPage(url).value()).value_or(""),
                    testing::HasSubstr(title));
    }
}

}  // namespace
}  // namespace platform
