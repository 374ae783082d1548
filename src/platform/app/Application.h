#pragma once

#include <QApplication>
#include <exception>
#include <memory>
#include <string>

namespace platform {

/// Qt's application, through whose event loop no exception may pass.
class Application : public QApplication {
public:
    /// Without a display, says so and ends the process: Qt leaves no way to go on.
    static std::unique_ptr<Application> start();
    Application(int& argc, char** argv) : QApplication(argc, argv) {}
    /// Shows why the game will not start in a window of its own, when there is a display to show it on.
    /// Starts the application if need be, which ends the process if the display cannot be reached.
    static void showRefusal(const std::string& message);

    /// Runs the event loop. The first exception that a handler throws ends it and is thrown again from here.
    void run();
    bool notify(QObject* receiver, QEvent* event) override;

private:
    std::exception_ptr error_;
};

}  // namespace platform
