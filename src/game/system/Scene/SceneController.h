#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/system/FrameRate/FrameRateGate.h"
#include "game/system/Scene/SceneClass.h"
#include "runtime/Ref.h"
#include "runtime/Signal.h"

namespace rt {
class DisplayObject;
}  // namespace rt

namespace game {

class BaseLoading;
class BaseScene;
class Main;
class SceneAds;

/// Changes from one scene to another behind the loading curtain, and hands suspension and resume to the scene
/// on screen. A change may be asked for at any moment; the last request wins.
class SceneController {
public:
    using SceneFactory = std::function<rt::Ref<BaseScene>()>;
    /// Whether an interstitial may follow the change from the one scene to the other.
    using InterAdPolicy = std::function<bool(std::optional<SceneClass> previous, SceneClass next)>;

    SceneController(Main& main, SceneAds& adManager, InterAdPolicy interAdCheckCallback);
    ~SceneController();

    void registScence(SceneClass sceneClass, SceneFactory build);
    template <class Scene>
    void registScence(SceneClass sceneClass) {
        registScence(sceneClass, [] { return rt::make<Scene>(); });
    }

    /// The scene on screen gets `_remove` at once; the new one is built when the curtain has closed.
    void toScene(SceneClass sceneClass);
    /// The scene on screen, once it has started.
    std::optional<SceneClass> getStartClass() const;
    BaseScene* getStartScene() const;
    /// The scene parked last, or else the scene left last.
    std::optional<SceneClass> getBeforeClass() const;
    /// The scene that the object lies in, if it is of the class asked for last.
    BaseScene* getParentScene(const rt::DisplayObject& object) const;
    /// From a request until the curtain has gone.
    bool isChanging() const;

    /// Parks the scene on screen under a new one. Throws when two are parked already.
    void addScene(SceneClass sceneClass);
    /// Goes back to the scene parked last.
    void toTaikiFukki();
    /// Goes back to the older of two parked scenes, and discards the newer.
    void toTaikiAndTaikiFukki();
    std::optional<SceneClass> getTaikiClass() const { return parked[0].sceneClass; }
    BaseScene* getTaikiScene() const { return parked[0].scene.get(); }
    std::optional<SceneClass> getTaikiAndTaikiClass() const { return parked[1].sceneClass; }
    BaseScene* getTaikiAndTaikiScene() const { return parked[1].scene.get(); }

    // The frame-rate gate, for every change and for the next one only.
    void set_fps_ok_per(double percent = 80) { gate.share = percent / 100; }
    void set_fps_ok_sec(double seconds = 0.5) { gate.windowSec = seconds; }
    void onetime_set_fps_ok_per(double percent = 80) { gate.onetimeShare = percent / 100; }
    void onetime_set_fps_ok_sec(double seconds = 0.5) { gate.onetimeWindowSec = seconds; }

    /// Shows an interstitial under the curtain without changing the scene, if one is ready.
    void showInterNow(const std::string& eventName);
    void interstitialFinishedCallback(const std::string& result);

    void _chudan();
    void _active();

    /// Raises the black bars above and below the visible area, where they are in use.
    void blackObiDisplay();
    void set_scene_change_dispose(bool flag) { disposeFlg = flag; }
    /// Shows the measured frame rate at that point.
    void set_debug_on(double x, double y);

    const rt::Ref<BaseLoading> loading;
    bool autoDelFlg = false;  ///< A deleted scene is also taken apart, child by child.
    bool traceFlg = false;    ///< Logs the steps of a change.

private:
    struct Slot {
        std::optional<SceneClass> sceneClass;
        rt::Ref<BaseScene> scene;
    };
    enum class Change { Normal, Park, Return };

    /// The interstitial that goes with a cycle of the curtain.
    struct Interstitial {
        bool wanted = false;  ///< Until it has been started.
        std::string eventName;
        std::string interAdType;
        double waitTicks = 0;
    };

    void discard(Slot& slot);
    void returnTo(Slot slot);
    void startChange();
    void closeCurtain(void (SceneController::*stepFunction)());
    void stepChange();
    void stepInterNow();
    void swapScenes();
    void raiseCurtain();
    void openCurtain();
    void finishChange();
    void buildTarget();
    void deleteDiscarded();

    bool isInterstitialReady() const;
    bool isInterstitialUp() const;
    void wantInterstitial(std::string eventName, std::string interAdType, double waitDivisor);
    bool waitsForInterstitial();
    bool waitsForNetwork();
    bool isNetworkLost() const;
    void watchNetwork();
    void openNetworkErrorPop();
    void trace(const std::string& text) const;

    Main& main;
    SceneAds& adManager;
    InterAdPolicy interAdCheckCallback;
    std::vector<std::pair<SceneClass, SceneFactory>> registered;

    Slot target;  ///< Asked for last; the scene itself once it is built.
    std::optional<SceneClass> leftClass;
    std::array<Slot, 2> parked;  ///< The newer first.
    /// Scenes that have had `_remove` and get `_delete` under the closed curtain.
    std::vector<rt::Ref<BaseScene>> discarded;
    std::weak_ptr<BaseScene> suspendedScene;
    Change change = Change::Normal;
    bool started = false;
    bool firstBuildDone = false;
    bool failedSceneMode = false;  ///< The network was lost under the closed curtain.
    bool disposeFlg = false;       ///< Taking a scene apart also lets go of its pictures.

    FrameRateGate gate;
    Interstitial interstitial;
    std::vector<rt::Ref<rt::DisplayObject>> blackBars;
    rt::Ref<rt::DisplayObject> debugOverlay;
    rt::Subscription step;
    rt::Subscription networkCheck;
    rt::Lifetime lifetime;
};

}  // namespace game
