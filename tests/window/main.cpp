// These tests run on an X server of their own, at a fractional pixel ratio, and without a sound device or a
// desktop session.
#include <gtest/gtest.h>
#include <sys/prctl.h>

#include <QProcess>
#include <csignal>
#include <iostream>

#include "platform/app/Application.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

    QProcess server;
    server.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    server.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1500x1200x24", "-nolisten", "tcp"});
    while (!server.canReadLine()) {
        if (server.waitForReadyRead()) continue;
        std::cerr << "Xvfb did not start: " << server.readAllStandardError().toStdString() << '\n';
        return EXIT_FAILURE;
    }
    qputenv("DISPLAY", ":" + server.readLine().trimmed());
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_SCALE_FACTOR", "1.5");
    qputenv("ALSOFT_DRIVERS", "none");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");

    const int status = [] {
        const auto application = platform::Application::start();
        return RUN_ALL_TESTS();
    }();
    server.terminate();
    server.waitForFinished();
    return status;
}
