/*
 * Turns the command line into an exit status: run() parses the options, answers help and version
 * itself, and otherwise hands over to play(), which builds what the game needs and stays in the
 * event loop until it ends. Failures travel up as exceptions. Those from the settings, the storage
 * folder and its lock become a Refusal, which is also shown in a window; others are only printed.
 */
#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include "game/Game.h"
#include "game/Setting.h"
#include "platform/app/Application.h"
#include "platform/app/ConsoleLog.h"
#include "platform/app/Options.h"
#include "platform/app/SettingsFile.h"
#include "platform/app/StorageLock.h"
#include "platform/graphics/Painters.h"
#include "platform/window/WindowHost.h"

namespace {

using namespace platform;

constexpr int kBadUsage = 2;

/// What keeps the game from starting: it is said on standard error, and in a window where there is a display.
class Refusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

void play(const Options& options) {
    // Runs one step of the start and turns its std::runtime_error into a Refusal. Other kinds of
    // exception pass through and end in the general handler of run().
    const auto refuseOn = [](const auto& step) {
        try {
            return step();
        } catch (const std::runtime_error& error) {
            throw Refusal(error.what());
        }
    };
    rt::Settings settings = refuseOn([&] {
        return options.settingsFile.empty() ? rt::Settings()
                                            : readSettingsFile(options.settingsFile, game::Setting::keys());
    });
    const std::string storageDir = refuseOn(
        [&] { return options.storageDir.empty() ? Options::defaultStorageDir() : options.storageDir; });
    // Never destroyed, because its destructor waits for name look-ups, which can take many seconds.
    Application& application = *Application::start().release();
    // Declared before the host and the game, so it is destroyed after them and the folder stays
    // locked until both are gone.
    const StorageLock lock = refuseOn([&] { return StorageLock(storageDir); });

    ConsoleLog log(Options::logDir(), options.verbose);
    if (options.painters > 0) painters::pin(options.painters);
    // The callback refers to log, which must therefore be declared first and outlive the host.
    WindowHost host(options.device, storageDir, std::move(settings),
                    [&log](const std::string& line) { log.write(line); });
    const game::Game game;
    host.window().setWindowTitle("ポルカネ2");
    host.window().show();
    application.run();
}

int run(const std::vector<std::string>& arguments) {
    Options options;
    try {
        options = Options::parse(arguments);
    } catch (const std::exception& error) {
        std::cerr << "porukane2: " << error.what() << " Try --help.\n";
        return kBadUsage;
    }
    if (options.help || options.version) {
        // Help wins when both are asked for.
        std::cout << (options.help ? Options::usage() : Options::versionLine());
        return EXIT_SUCCESS;
    }

    try {
        play(options);
        // Refusal is itself a std::exception, so its handler has to stand before the general one.
        return EXIT_SUCCESS;
    } catch (const Refusal& refusal) {
        std::cerr << "porukane2: " << refusal.what() << std::endl;
        // Can be reached before Application::start() has run, as when the settings file is
        // refused.
        Application::showRefusal(refusal.what());
        return EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "porukane2: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

}  // namespace

int main(int argc, char** argv) {
    // The list includes the program's own name as its first element. By the time run() returns,
    // the locals of play() are destroyed, which std::_Exit would not do.
    const int status = run({argv, argv + argc});
    // The save is closed by now; Qt's static destructors would only wait for the same look-ups.
    std::cout.flush();
    std::_Exit(status);
}
