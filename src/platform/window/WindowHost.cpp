/*
 * Builds the host in the order of its members, where later ones hold references to earlier ones,
 * and turns window, prompt and signal events into the player's activation and exit. `setActive`
 * passes on changes alone, and nothing once `quit` has run.
 */
#include "platform/window/WindowHost.h"

#include <QGuiApplication>
#include <QScreen>
#include <random>

#include <QLocale>
#include "platform/audio/OpenAlAudio.h"
#include "platform/headless/SilentAudio.h"

namespace platform {
namespace {

/// The desktop's screen is the stage as the window first draws it.
rt::DeviceInfo deviceFor(DeviceProfile profile) {
    const double pixels = GameWindow::fittingSize({rt::kStageWidth, rt::kStageHeight}).height() *
                          QGuiApplication::primaryScreen()->devicePixelRatio();
    // In whole multiples of 4 x 7, the stage's proportions, so that the game sees no room around its stage.
    constexpr int kRows = 7;
    // A height of 1000 pixels gives 143 rows of 7, so 1001, which is then divided by the stage's
    // height to get the scale.
    rt::DeviceInfo device = describeDevice(profile, std::round(pixels / kRows) * kRows / rt::kStageHeight);
    // Keeps the language alone: `en-GB` becomes `en`.
    device.language = QLocale::system().bcp47Name().section('-', 0, 0).toStdString();
    return device;
}

std::unique_ptr<rt::Audio> openAudio(const std::string& soundDir, rt::System& system) {
    if (auto audio = OpenAlAudio::open(soundDir)) return audio;
    system.log("[Sound] " + std::string(rt::System::kWarningTag) +
               "There is no sound device: playing in silence.");
    return std::make_unique<SilentAudio>(soundDir);
}

}  // namespace

WindowHost::WindowHost(DeviceProfile profile, const std::string& storageDir, rt::Settings settings,
                       DesktopSystem::LogWriter writeLog)
    : settings_(std::move(settings)),
      random_(std::random_device()()),
      files_(storageDir),
      system_(deviceFor(profile), std::move(writeLog)),
      audio_(openAudio(files_.assetPath("sound"), system_)),
      window_(QSize(system_.device().screenWidth, system_.device().screenHeight)),
      plugins_(profile, sheets_) {
    window_.setPlayer(&player_);
}

WindowHost::~WindowHost() {
    // Members are destroyed in reverse order, the player before the window, which must not be left
    // with a dangling pointer.
    window_.setPlayer(nullptr);
}

void WindowHost::setActive(bool active) {
    if (quitting_ || active == active_) return;
    active_ = active;
    (active ? player_.activated : player_.deactivated).notify();
}

void WindowHost::quit() {
    // Has to precede `quitting_`, which would make it do nothing. A signal after a click on close
    // finds the flag set, so `exiting` is sent once.
    setActive(false);
    if (std::exchange(quitting_, true)) return;
    player_.exiting.notify();
    system_.requestExit();
}

}  // namespace platform
