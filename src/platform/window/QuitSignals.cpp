/*
 * Turns a signal into an event: the handler writes to an eventfd, and the notifier on it calls
 * `onSignal` from the event loop, where ordinary code may run. The descriptor is global because a
 * handler receives just the signal's number, so one object may live at a time.
 */
#include "platform/window/QuitSignals.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <csignal>

namespace platform {
namespace {

constexpr unsigned kGraceSeconds = 10;

volatile std::sig_atomic_t wakeFd = -1;

/// A repeated signal must not cut the exit short: `timeout` and other supervisors send theirs twice at once.
void wake(int) {
    // If 4 seconds remain when a signal is repeated, the first call sets 10 and the second puts
    // the 4 back.
    if (const unsigned secondsLeft = alarm(kGraceSeconds); secondsLeft > 0) alarm(secondsLeft);
    eventfd_write(wakeFd, 1);
}

void handleWith(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT}) sigaction(signal, &action, nullptr);
}

}  // namespace

QuitSignals::QuitSignals(std::function<void()> onSignal) {
    wakeFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    notifier_.setSocket(wakeFd);
    notifier_.setEnabled(true);
    QObject::connect(&notifier_, &QSocketNotifier::activated, [onSignal = std::move(onSignal)] {
        if (eventfd_t count = 0; eventfd_read(wakeFd, &count) == 0) onSignal();
    });
    handleWith(wake);
}

QuitSignals::~QuitSignals() {
    // Goes first, so that no later signal writes to the closed descriptor.
    handleWith(SIG_DFL);
    alarm(0);
    notifier_.setEnabled(false);
    close(wakeFd);
}

}  // namespace platform
