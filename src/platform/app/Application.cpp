/*
 * Starts Qt, shows why the game cannot begin, and carries exceptions around the event loop.
 * `notify` stores the first exception from a handler and asks the loop to quit, and `run` throws
 * it again once the loop has returned.
 */
#include "platform/app/Application.h"

#include <QMessageBox>
#include <cstdlib>
#include <iostream>
#include <tuple>

#include "platform/system/Heap.h"

namespace platform {
namespace {

/// The display that the environment names, or empty.
std::string namedDisplay() {
    // An empty variable counts as unset, so an empty WAYLAND_DISPLAY leaves the choice to DISPLAY.
    for (const char* variable : {"WAYLAND_DISPLAY", "DISPLAY"}) {
        if (const char* display = std::getenv(variable); display && *display) return display;
    }
    return "";
}

/// In place of Qt's page about plug-ins, and of its abort.
void reportMissingDisplay(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type != QtFatalMsg) return;
    const std::string display = namedDisplay();
    std::cerr << (display.empty()
                      ? "porukane2: There is no display to open the window on. Is DISPLAY set?\n"
                      : "porukane2: Cannot reach the display " + display + " to open the window on.\n");
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

std::unique_ptr<Application> Application::start() {
    // Qt keeps references to these for as long as the application lives, hence static.
    static int argc = 1;
    static char name[] = "porukane2";
    static char* argv[] = {name, nullptr};

    reuseFreedMemory();
    const QtMessageHandler usual = qInstallMessageHandler(reportMissingDisplay);
    auto application = std::make_unique<Application>(argc, argv);
    // Restored after construction, so that later fatal messages are not blamed on the display.
    qInstallMessageHandler(usual);
    return application;
}

void Application::showRefusal(const std::string& message) {
    if (namedDisplay().empty()) return;
    // Released so that it lives until the process ends. An existing application is reused, as Qt
    // allows only one.
    if (!QApplication::instance()) std::ignore = Application::start().release();
    QMessageBox box(QMessageBox::Critical, "ポルカネ2", "ポルカネ2を始められませんでした。", QMessageBox::Ok);
    box.setInformativeText(QString::fromStdString(message));
    box.exec();
}

void Application::run() {
    // An exception stored before the loop starts must skip it, since `exit` has no effect on a
    // loop not yet running.
    if (!error_) exec();
    if (error_) std::rethrow_exception(error_);
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        if (!error_) error_ = std::current_exception();
        exit(EXIT_FAILURE);
        return true;
    }
}

}  // namespace platform
