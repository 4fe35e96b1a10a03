#pragma once

#include "screens/guides/FishingCalendarScreen.h"

namespace nautelo {

/// The fishing calendar as a table, half a year to a page.
class YearlyCalendarScreen : public nautelo::FishingCalendarScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(QVariantList monthRows READ monthRows NOTIFY pageChanged)

public:
    explicit YearlyCalendarScreen(const ScreenContext& context);

    QVariantList monthRows() const;
};

} // namespace nautelo
