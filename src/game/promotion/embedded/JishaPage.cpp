/*
 * Wraps a web view around one page of the app server: builds its address, judges its title and
 * decides where its links go. load() adds a random value to the address, and routeLink() later
 * compares the view's location with that exact string to tell whether it still stands on the page.
 * Hiding and showing only move the view, so the page stays loaded.
 */
#include "game/promotion/embedded/JishaPage.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "corvale/app/App.h"
#include "corvale/utility/Device.h"
#include "corvale/utility/Random.h"
#include "game/Setting.h"
#include "runtime/Player.h"
#include "runtime/host/System.h"

namespace game {

using corvale::App;

namespace {

constexpr int MAX_CACHE_BUSTER = 1000;
constexpr double HIDDEN_Y = -2000;
constexpr std::array ERROR_TITLE_WORDS{"404", "Not", "ページが"};
constexpr std::array WEB_SCHEMES{"https://", "http://"};
constexpr std::array STORE_SCHEMES{"itms-apps://", "market://"};

std::string lowered(std::string text) {
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

bool hasScheme(const std::string& url, const auto& schemes) {
    return std::ranges::any_of(schemes,
                               [text = lowered(url)](auto scheme) { return text.starts_with(scheme); });
}

/// Of a web address; without user name and port.
std::string hostOf(std::string url) {
    // Needs a web address, so that "//" is there. The user part goes before the port is cut, as it
    // may hold a colon too: "a:b@Host:80" becomes "Host:80" and then "host".
    url.erase(0, url.find("//") + 2);
    url = url.substr(0, url.find_first_of("/\\?#"));
    url.erase(0, url.rfind('@') + 1);
    return lowered(url.substr(0, url.find(':')));
}

std::string addressOf(const std::string& path, UrlQuery query) {
    // With app_id in front the query is never empty, so load() can append with "&".
    query.insert(query.begin(), {"app_id", std::to_string(App::id())});
    query.insert(query.end(), {{"v_no", App::ver()}, {"airVer", App::airVer()}, {"platform", "native"}});
    return httpsUrl(App::jishaDomain(), path, query);
}

bool isAdNetwork(const std::string& url) {
    const std::string fragment = lowered(setting::adHostFragment.value());
    // An empty fragment has to be ruled out, since find() would match it in every host.
    return !fragment.empty() && hasScheme(url, WEB_SCHEMES) &&
           hostOf(url).find(fragment) != std::string::npos;
}

}  // namespace

rt::Rect JishaPage::visibleSize() {
    rt::Rect size{0, 0, rt::kStageWidth, rt::kStageHeight};
    if (corvale::Device::isWindows()) return size;
    const rt::DeviceInfo device = rt::host().system.device();
    // Only the side on which the screen is longer than the stage grows. For instance, a stage of
    // 480 by 800 on a screen of 1080 by 1920 gives max(480, 450) by max(800, 853.3), so 480 by
    // 853.3.
    size.width = std::max(size.width, 1.0 * rt::kStageHeight * device.screenWidth / device.screenHeight);
    size.height = std::max(size.height, 1.0 * rt::kStageWidth * device.screenHeight / device.screenWidth);
    return size;
}

int JishaPage::xGetRandom(int min, int max) {
    return corvale::Random::range(min, max);
}

JishaPage::JishaPage(const std::string& type, const std::string& path, const UrlQuery& size,
                     Handlers handlers)
    : _url(addressOf(path, size)), isLoaded_(std::move(handlers.isLoaded)) {
    using enum NativeWebViewPackage::Kind;
    view_.setType(type);
    listeners_.push_back(view_.addEventListener(LoadComplete, [on = handlers.onComplete](auto&) { on(); }));
    listeners_.push_back(view_.addEventListener(Error, [on = handlers.onError](auto&) { on(); }));
    // Holds this, so the object must stay where it was built.
    listeners_.push_back(view_.addEventListener(LocationChanging, [this](auto& event) { routeLink(event); }));
}

void JishaPage::load() {
    _urlWithRand = _url + "&xram=" + std::to_string(xGetRandom(1, MAX_CACHE_BUSTER));
    view_.loadURL(_urlWithRand);
}

bool JishaPage::hasErrorTitle() const {
    const std::string text = title();
    return text.empty() ||
           std::ranges::any_of(ERROR_TITLE_WORDS, [&](auto word) { return text.find(word) != text.npos; });
}

void JishaPage::hide() {
    // The negative y makes setViewPort() hide the view; area_ is kept for show().
    view_.setViewPort({area_.x, HIDDEN_Y, area_.width, area_.height});
}

void JishaPage::dispose() {
    view_.stop();
    // The listeners go before the view, so that its end cannot call back into the owner.
    listeners_.clear();
    view_.dispose();
}

void JishaPage::routeLink(NativeWebViewPackage::Event& event) const {
    const std::string& link = event.location;
    if (isAdNetwork(link)) return;

    const bool isWeb = hasScheme(link, WEB_SCHEMES);
    // While the page loads, or once the view has moved on from our address, web links stay in the
    // view. A store link is then cancelled without being opened.
    const bool leavesOurPage =
        isLoaded_() && view_.location() == _urlWithRand && link != _urlWithRand && link != _url;
    // A page is never let at local files or other programs, in the view or outside it.
    event.cancelled = leavesOurPage || !isWeb;
    if (leavesOurPage && (isWeb || hasScheme(link, STORE_SCHEMES))) rt::host().system.openUrl(link);
}

}  // namespace game
