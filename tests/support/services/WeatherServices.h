#pragma once

#include "common/Calendar.h"
#include "support/services/LoopbackServer.h"

namespace nautelo::test {

inline constexpr const char* forecastPath = "/premium/v1/marine.ashx";

/// A made-up week of trade winds. Every value differs from day to day and from entry to entry.
std::string marineForecastReply(Date today, int entriesPerDay = 8);

/// What the marine-weather service answers, with status 200, to a key that it does not know.
std::string marineErrorReply();

/// The edition of "meteo.txt" that is current at that time.
std::string weatherBulletinReply(LocalTime now);

/// "bms.txt" while a special bulletin is in force.
std::string specialBulletinReply();

/// The page that a Wi-Fi portal puts in place of any reply. It is well-formed XML.
std::string portalPage();

/// Serves the forecast, the text bulletin and their pictures, which come from the packaged site.
void serveWeather(LoopbackServer& server, LocalTime now, const std::string& siteFolder);

} // namespace nautelo::test
