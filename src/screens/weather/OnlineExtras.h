#pragma once

#include "news/TableRefresh.h"
#include "screens/weather/BulletinAlert.h"
#include "screens/weather/Notices.h"
#include "screens/weather/PendingReportTimer.h"
#include "screens/weather/WeatherLine.h"

namespace nautelo {

/// All that home gets from the network at each entry, the charts aside.
class OnlineExtras : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the home screen")
    Q_PROPERTY(nautelo::WeatherLine* weatherLine READ weatherLine CONSTANT)
    Q_PROPERTY(nautelo::Notices* notices READ notices CONSTANT)
    Q_PROPERTY(nautelo::BulletinAlert* bulletinAlert READ bulletinAlert CONSTANT)

public:
    /// What home starts, and what goes on after it is left.
    struct Services {
        Services(const ScreenContext& context, const ReportSender& reports);

        TableRefresh tableRefresh;
        PendingReportTimer pendingReport;
    };

    OnlineExtras(const ScreenContext& context, Services& services);

    void start();
    void followCity();

    WeatherLine* weatherLine() { return &m_weatherLine; }
    Notices* notices() { return &m_notices; }
    BulletinAlert* bulletinAlert() { return &m_bulletinAlert; }

signals:
    /// The home city's tides come from the table, and a new table has been stored.
    void tideTimesChanged();

private:
    void confirmInternet_connection();
    void onTableReplaced();

    const ScreenContext& m_context;
    Services& m_services;
    WeatherLine m_weatherLine;
    Notices m_notices;
    BulletinAlert m_bulletinAlert;
    Subscription m_tableReplaced;
};

} // namespace nautelo
