#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>
#include <iostream>

#include "bench/Figures.h"
#include "bench/Meters.h"
#include "game/Game.h"
#include "platform/app/Application.h"
#include "platform/system/TempDir.h"
#include "platform/window/WindowHost.h"

namespace bench {
namespace {

constexpr int kRestMs = 3000;

void runFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

/// Notices when a widget is about to be painted.
struct PaintWatch : QObject {
    bool eventFilter(QObject*, QEvent* event) override {
        painted |= event->type() == QEvent::Paint;
        return false;
    }

    bool painted = false;
};

}  // namespace

void serveWindow() {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const auto application = platform::Application::start();
    const platform::TempDir storage;
    platform::WindowHost host(platform::DeviceProfile::Desktop, storage.path(), {});
    const game::Game game;

    PaintWatch watch;
    host.window().installEventFilter(&watch);
    host.window().show();
    while (!watch.painted) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    std::cout << "painted" << std::endl;

    runFor(kRestMs);
    host.window().setWindowState(Qt::WindowMinimized);
    runFor(kRestMs / 2);
    const double startMs = processMs();
    runFor(kRestMs);
    std::cout << processMs() - startMs << std::endl;
}

void measureWindow(const std::string& program) {
    QProcess process;
    const auto readLine = [&] {
        while (!process.canReadLine()) {
            if (!process.waitForReadyRead()) throw std::runtime_error("the window did not open");
        }
        return process.readLine().trimmed();
    };
    QElapsedTimer timer;
    timer.start();
    process.start(QString::fromStdString(program), {"--serve-window"});
    readLine();
    const auto startMs = timer.elapsed();
    printFigure("Process start to first frame", std::to_string(startMs) + " ms by the wall clock", "300 ms",
                startMs <= 300);

    const double percent = readLine().toDouble() / kRestMs * 100;
    printFigure("Processor use while minimised", fixed(percent, 2) + " % of a core", "none", percent < 0.05);
    process.waitForFinished();
}

}  // namespace bench
