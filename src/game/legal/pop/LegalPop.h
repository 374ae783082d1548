#pragma once

#include <memory>
#include <string>

#include "game/legal/DocType.h"
#include "game/legal/pop/BasePop.h"
#include "runtime/host/WebView.h"

namespace game::legal {

/// Shows the legal pages of the web host in a web view, under a tab each. It starts loading as it is built.
class LegalPop : public BasePop {
public:
    explicit LegalPop(std::string_view initDocumentType = DocType::TERMS);

    /// Throws `std::logic_error` for a document that has no tab.
    void setActiveTab(std::string_view kind);
    void loadWebPage();
    void onReloadBtn() { loadWebPage(); }
    void dispose() override;

private:
    void createWebView();
    void hideLoading();
    void showReload(const std::string& reason);

    const rt::Ref<rt::Clip> tab = child("pop.tab");
    const rt::Ref<rt::Clip> reloadBtn = child("pop.reloadBtn");
    const rt::Ref<rt::Clip> loading = child("pop.loading");
    std::string activeTab;
    std::string currentUrl;
    std::unique_ptr<rt::WebView> webView;  ///< Null on a platform without one.
};

}  // namespace game::legal
