#pragma once

namespace game {

/// Why an interstitial is shown.
struct InterAdType {
    static constexpr const char* HOUCHI = "Houchi";
    static constexpr const char* CHUDAN = "Chudan";
    static constexpr const char* SCENE_CHANGE = "SceneChange";
    static constexpr const char* ANY = "Any";
};

/// How a request for a video ended. Only `FINISHED` earns the reward.
struct VideoAdResult {
    static constexpr const char* FINISHED = "finished";
    static constexpr const char* CANCELED = "canceled";
    static constexpr const char* FAILED = "failed";
    static constexpr const char* TIMEOUT = "timeout";
};

/// The kinds of ad placement.
struct AdType {
    static constexpr const char* FOOTER = "footer";
    static constexpr const char* RECTANGLE = "mrec";
    static constexpr const char* INTER_AD = "inter_ad";
    static constexpr const char* INTERSTITIAL_VIDEO = "interstitial_video";
    static constexpr const char* REWORDED_VIDEO = "rewarded_video";
};

}  // namespace game
