#pragma once

#include "device/SharedPosition.h"

#include <memory>
#include <string>

class QGeoPositionInfoSource;

namespace nautelo {

/// The position from Qt Positioning: the system's source, or NMEA sentences when a source is named.
class ReceiverPosition final : public SharedPosition {
public:
    ReceiverPosition(Clock& clock, std::string nmeaSource);
    ~ReceiverPosition() override;

    bool isSupported() override { return source() != nullptr; }

private:
    void startReceiver() override;
    void stopReceiver() override;
    /// Made at its first use, since that loads a plug-in, and sought again while there is none.
    QGeoPositionInfoSource* source();

    std::string m_nmeaSource;
    std::unique_ptr<QGeoPositionInfoSource> m_source;
    bool m_running = false;
};

} // namespace nautelo
