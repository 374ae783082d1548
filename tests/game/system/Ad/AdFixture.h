/*
 * Gives the ad tests a chosen device, canned server replies keyed by a piece of the URL, and a
 * record of the requests that went out.
 */
#pragma once

#include "game/system/Ad/AdManager.h"
#include "platform/web/WindowlessWebViews.h"
#include "support/ServicesFixture.h"

namespace game {

inline constexpr const char* UNITS_PATH = "/api_v1/get_max.php";
inline constexpr const char* REVIEW_PATH = "/api_v1/get_shinsei.php";
inline constexpr const char* WALL_PATH = "/prof/index_ver3.php";
inline constexpr const char* PROMOTION_PATH = "/app_cm/300x250_disp_ver2.php";
// Android and iOS get different values for the same four units, so a test can tell which
// platform's keys were read: the rewarded video is "rv" on Android and "i-rv" on iOS.
inline constexpr const char* ALL_UNITS =
    "&max_re_and=rv&max_in_and=is&max_ban_and=bn&max_rec_and=mr"
    "&max_re_ios=i-rv&max_in_ios=i-is&max_ban_ios=i-bn&max_rec_ios=i-mr";

class AdFixture : public ServicesFixture {
protected:
    explicit AdFixture(DeviceProfile device) : ServicesFixture({.device = device}) {}

    AdManager& ads() { return *main().adManager; }
    // Null while no page is shown.
    platform::PageView* page() { return host.webViews().shown(); }

    void serve(const char* path, std::string body) { replies[path] = rt::HttpResponse{200, std::move(body)}; }
    /// Starts the game anew, and lets the server's replies arrive.
    void relaunch() {
        // Cleared before the restart, so that requested() afterwards lists only what the new run
        // asked for.
        host.http.requests.clear();
        restart();
        host.wait(2);
    }
    std::vector<std::string> requested(const char* path) const {
        std::vector<std::string> urls;
        for (const auto& request : host.http.requests) {
            if (request.url.find(path) != std::string::npos) urls.push_back(request.url);
        }
        return urls;
    }
};

}  // namespace game
