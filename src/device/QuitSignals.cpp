#include "device/QuitSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <array>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace nautelo {
namespace {

// A signal handler may do little more than write, so it wakes the event loop through a pipe.
std::array<int, 2> wakeUp;

void onSignal(int)
{
    [[maybe_unused]] const auto written = ::write(wakeUp[1], "", 1);
}

} // namespace

void quitOnSignals()
{
    if (::pipe2(wakeUp.data(), O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto* notifier =
        new QSocketNotifier(wakeUp[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier] {
        notifier->setEnabled(false);
        QCoreApplication::exit();
    });
    for (const int number : {SIGTERM, SIGINT, SIGHUP})
        std::signal(number, onSignal);
}

} // namespace nautelo
