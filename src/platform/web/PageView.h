#pragma once

#include <memory>
#include <string>

#include "runtime/Signal.h"
#include "runtime/host/Http.h"
#include "runtime/host/WebView.h"

namespace platform {

/// A web view short of its widget: it fetches pages, follows links and sends the events. The headless host
/// uses it as it is.
class PageView : public rt::WebView {
public:
    explicit PageView(rt::Http& http) : http_(http) {}

    void load(const std::string& url) override;
    /// A host that does not answer in time fails the load.
    void stop() override;
    void setViewport(const rt::Rect& viewport) override { viewport_ = viewport; }
    void setVisible(bool visible) override { visible_ = visible; }
    std::string location() const override { return location_; }
    std::string title() const override { return title_; }
    int errorCode() const override { return errorCode_; }

    /// The player taps a link of the page; `href` may be relative.
    void follow(const std::string& href);

    const rt::Rect& viewport() const { return viewport_; }
    bool visible() const { return visible_; }
    /// Empty after a failed load.
    const std::string& html() const { return html_; }

protected:
    /// `html` has changed.
    virtual void showPage() {}

    rt::Http& http() const { return http_; }
    /// The full address that a link or a picture of the shown page means.
    std::string resolve(const std::string& href) const;

private:
    void arrive(const rt::HttpResponse& response);

    rt::Http& http_;
    std::unique_ptr<rt::HttpCall> call_;
    rt::Subscription timeout_;
    std::string location_;
    std::string pageUrl_;  ///< Of the shown page; it lags behind `location_` during a load.
    std::string title_;
    std::string html_;
    rt::Rect viewport_;
    int errorCode_ = 0;
    bool visible_ = false;
    rt::Lifetime lifetime_;
};

}  // namespace platform
