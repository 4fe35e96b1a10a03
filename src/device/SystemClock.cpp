/*
 * Reads the system's time and wraps Qt timers in subscriptions. One-shot and repeating timers
 * share startTimer, and dropping the handle stops either.
 */
#include "device/SystemClock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPointer>
#include <QTimer>

namespace nautelo {
namespace {

Subscription startTimer(Clock::Duration interval, bool once, Clock::Action action)
{
    // The application must exist by now, and it owns the timer. If it goes first, the pointer
    // turns null and the handle does nothing.
    const QPointer timer = new QTimer(QCoreApplication::instance());
    timer->setSingleShot(once);
    QObject::connect(timer, &QTimer::timeout, std::move(action));
    timer->start(interval);
    return Subscription([timer] {
        if (timer) {
            timer->stop();
            timer->deleteLater(); // The action may be the one that drops the handle.
        }
    });
}

} // namespace

Instant SystemClock::now() const
{
    // Rounds towards the past, even before 1970, where a plain cast would round up.
    return std::chrono::floor<Duration>(std::chrono::system_clock::now());
}

std::chrono::seconds SystemClock::utcOffset() const
{
    // Asked afresh at each call, so it follows daylight saving.
    return std::chrono::seconds(QDateTime::currentDateTime().offsetFromUtc());
}

Subscription SystemClock::after(Duration delay, Action action)
{
    return startTimer(delay, true, std::move(action));
}

Subscription SystemClock::every(Duration period, Action action)
{
    return startTimer(period, false, std::move(action));
}

} // namespace nautelo
