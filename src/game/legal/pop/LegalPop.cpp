/*
 * Wires the buttons, creates the web view and loads the first page, all in the constructor, so
 * createWebView has to run before setActiveTab. A tab with a page sets currentUrl and goes through
 * loadWebPage, which the reload button repeats for the same address. The listeners on the web view
 * report the outcome: a finished load hides the loading clip, and a failure shows the reload
 * button with its reason.
 */
#include "game/legal/pop/LegalPop.h"

#include <stdexcept>

#include "corvale/utility/DisplayUtil.h"
#include "game/system/SysUtil.h"
#include "runtime/Player.h"
#include "runtime/display/TextField.h"

namespace game::legal {

LegalPop::LegalPop(std::string_view initDocumentType) : BasePop("LegalPop") {
    setup(child("pop"), child("bg"), true);
    onRelease("pop.closeBtn", [this] {
        // The closing fade works on the popup's two clips and knows nothing of the web view, which
        // is therefore hidden separately, before the fade starts.
        if (webView) webView->setVisible(false);
        close();
    });
    onRelease("pop.reloadBtn", [this] { onReloadBtn(); });
    onRelease("pop.tab.termsBtn", [this] { setActiveTab(DocType::TERMS); });
    onRelease("pop.tab.commerceBtn", [this] { setActiveTab(DocType::COMMERCE); });
    createWebView();
    hideLoading();
    reloadBtn->hide();
    setActiveTab(initDocumentType);
}

void LegalPop::createWebView() {
    webView = rt::host().webViews.create();
    if (!webView) return;
    const rt::Rect area = child("pop.webViewArea")->globalBounds();
    webView->setViewport(corvale::DisplayUtil::stageToDisplayRect(area.x, area.y, area.width, area.height));

    listeners.push_back(webView->locationChanged.subscribe(
        [this](const std::string& url) { logDebug("Location change: " + url); }));
    listeners.push_back(webView->loaded.subscribe([this] {
        logDebug("Load complete: " + webView->location());
        hideLoading();
    }));
    listeners.push_back(webView->failed.subscribe([this](const std::string& reason) {
        logDebug("Load error: " + reason);
        showReload(reason + " (" + std::to_string(webView->errorCode()) + ")");
        webView->setVisible(false);
    }));
}

void LegalPop::setActiveTab(std::string_view kind) {
    const bool hasPage = kind == DocType::TERMS || kind == DocType::COMMERCE;
    if (!hasPage && kind != DocType::SETTLEMENT)
        throw std::logic_error("Not implemented. tab: " + std::string(kind));
    // Choosing the open tab again does not reload its page; that is left to onReloadBtn.
    if (kind == activeTab) return;

    activeTab = kind;
    tab->gotoAndStop(kind);
    if (!hasPage) return;
    currentUrl = SysUtil::webHostUrl("/app_p/" + activeTab + ".html");
    loadWebPage();
}

void LegalPop::loadWebPage() {
    // Without a web view each attempt ends here, so the reload button stays up with this text.
    if (!webView) return showReload("not_supported");
    reloadBtn->hide();
    loading->gotoAndPlay(2);
    loading->show();
    webView->setVisible(true);
    webView->load(currentUrl);
}

void LegalPop::hideLoading() {
    loading->gotoAndStop(1);
    loading->hide();
}

void LegalPop::showReload(const std::string& reason) {
    reloadBtn->child<rt::TextField>("errorCodeText")->setText(reason);
    reloadBtn->show();
}

void LegalPop::dispose() {
    // The base drops the listeners first, while the web view still exists; their handlers use it,
    // so none may run once it is reset.
    BasePop::dispose();
    webView.reset();
}

}  // namespace game::legal
