#pragma once

#include <QApplication>
#include <exception>
#include <memory>

namespace platform {

/// Qt's application, through whose event loop no exception may pass.
class Application : public QApplication {
public:
    /// Without a display, says so and ends the process: Qt leaves no way to go on.
    static std::unique_ptr<Application> start();
    Application(int& argc, char** argv) : QApplication(argc, argv) {}

    /// Runs the event loop. The first exception that a handler throws ends it and is thrown again from here.
    void run();
    bool notify(QObject* receiver, QEvent* event) override;

private:
    std::exception_ptr error_;
};

}  // namespace platform
