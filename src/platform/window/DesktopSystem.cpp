#include "platform/window/DesktopSystem.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>
#include <iostream>

#include "platform/standin/StandInServers.h"
#include "runtime/Player.h"
#include "runtime/host/Files.h"

namespace platform {

std::string DesktopSystem::appVersion() const {
    return PORUKANE_VERSION;
}

std::string DesktopSystem::runtimeVersion() const {
    return std::string("Qt ") + qVersion();
}

void DesktopSystem::log(const std::string& line) {
    if (writeLog_) {
        writeLog_(line);
    } else {
        std::cout << line << std::endl;
    }
}

bool DesktopSystem::openUrl(const std::string& url) {
    if (const auto page = standInServers::localPage(url)) {
        // If the desktop cannot open the file, its HTML goes out by signal, empty if unreadable;
        // either way the address counts as opened.
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(*page))))
            browserMissed.notify(rt::host().files.read(*page).value_or(""));
        return true;
    }
    const QUrl address(QString::fromStdString(url));
    const QStringList schemes{"https", "http", "itms-apps", "market"};
    return address.isValid() && schemes.contains(address.scheme()) && QDesktopServices::openUrl(address);
}

std::string DesktopSystem::clipboard() const {
    return QGuiApplication::clipboard()->text().toStdString();
}

void DesktopSystem::setClipboard(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void DesktopSystem::requestExit() {
    QCoreApplication::exit(0);
}

}  // namespace platform
