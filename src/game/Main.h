#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/system/Scene/SceneClass.h"
#include "runtime/display/Clip.h"

namespace game {

class AdManager;
class BaseSharedObject;
class BitmapDataMaster;
class ButtonManager;
class DataIkouPop;
class MainShori;
class MyClickManager;
class MyDB;
class MyServerAccessManager;
class Pro;
class SceneController;
class SoundMaster;
class Tables;
class TapEffectManager;
class TermsGate;
class TextManager;

/// The document object: the root clip, and the owner of the app's constants and managers.
/// Building it is the start-up sequence.
class Main : public rt::Clip {
public:
    static constexpr int stageWidth = 640;
    static constexpr int stageHeight = 1120;
    static constexpr int displayHeightMax = 1270;
    /// Keeps the on-screen log viewer.
    static constexpr bool DEBUG_MODE = false;

    /// Null while no game runs.
    static Main* getInstance();
    static void playSE(const std::string& name);
    static void playBGM(const std::string& name);

    /// Does nothing while another `Main` runs.
    Main();
    ~Main() override;
    /// Ends the run: lets go of the screen and the managers, and of the role of the one instance.
    void dispose();

    /// Whether an interstitial may follow this scene change. Asking uses up `skipFlg` and the clear flag.
    bool interAdCheckCallback(std::optional<SceneClass> previousSceneClass, SceneClass nextSceneClass);
    void interAdStartCallback(bool isVideoAd, const std::string& kind);
    void interAdEndCallback(bool isVideoAd, const std::string& kind);

    void appStartCallback();
    void activateCallback();
    void deactivateCallback();
    void exitCallback();
    void rebootCallback();
    /// The app's chance to veto the restart after a long suspension.
    bool rebootCheck(long long /*suspendSec*/) const { return true; }
    void serverTimeUpdatedCallback(const std::string& serverTime);

    /// The store links that end a share text, each after a line break.
    std::string ShearURL() const;
    int displaynHeight() const { return displayHeight; }
    void setDisplaynHeight(int height) { displayHeight = height; }

    const std::string appName = "ポルカネ2";
    const std::string appPrefix = "k604";
    const std::string scheme = "qm-" + appPrefix;
    const SceneClass titleSceneClass = SceneClass::TitleScene;

    // From the host's settings, under these names.
    const int appID;
    const std::string domain;  ///< The app server's host.
    const std::string IosURL;
    const std::string AndroidURL;

    int chudanFlg = 0;  ///< 1 while the app is suspended.
    int fps = 24;       ///< While suspended, the rate to go back to.
    unsigned rebootMinutes = 15;
    int displayWidth = stageWidth;  ///< What the screen shows, in stage units.
    int displayHeight = stageHeight;

    std::shared_ptr<BaseSharedObject> so;
    std::unique_ptr<MainShori> mainShori;
    std::shared_ptr<MyDB> myDB;
    std::shared_ptr<AdManager> adManager;
    std::unique_ptr<SceneController> sceneController;
    std::unique_ptr<MyClickManager> myClickManager;
    std::unique_ptr<TapEffectManager> tapEffectManager;
    std::unique_ptr<Pro> pro;
    std::unique_ptr<SoundMaster> soundMaster;
    std::unique_ptr<BitmapDataMaster> bitmapDataMaster;
    std::shared_ptr<MyServerAccessManager> serverAccess;
    std::shared_ptr<TermsGate> termsGate;
    std::unique_ptr<TextManager> textManager;
    std::unique_ptr<ButtonManager> buttonManager;
    std::unique_ptr<Tables> tables;
    rt::Ref<DataIkouPop> dataIkouPop;  ///< Null until it is first shown.

private:
    void startUp();
    void setAdOptions();
    void setUpScenes();
    void setUpSound();
    void connectServer();
    void loadPlayData();
    bool isInterAdDue();
};

}  // namespace game
