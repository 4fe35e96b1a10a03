#include "device/ReceiverPosition.h"

#include <QGeoPositionInfoSource>

namespace nautelo {

using Source = QGeoPositionInfoSource;

ReceiverPosition::ReceiverPosition(Clock& clock, std::string nmeaSource)
    : SharedPosition(clock)
    , m_nmeaSource(std::move(nmeaSource))
{
}

ReceiverPosition::~ReceiverPosition() = default;

Source* ReceiverPosition::source()
{
    if (m_source)
        return m_source.get();

    const QVariantMap nmea{{"nmea.source", QString::fromStdString(m_nmeaSource)}};
    m_source.reset(m_nmeaSource.empty() ? Source::createDefaultSource(nullptr)
                                        : Source::createSource("nmea", nmea, nullptr));
    // Where no location service runs, the system's source is made all the same and stays silent.
    if (m_source && !m_source->supportedPositioningMethods())
        m_source.reset();
    if (!m_source)
        return nullptr;

    // Queued, because a source may answer inside the call that starts it.
    QObject::connect(
        m_source.get(), &Source::positionUpdated, m_source.get(),
        [this](const QGeoPositionInfo& fix) {
            if (fix.coordinate().isValid())
                publish({fix.coordinate().latitude(), fix.coordinate().longitude()});
        },
        Qt::QueuedConnection);
    QObject::connect(
        m_source.get(), &Source::errorOccurred, m_source.get(),
        [this](Source::Error error) {
            if (error != Source::NoError && error != Source::UpdateTimeoutError)
                setMuted(true);
        },
        Qt::QueuedConnection);
    return m_source.get();
}

void ReceiverPosition::startReceiver()
{
    // A source that has failed never connects again by itself.
    if (m_source && isMuted()) {
        stopReceiver();
        m_source.reset();
    }
    if (!source())
        return;
    if (std::exchange(m_running, true))
        m_source->requestUpdate();
    else
        m_source->startUpdates();
}

void ReceiverPosition::stopReceiver()
{
    if (std::exchange(m_running, false))
        m_source->stopUpdates();
}

} // namespace nautelo
