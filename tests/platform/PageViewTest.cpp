/*
 * Loads pages through a windowless web view against scripted HTTP replies and compares what the
 * view reports. The fixture picks its reply by how the address ends, so a test chooses an outcome
 * by the address it loads. A load reports nothing until host.tick() or host.wait() runs. Address
 * changes, failures and completions go into one list, so their order is checked along with their
 * content.
 */
#include <gmock/gmock.h>

#include "platform/headless/HeadlessHost.h"
#include "platform/web/WindowlessWebViews.h"

namespace platform {
namespace {

using testing::ElementsAre;

class PageViewTest : public testing::Test {
protected:
    PageViewTest() {
        host.http.responder = [](const rt::HttpRequest& request) -> std::optional<rt::HttpResponse> {
            if (request.url.ends_with("silent")) return std::nullopt;
            if (request.url.ends_with("gone")) return rt::HttpResponse{404, "<title>Gone</title>"};
            if (request.url.ends_with("huge")) return rt::HttpResponse{200, std::string(1 << 20, 'x')};
            // Upper-case tags, a line break, outer spaces and an entity make the title hard to
            // read; the tests expect "利用規約 & more" from it.
            return rt::HttpResponse{200, "<html><TITLE>\n 利用規約 &amp; more </TITLE><p>text"};
        };
        view->setVisible(true);
    }

    HeadlessHost host;
    WindowlessWebViews views{host.http};
    std::unique_ptr<rt::WebView> view = views.create();
    std::vector<std::string> events;
    // The subscriptions are declared after the list and the view, so they are destroyed first and
    // cannot push into a list that is gone.
    rt::Subscription changed = view->locationChanged.subscribe([this](auto& url) { events.push_back(url); });
    rt::Subscription failed = view->failed.subscribe([this](auto& why) { events.push_back(why); });
    rt::Subscription loaded = view->loaded.subscribe([this] { events.push_back("loaded " + view->title()); });
};

TEST_F(PageViewTest, ReportsTheAddressAsRequestedAndAFailureBeforeCompletion) {
    const std::string url = "https://Example.test:443/a b?x=%7e&y=1";
    view->load("https://example.test/overtaken");
    // This load overtakes the one before it, which must leave no event.
    view->load(url);
    EXPECT_THAT(events, ElementsAre());
    host.tick();
    EXPECT_EQ(view->location(), url);

    for (const char* next : {"https://example.test/gone", "https://example.test/huge"}) {
        view->load(next);
        host.tick();
    }
    view->load(url);
    // Stopped before the tick, the third load of this address adds nothing to the list below.
    view->stop();
    host.tick();
    EXPECT_THAT(events, ElementsAre(url, "loaded 利用規約 & more", "HTTP 404", "loaded ",
                                    "the page is too large", "loaded "));
}

TEST_F(PageViewTest, AHostThatNeverAnswersFailsTheLoadInTime) {
    view->load("https://example.test/silent");
    // The limit is exact: nothing at 9,999, the timeout at 9,999 + 1 = 10,000.
    host.wait(9'999);
    EXPECT_THAT(events, ElementsAre());
    host.wait(1);
    EXPECT_THAT(events, ElementsAre("Timeout.", "loaded "));
    EXPECT_EQ(views.shown()->html(), "");

    view->load("https://example.test/");
    // Twice the limit, so a timeout left running by either load would show up as an extra event.
    host.wait(20'000);
    EXPECT_THAT(events,
                ElementsAre("Timeout.", "loaded ", "https://example.test/", "loaded 利用規約 & more"));
}

TEST_F(PageViewTest, FollowsALinkOnlyWhenAllowed) {
    view->load("https://example.test/wall/index.php?id=1");
    host.tick();
    std::vector<std::string> asked;
    view->allowNavigation = [&](const std::string& url) {
        asked.push_back(url);
        return url.ends_with("next");
    };

    views.shown()->follow("market://details?id=1");
    EXPECT_EQ(view->location(), "https://example.test/wall/index.php?id=1");
    views.shown()->follow("../next");
    EXPECT_THAT(asked, ElementsAre("market://details?id=1", "https://example.test/next"));
    // The two requests are the first page and "next"; the refused link sent none.
    EXPECT_EQ(host.http.requests.size(), 2u);
    EXPECT_EQ(view->location(), "https://example.test/next");
}

TEST_F(PageViewTest, MayBeDestroyedByItsOwnCallbacks) {
    const auto closing = view->failed.subscribe([this](auto&) { view.reset(); });
    view->load("https://example.test/gone");
    host.tick();
    EXPECT_THAT(events, ElementsAre("HTTP 404"));

    view = views.create();
    view->setVisible(true);
    view->allowNavigation = [this](auto&) { return view.reset(), true; };
    views.shown()->follow("https://example.test/");
    // The one request is the earlier "gone"; an allowed link whose view has been destroyed sends
    // nothing.
    EXPECT_EQ(host.http.requests.size(), 1u);
    EXPECT_EQ(views.shown(), nullptr);
}

}  // namespace
}  // namespace platform
