#pragma once

#include "guides/FishingSeasons.h"
#include "screens/guides/GuideScreen.h"

namespace nautelo {

/// Tells for one month at a time, starting with the current one, whose fishing is open.
class FishingCalendarScreen : public nautelo::GuideScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(QVariantList species READ species CONSTANT)
    Q_PROPERTY(QString monthName MEMBER m_monthName NOTIFY monthChanged)
    Q_PROPERTY(QVariantList closed MEMBER m_closed NOTIFY monthChanged)
    Q_PROPERTY(bool hasNextMonth READ hasNextMonth NOTIFY monthChanged)
    Q_PROPERTY(bool hasPreviousMonth READ hasPreviousMonth NOTIFY monthChanged)

public:
    explicit FishingCalendarScreen(const ScreenContext& context, const char* guide = "calendar");

    QVariantList species() const;
    bool hasNextMonth() const { return m_thisMonth + 1 < monthsInYear; }
    bool hasPreviousMonth() const { return m_thisMonth > 0; }

    Q_INVOKABLE void addMonth();
    Q_INVOKABLE void removeMonth();

signals:
    void monthChanged();

protected:
    int thisMonth() const { return m_thisMonth; }
    /// For each species, whether its fishing is closed in that month.
    QVariantList closedIn(int month) const;

private:
    void updateScoreText();

    std::vector<FishingSeason> m_seasons;
    int m_thisMonth;
    QString m_monthName;
    QVariantList m_closed;
};

} // namespace nautelo
