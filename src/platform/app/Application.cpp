#include "platform/app/Application.h"

#include <cstdlib>
#include <iostream>

#include "platform/system/Heap.h"

namespace platform {
namespace {

/// In place of Qt's page about plug-ins, and of its abort.
void reportMissingDisplay(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type != QtFatalMsg) return;
    std::cerr << "porukane2: There is no display to open the window on. Is DISPLAY set?\n";
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

std::unique_ptr<Application> Application::start() {
    static int argc = 1;
    static char name[] = "porukane2";
    static char* argv[] = {name, nullptr};

    reuseFreedMemory();
    const QtMessageHandler usual = qInstallMessageHandler(reportMissingDisplay);
    auto application = std::make_unique<Application>(argc, argv);
    qInstallMessageHandler(usual);
    return application;
}

void Application::run() {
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
