#pragma once

#include "game/promotion/embedded/JishaPage.h"

namespace game {

class Appjisha;

/// The app wall's page. It is loaded once and shown again without loading for as long as it stays good.
class AppJishaWebView {
public:
    AppJishaWebView(Appjisha& wall, int displayHeight);

    /// Records the web area, in stage units.
    void _set(const rt::Rect& area) { page.setArea(area); }
    void _start();
    void _stop();
    void _remove();
    void _chudan() { page.hide(); }
    void _active();
    bool isStarted() const { return startFlg; }

private:
    enum class Result { None, Good, Failed };

    void showOrLoad();
    void onComplete();
    void onFailure();

    Appjisha& _parentJisha;
    JishaPage page;
    bool startFlg = false;         ///< The wall is open.
    Result _ngFlg = Result::None;  ///< Of the last load that ended.
};

}  // namespace game
