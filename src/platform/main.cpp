#include <cstdlib>
#include <iostream>

#include "game/Game.h"
#include "game/Setting.h"
#include "platform/app/Application.h"
#include "platform/app/Options.h"
#include "platform/app/SettingsFile.h"
#include "platform/app/StorageLock.h"
#include "platform/window/WindowHost.h"

namespace {

using namespace platform;

constexpr int kBadUsage = 2;

void play(const Options& options) {
    rt::Settings settings = options.settingsFile.empty()
                                ? rt::Settings()
                                : readSettingsFile(options.settingsFile, game::Setting::keys());
    // Never destroyed, because its destructor waits for name look-ups, which can take many seconds.
    Application& application = *Application::start().release();
    const StorageLock lock(options.storageDir);

    WindowHost host(options.device, options.storageDir, std::move(settings));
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
        std::cout << (options.help ? Options::usage() : Options::versionLine());
        return EXIT_SUCCESS;
    }

    try {
        play(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "porukane2: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

}  // namespace

int main(int argc, char** argv) {
    const int status = run({argv, argv + argc});
    // The save is closed by now; Qt's static destructors would only wait for the same look-ups.
    std::cout.flush();
    std::_Exit(status);
}
