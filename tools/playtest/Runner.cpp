/*
 * Plays one case from start to film and gives back its first failure as text. The observer and the
 * camera attach before any command runs, then the interpreter takes the commands in order. The
 * attempts are nested: the inner one covers the commands alone, so that a failed case still goes
 * on to its last frame and its film.
 */
#include "playtest/Runner.h"

#include <QFileInfo>
#include <algorithm>
#include <ostream>

#include "playtest/Interpreter.h"

namespace playtest {
namespace {

/// Cases of different files often share a name.
QString filmBase(const Case& walkthrough, const std::string& filmDir) {
    const QString file = QFileInfo(QString::fromStdString(walkthrough.file)).completeBaseName();
    // A slash in a case name would point into another folder: case `a/b` of `menu.txt` becomes
    // `menu-a-b`.
    return QString::fromStdString(filmDir) + "/" + file + "-" +
           QString::fromStdString(walkthrough.name).replace('/', '-');
}

}  // namespace

std::optional<std::string> runCase(const Case& walkthrough, const RunOptions& options, std::ostream& out) {
    std::optional<std::string> failure;
    // A failure before the first command, as in building the playthrough, is reported at the
    // `case` line. The list of commands must not be empty.
    int line = walkthrough.commands.front().line;
    const auto attempt = [&](const auto& step) {
        try {
            step();
        } catch (const std::exception& error) {
            // The first failure is the cause; a later one, from the last frame or the film, must
            // not replace it.
            if (failure) return;
            failure = walkthrough.file + ":" + std::to_string(line) + ": " + error.what();
            std::ranges::replace(*failure, '\n', ' ');
        }
    };

    attempt([&] {
        Playthrough playthrough(options.host);
        const auto log = playthrough.host().system.logged.subscribe([&](const std::string& text) {
            if (options.verbose) out << "    " << text << '\n';
        });
        if (options.observe) options.observe(playthrough);
        const auto camera = options.filmDir.empty() ? nullptr : std::make_unique<Camera>(playthrough);
        Interpreter interpreter(playthrough, camera.get(), options.host.seed, out);

        attempt([&] {
            for (const Command& command : walkthrough.commands) {
                line = command.line;
                if (options.verbose)
                    out << "tick " << playthrough.tickCount() << ": " << command.text << std::endl;
                interpreter.execute(command.text);
            }
        });
        if (!camera) return;
        // A failed case is the one most worth looking at, even if its last frame cannot be drawn.
        camera->caption = failure ? "FAILED: " + camera->caption : "the end";
        attempt([&] { camera->shoot(); });
        camera->film().write(filmBase(walkthrough, options.filmDir));
    });
    return failure;
}

}  // namespace playtest
