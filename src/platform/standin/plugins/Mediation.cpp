// The ad-mediation plug-in. Every load succeeds, a video is a dialog, banners draw nothing and nothing earns.

#include "platform/standin/StandInPlugin.h"
#include "platform/standin/plugins/Plays.h"

namespace platform {
namespace {

using Arguments = StandInPlugin::Arguments;

std::string named(const std::string& call) {
    return "jp.quillmarsh.Max." + call;
}

std::string detailOf(const std::string& adUnitId) {
    return "AdUnitID:" + adUnitId + ",AdNetworkName:stand-in";
}

// Sets up the calls for one kind of video. The handlers outlive this function, so they share the
// unit through a shared_ptr; each kind has its own, and one unit at a time.
void playVideo(StandInPlugin& plugin, const std::string& kind, bool rewards) {
    struct Unit {
        std::string detail;
        bool isLoaded = false;
    };
    const auto unit = std::make_shared<Unit>();

    // Replaces the whole unit, so a new Init also forgets an ad that was loaded.
    plugin.on(named("Init" + kind), [unit](const Arguments& arguments) {
        *unit = {detailOf(std::get<std::string>(arguments.at(0)))};
    });
    plugin.answer(named("IsReady" + kind), [unit](const Arguments&) { return unit->isLoaded; });
    plugin.on(named("Load" + kind), [&plugin, unit](const Arguments&) {
        unit->isLoaded = true;
        plugin.send("didLoad", unit->detail);
    });
    plugin.answer(named("Show" + kind), [&plugin, unit, rewards](const Arguments&) {
        // Showing uses up the load: a second Show without another Load returns false, with no
        // dialog and no events.
        if (!std::exchange(unit->isLoaded, false)) return false;
        plugin.send("didDisplay", unit->detail);
        const Prompt video{"動画広告", "本物の広告は表示されません。", {"最後まで見る", "とちゅうで閉じる"}};
        plugin.prompter().ask(video, [&plugin, unit, rewards](int button) {
            // The hiding is reported before the reward. Only the first button, watching to the
            // end, earns one, and only for a kind that rewards.
            plugin.send("didHide", unit->detail);
            if (rewards && button == 0) plugin.send("didRewardUser", unit->detail);
        });
        return true;
    });
}

void playView(StandInPlugin& plugin, const std::string& kind) {
    // Makes a handler that sends the given event for the ad unit named in the first argument. The
    // code is kept as a bare pointer, so it must be a string literal or live as long as the
    // plug-in.
    const auto report = [&plugin](const char* code) {
        return [&plugin, code](const Arguments& arguments) {
            plugin.send(code, detailOf(std::get<std::string>(arguments.at(0))));
        };
    };
    plugin.on(named("Create" + kind), report("didLoad"));
    // No state is kept for views: Show reports its event even when Create was never called.
    plugin.on(named("Show" + kind), report("didAdExpanded"));
    plugin.accept({named("Hide" + kind), named("Destroy" + kind)});
}

}  // namespace

void playMediation(StandInPlugin& plugin) {
    // Starts as false. Initializing sets it at once, while the event follows by timer, so a query
    // in between already says true.
    const auto isInitialized = std::make_shared<bool>();
    plugin.answer(named("IsInitializedSdk"), [isInitialized](const Arguments&) { return *isInitialized; });
    plugin.on(named("InitializeSdk"), [&plugin, isInitialized](const Arguments&) {
        *isInitialized = true;
        plugin.send("didInitializeSdk");
    });

    // Remembered for this run only, so that IsMuted gives back what SetMute was last told.
    const auto isMuted = std::make_shared<bool>();
    plugin.answer(named("IsMuted"), [isMuted](const Arguments&) { return *isMuted; });
    plugin.on(named("SetMute"),
              [isMuted](const Arguments& arguments) { *isMuted = std::get<bool>(arguments.at(0)); });

    // Taken one by one because each name still needs the prefix from named().
    for (const char* call : {"SetHasUserConsent", "SetIsAgeRestrictedUser", "SetDoNotSell",
                             "SetConsentFlowSettings", "SetDebugUserGeographyGDPR", "ShowMediationDebugger",
                             "SetCreativeDebuggerEnabled", "UpdateMRecPosition"})
        plugin.accept({named(call)});

    // Closing an interstitial never sends a reward, whichever button is chosen.
    playVideo(plugin, "InterstitialAd", false);
    playVideo(plugin, "RewardedAd", true);
    playView(plugin, "Banner");
    playView(plugin, "MRec");
}

}  // namespace platform
