#pragma once

#include <memory>
#include <vector>

#include "platform/web/PageView.h"

namespace platform {

/// Web views that load and report like the window's, and show nothing.
class WindowlessWebViews : public rt::WebViews {
public:
    explicit WindowlessWebViews(rt::Http& http) : http_(http) {}

    std::unique_ptr<rt::WebView> create() override;

    /// The visible view that was made last; null when none is visible.
    PageView* shown() const;

private:
    class View;

    rt::Http& http_;
    rt::Signal<PageView*&> rollCall_;
};

}  // namespace platform
