/*
 * Finds the shown view by asking round: `shown` sends a null pointer through the signal, each
 * visible view writes itself into it, and the last to do so is returned.
 */
#include "platform/web/WindowlessWebViews.h"

namespace platform {

class WindowlessWebViews::View : public PageView {
public:
    explicit View(WindowlessWebViews& owner)
        : PageView(owner.http_), rollCall_(owner.rollCall_.subscribe([this](PageView*& shown) {
              if (visible()) shown = this;
          })) {}

private:
    rt::Subscription rollCall_;
};

std::unique_ptr<rt::WebView> WindowlessWebViews::create() {
    return std::make_unique<View>(*this);
}

PageView* WindowlessWebViews::shown() const {
    PageView* view = nullptr;
    rollCall_.notify(view);
    return view;
}

}  // namespace platform
