/*
 * Serves both kinds of video with one screen: `present` shows the buttons that fit the kind, and
 * the press on one reports its ending.
 */
#include "game/max/stub/MaxStubVideoAdView.h"

namespace game {

MaxStubVideoAdView::MaxStubVideoAdView() : Clip("MaxStubVideoAdView") {
    setName("Max_VIDEO_AD");
}

void MaxStubVideoAdView::present(bool rewarded, const std::string& adUnitId,
                                 std::function<void(Ending)> onEnd) {
    setParam("title", rewarded ? "ダミー動画リワード" : "ダミー動画インタースティシャル");
    setParam("unit", adUnitId);

    // The view is reused, so handlers left from an earlier showing must go, or one press would
    // report twice.
    presses.clear();
    const auto offer = [&](const char* name, bool shown, Ending ending) {
        const auto button = child(name);
        button->setVisible(shown);
        // `onEnd` and `ending` are copied into the handler, which outlives this call.
        presses.push_back(button->pressed.subscribe([this, onEnd, ending](const rt::PointerEvent&) {
            presses.clear();
            onEnd(ending);
        }));
    };
    offer("crossButton", true, Ending::Closed);
    offer("closeButton", !rewarded, Ending::Closed);
    offer("watchedButton", rewarded, Ending::Watched);
    offer("abortedButton", rewarded, Ending::Closed);
    offer("failedButton", true, Ending::Failed);
}

}  // namespace game
