#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <functional>

namespace support {

/// Runs Qt's event loop in real time until `done`; false when that takes longer than `limitMs`.
inline bool runEventsUntil(const std::function<bool()>& done, int limitMs = 20'000) {
    for (const QDeadlineTimer deadline(limitMs); !done(); QThread::msleep(1)) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

inline void runEventsFor(int ms) {
    runEventsUntil([] { return false; }, ms);
}

}  // namespace support
