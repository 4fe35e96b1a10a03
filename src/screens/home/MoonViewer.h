#pragma once

#include "screens/ScreenContext.h"
#include "tides/TideTables.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace nautelo {

/// The moon of each day of a month, within the current year.
class MoonViewer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the home screen")
    Q_PROPERTY(bool open MEMBER m_open NOTIFY openChanged)
    Q_PROPERTY(bool tipShown MEMBER m_tipShown NOTIFY openChanged)
    Q_PROPERTY(QString monthText READ monthText NOTIFY monthChanged)
    Q_PROPERTY(QString yearText READ yearText CONSTANT)
    Q_PROPERTY(QString pictureName READ pictureName NOTIFY monthChanged)
    Q_PROPERTY(QList<double> moonOffsets READ moonOffsets NOTIFY monthChanged)
    Q_PROPERTY(int firstColumn READ firstColumn NOTIFY monthChanged)
    Q_PROPERTY(int today READ today NOTIFY monthChanged)
    Q_PROPERTY(bool hasPrevious READ hasPrevious NOTIFY monthChanged)
    Q_PROPERTY(bool hasNext READ hasNext NOTIFY monthChanged)

public:
    MoonViewer(const ScreenContext& context, TideTables& tables);

    QString monthText() const;
    QString yearText() const { return QString::number(yearOf(m_today)); }
    /// "moon2025_0" for January 2025.
    QString pictureName() const;
    /// The lit disc's place on each day. Empty when the sun table lacks a day of the month.
    QList<double> moonOffsets() const;
    int firstColumn() const { return weekColumn(firstDay()); }
    /// Today's number when its month is shown, else 0.
    int today() const { return m_monthNumber == monthIndex(m_today) ? dayOfMonth(m_today) : 0; }
    bool hasPrevious() const { return m_monthNumber > 0; }
    bool hasNext() const { return m_monthNumber < 11; }

    Q_INVOKABLE void openMoonCalendar();
    Q_INVOKABLE void closeMoonCalendar();
    Q_INVOKABLE void goPrev();
    Q_INVOKABLE void goNext();

signals:
    void openChanged();
    void monthChanged();

private:
    Date firstDay() const { return makeDate(yearOf(m_today), m_monthNumber + 1, 1); }

    TideTables& m_tables;
    Date m_today;
    int m_monthNumber;
    bool m_open = false;
    /// The tip that leads here shows on the very first visit to home.
    bool m_tipShown;
};

} // namespace nautelo
