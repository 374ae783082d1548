#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/system/SystemBaseClass.h"
#include "runtime/Signal.h"

namespace game {

class Migration;
class MyAnalytics;
class MyFirebase;
class MyIDFA;
class MyNotifications;
class MyOptIn;
class MyPushNotifications;
class MyShare;
class MyTenjin;
class MyUMP;

/// The platform side of start-up, and the app's lifecycle: suspension, resume, the restart after a long
/// absence, and exit. It owns the platform services.
class MainShori : public SystemBaseClass {
public:
    /// Null while no game runs.
    static MainShori* instance();
    static void _active(Main& main, int seconds);
    static void _chudan(Main& main, int flag);

    MainShori();
    /// Also puts the class's values back to what they were before the run.
    ~MainShori() override;

    void init(const std::string& lang = "ja", bool enableDebugLog = false);
    /// Starts what had to wait for the player's consent. May run more than once.
    void initAfterOptIn();

    /// `fromSystem`: the app itself hands the screen to something else, such as the share sheet. Such a
    /// suspension ends only by `activate(true)`, and never restarts the game.
    void deactivate(bool fromSystem = true);
    void activate(bool fromSystem = true);
    void exit() override;
    /// Restarts the game at the title.
    void reboot(Main& app);
    /// Stores when the player first left the title.
    void saveFirstPly();

    static inline bool chudanSystemFlg = false;  ///< A suspension by the app itself is running.
    static inline bool kuroobiFlg = false;       ///< Black bars are in use.
    static inline bool USE_FILL_BLACK = false;   ///< Asks for black bars when the visible height is capped.
    static inline double STAGE_WIDTH = 0;        ///< The window, in device pixels.
    static inline double STAGE_HEIGHT = 0;
    static inline double originalDisplayWidth = 0;  ///< The visible size before its cap, in stage units.
    static inline double originalDisplayHeight = 0;
    static inline double screenScale = 0;  ///< Device pixels per stage unit.
    static inline double screenResolutionX = 0;
    static inline double screenResolutionY = 0;
    static inline std::string airVer;  ///< The runtime's version.
    static inline std::string vNo;     ///< The app's version.

    std::shared_ptr<Migration> migration;
    std::shared_ptr<MyShare> share;
    std::shared_ptr<MyPushNotifications> pushNotification;
    std::shared_ptr<MyNotifications> notification;
    std::shared_ptr<MyAnalytics> analytics;
    std::shared_ptr<MyFirebase> firebase;
    std::shared_ptr<MyTenjin> tenjin;
    std::shared_ptr<MyIDFA> idfa;
    std::shared_ptr<MyUMP> ump;
    std::shared_ptr<MyOptIn> optIn;

private:
    void prepareStore();
    void registerApp();
    void measureDisplay();
    void buildServices(const std::string& lang, bool enableDebugLog);
    void listenToWindow();

    void keepAwake(bool awake);
    void saveSuspension();
    void saveProgress();
    bool isRebootDue() const;
    void showResumeInterstitial();

    std::int64_t activeSinceMs;  ///< On the wall clock.
    std::vector<rt::Subscription> windowEvents;
    rt::Subscription silencer;  ///< Stops stray sound while the app is suspended.
};

}  // namespace game
