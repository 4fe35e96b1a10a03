#pragma once

#include "screens/ScreenContext.h"
#include "tides/TideTables.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace nautelo {

/// One of the board's four tides, as it is shown.
struct TideRow {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString time MEMBER time CONSTANT)
    Q_PROPERTY(QString height MEMBER height CONSTANT)
    Q_PROPERTY(bool nextDay MEMBER nextDay CONSTANT)
    Q_PROPERTY(bool highlighted MEMBER highlighted CONSTANT)

public:
    bool operator==(const TideRow&) const = default;

    QString time = "-";
    QString height = "-";
    bool nextDay = false;
    bool highlighted = false;
};

/// The tides, sun and moon of the city and the day that the settings hold. A fill starts from a
/// blank board, so that nothing of an earlier pick stays under a new name.
class TideBoard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the home screen")
    Q_PROPERTY(QString title MEMBER m_title NOTIFY changed)
    Q_PROPERTY(QString datePrompt MEMBER m_datePrompt NOTIFY changed)
    Q_PROPERTY(nautelo::TideRow firstHigh MEMBER m_firstHigh NOTIFY changed)
    Q_PROPERTY(nautelo::TideRow secondHigh MEMBER m_secondHigh NOTIFY changed)
    Q_PROPERTY(nautelo::TideRow firstLow MEMBER m_firstLow NOTIFY changed)
    Q_PROPERTY(nautelo::TideRow secondLow MEMBER m_secondLow NOTIFY changed)
    Q_PROPERTY(QString sunrise MEMBER m_sunrise NOTIFY changed)
    Q_PROPERTY(QString sunset MEMBER m_sunset NOTIFY changed)
    Q_PROPERTY(QString moonPercentage READ moonPercentage NOTIFY changed)
    Q_PROPERTY(double moonOffset READ moonOffset NOTIFY changed)
    /// False for a day that the sun table lacks.
    Q_PROPERTY(bool moonKnown READ moonKnown NOTIFY changed)
    Q_PROPERTY(bool roughTimes MEMBER m_roughTimes NOTIFY changed)

public:
    TideBoard(const ScreenContext& context, TideTables& tables);

    /// Runs the fill that suits the city.
    void fill();
    /// The same for the day that the month picker has stored.
    void checkWithCalendar();
    /// The fill of a computed port.
    void Calculate_tides();
    /// The fill of a table port.
    void Search_tides_in_xml();

    /// Replaces the title line until the next fill.
    void setTitle(const QString& title);

    QString moonPercentage() const;
    double moonOffset() const;
    bool moonKnown() const { return m_moon.has_value(); }

signals:
    void changed();

private:
    bool isTablePort() const;
    void clear();
    std::optional<Date> convertTheDate();
    void showTableRow(const std::string& dateText);
    void showComputedTides(const DayTides& tides, Date day);
    void search_lever_coucher_sun(const std::string& dateKey);
    void showSunAndMoon(const DayRow* row);
    void setTideStatus(std::string_view line);

    const ScreenContext& m_context;
    TideTables& m_tables;
    QString m_title;
    QString m_datePrompt;
    TideRow m_firstHigh, m_secondHigh, m_firstLow, m_secondLow;
    QString m_sunrise = "-";
    QString m_sunset = "-";
    std::optional<Moon> m_moon;
    bool m_roughTimes = false;
    Subscription m_sunTableRequest;
};

} // namespace nautelo
