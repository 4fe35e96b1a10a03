#pragma once

#include "screens/ScreenContext.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace nautelo {

/// A month's grid of days, from which any day can be picked for the board.
class MonthPicker : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the home screen")
    Q_PROPERTY(bool open MEMBER m_open NOTIFY openChanged)
    Q_PROPERTY(QString monthText READ monthText NOTIFY monthChanged)
    Q_PROPERTY(QString yearText READ yearText NOTIFY monthChanged)
    Q_PROPERTY(int firstColumn READ firstColumn NOTIFY monthChanged)
    Q_PROPERTY(int dayCount READ dayCount NOTIFY monthChanged)

public:
    explicit MonthPicker(const ScreenContext& context);

    QString monthText() const;
    QString yearText() const;
    int firstColumn() const { return weekColumn(m_firstDay); }
    int dayCount() const { return daysInMonth(m_firstDay); }

    Q_INVOKABLE void showCalendar();
    Q_INVOKABLE void closeCalendar();
    Q_INVOKABLE void step(int months);
    Q_INVOKABLE void squareClicked(int day);

signals:
    void openChanged();
    void monthChanged();
    /// The day is also in the calendar's store by now.
    void calClicked(nautelo::Date day);

private:
    const ScreenContext& m_context;
    bool m_open = false;
    /// Months from the current one.
    int m_nM = 0;
    Date m_firstDay;
};

} // namespace nautelo
