#pragma once

#include <functional>
#include <string>

#include "game/promotion/embedded/NativeWebViewPackage.h"
#include "game/system/Utils/UrlVariables.h"

namespace game {

/// What the app wall and the promotion share: one of our own pages in a web view, the judging of its title,
/// and the routing of its links.
class JishaPage {
public:
    struct Handlers {
        std::function<void()> onComplete;
        std::function<void()> onError;
        /// Whether the owner counts the page as loaded. Only then do its links leave the app.
        std::function<bool()> isLoaded;
    };

    /// The size of the screen in stage units, in a rectangle at the origin.
    static rt::Rect visibleSize();
    /// Both ends included.
    static int xGetRandom(int min, int max);

    /// `path` is on the app server. `size` is the part of the query that tells the page how much room it has.
    JishaPage(const std::string& type, const std::string& path, const UrlQuery& size, Handlers handlers);

    /// Without the cache-busting value.
    const std::string& url() const { return _url; }
    /// Fetches the page afresh. Throws where there is no web view.
    void load();
    std::string title() const { return view_.title(); }
    /// Servers send their error pages as pages, so the title has to tell.
    bool hasErrorTitle() const;

    /// In stage units.
    void setArea(const rt::Rect& area) { area_ = area; }
    void show() { view_.setViewPort(area_); }
    void hide();
    void dispose();

private:
    void routeLink(NativeWebViewPackage::Event& event) const;

    NativeWebViewPackage view_;
    std::string _url;
    std::string _urlWithRand;  ///< Of the last load.
    rt::Rect area_;
    std::function<bool()> isLoaded_;
    std::vector<rt::Subscription> listeners_;
};

}  // namespace game
