#pragma once

#include "screens/ScreenContext.h"
#include "tides/Cities.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace nautelo {

/// The city and day pickers. They keep the choice in the settings and the shared state, starting
/// from the default city and today.
class Pickers : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the home screen")
    Q_PROPERTY(QStringList cityLabels MEMBER m_cityLabels CONSTANT)
    Q_PROPERTY(QStringList dayLabels MEMBER m_dayLabels CONSTANT)
    Q_PROPERTY(int cityIndex MEMBER m_cityIndex NOTIFY selectionChanged)
    Q_PROPERTY(int dayIndex MEMBER m_dayIndex NOTIFY selectionChanged)
    Q_PROPERTY(int todayNumber READ todayNumber CONSTANT)

public:
    explicit Pickers(const ScreenContext& context);

    int todayNumber() const { return dayOfMonth(m_today); }

    Q_INVOKABLE void CitySelected(int index);
    Q_INVOKABLE void checkVille(int index);
    /// A day from the month picker, for which the day picker shows its prompt.
    void selectCalendarDay(Date day);

signals:
    void selectionChanged();
    /// Before anything has changed.
    void cityAboutToChange();
    /// The day is today again.
    void cityChanged();
    /// By the day picker alone.
    void dayPicked();
    /// By the day picker or the month picker.
    void dayChanged();

private:
    void setCity(const City& city);
    void setDay(int index);

    const ScreenContext& m_context;
    Date m_today;
    QStringList m_cityLabels;
    QStringList m_dayLabels;
    int m_cityIndex = 0;
    int m_dayIndex = 0;
};

} // namespace nautelo
