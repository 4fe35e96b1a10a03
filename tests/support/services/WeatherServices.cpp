/*
 * Makes up a week of weather that depends only on the date, the time and the entry's position, so
 * a test can work out in advance what to expect. The XML forecast is nested from one element
 * helper, and the French bulletin is put together from fixed phrases around computed day names.
 * Serving them fixes both texts once for the given moment, while the pictures are read from disk
 * at each request.
 */
#include "support/services/WeatherServices.h"

#include "common/Numbers.h"
#include "common/Text.h"

#include <filesystem>
#include <fstream>

namespace nautelo::test {
namespace {

using namespace std::chrono_literals;

std::string element(const std::string& name, const std::string& content)
{
    // The content goes in as it is, which lets elements nest; text with markup characters has to
    // bring its own CDATA.
    return '<' + name + '>' + content + "</" + name + '>';
}

std::string element(const std::string& name, int value)
{
    return element(name, std::to_string(value));
}

std::string hourlyEntry(int day, int entry)
{
    constexpr int codes[] = {113, 116, 353, 389, 122, 302, 143};
    const std::string directions[] = {"ESE", "SE", "E", "SSE", "ENE", "S", "NE"};
    // Entries are three hours apart, and entry 7 gives the time 2100. On day 2, entry 6 has 27 + 3
    // - 1 = 29 degrees and a wind of 20 + 12 + 6 = 38 km/h from SSE, as (2 + 1) % 7 picks index 3.
    return element("time", entry * 300) + element("tempC", 27 + entry / 2 - day / 2)
           + element("windspeedKmph", 20 + 2 * entry + 3 * day)
           + element("winddir16Point", directions[(day + entry / 5) % 7])
           + element("weatherCode", codes[(day + entry) % 7])
           + element("weatherDesc", "<![CDATA[Partly cloudy]]>")
           + element("humidity", 78 + 2 * day - entry)
           + element("cloudcover", 10 + 14 * day + entry)
           + element("swellHeight_m", fixedDecimal(1.5 + 0.2 * day + 0.1 * entry, 1))
           + element("swellDir16Point", "<![CDATA[S]]>")
           + element("swellPeriod_secs", 9 + entry / 4) + element("waterTemp_C", 26);
}

std::string dayName(Date today, int daysAhead)
{
    const std::string names[] = {"Dimanche", "Lundi",    "Mardi", "Mercredi",
                                 "Jeudi",    "Vendredi", "Samedi"};
    // The names start at Sunday, so the index has to be 0 on a Sunday.
    return names[weekdayIndex(addDays(today, daysAhead))];
}

/// The two named days that start `first` days ahead, and the trend after them.
std::string outlook(Date today, int first)
{
    // Day names inside a sentence are written small; those that open a line keep their capital.
    const auto lower = [&](int days) { return lowerCase(dayName(today, first + days)); };
    return "Aperçu pour " + lower(0) + " et " + lower(1) + " :\n" + dayName(today, first)
           + ", alizé de sud-est 18 à 22 noeuds, mer agitée, quelques averses sur la côte Est\n"
           + dayName(today, first + 1) + ", alizé faiblissant 12 à 15 noeuds, belles éclaircies\n"
           + "Tendance " + lower(2) + " et " + lower(3) + " : vent faible, brises côtières\n";
}

Response pictureFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return {.status = 404};
    return {.body = {std::istreambuf_iterator<char>(file), {}}, .contentType = "image/png"};
}

} // namespace

std::string marineForecastReply(Date today, int entriesPerDay)
{
    std::string days;
    for (int day = 0; day < 7; ++day) {
        const Date date = addDays(today, day);
        // The month index starts at 0, hence the 1 added: January is written 01.
        std::string weather =
            element("date", std::to_string(yearOf(date)) + '-' + leadingZero(monthIndex(date) + 1)
                                + '-' + leadingZero(dayOfMonth(date)))
            + element("maxtempC", 30 - day % 4) + element("mintempC", 24 - day % 3);
        for (int entry = 0; entry < entriesPerDay; ++entry)
            weather += element("hourly", hourlyEntry(day, entry));
        days += element("weather", weather);
    }
    return R"(<?xml version="1.0" encoding="UTF-8"?>)"
           + element("data", element("request", element("type", "LatLon")) + days);
}

std::string marineErrorReply()
{
    return element("data", element("error", element("msg", "API key is invalid")));
}

std::string weatherBulletinReply(LocalTime now)
{
    const std::string afternoon = "Cet après-midi : vent de sud-est 15 à 20 noeuds, rafales à 25 "
                                  "près des caps. Mer peu agitée dans le lagon\n";
    const std::string night = "vent d'est 8 à 12 noeuds, ciel peu nuageux\n";
    const std::string tomorrow =
        "Demain matin : alizé 12 à 16 noeuds, houle de sud 1,5 m\n"
        "Demain après-midi : alizé fraîchissant 18 noeuds, grains isolés\n";
    const std::string title = "Bulletin marine lagon\n";
    // Before 11:00 the bulletin starts with the morning and the outlook begins tomorrow. From
    // 11:00 tomorrow has lines of its own, so the outlook moves to the day after: on a Monday at
    // noon it names Wednesday and Thursday.
    if (now.time < 11h) {
        return title + "Ce matin : vent d'est-sud-est 10 à 15 noeuds. Mer belle, beau temps\n"
               + afternoon + outlook(now.date, 1);
    }
    // At 16:00 exactly the afternoon is already left out, and the coming night is called the
    // present one.
    const std::string today =
        now.time < 16h ? afternoon + "La nuit prochaine : " + night : "Cette nuit : " + night;
    return title + today + tomorrow + outlook(now.date, 2);
}

std::string specialBulletinReply()
{
    return "<b>Avis de grand frais</b> (exemple fictif)\n"
           " Situation générale : un anticyclone sur la mer de Tasman renforce l'alizé\n"
           " vent de sud-est 28 à 33 noeuds avec rafales à 40 sur le lagon sud\n"
           " mer forte et houle de sud de 3 m hors du lagon.";
}

std::string portalPage()
{
    return R"(<html lang="fr"><body><h1>Connectez-vous au Wi-Fi du port</h1></body></html>)";
}

void serveWeather(LoopbackServer& server, LocalTime now, const std::string& siteFolder)
{
    server.respond(forecastPath,
                   {.body = marineForecastReply(now.date), .contentType = "application/xml"});
    server.serve("/meteo.txt", weatherBulletinReply(now));
    // Entries are parted by a full stop and a space, while the paths hold full stops too, so a
    // reader cannot split on the stop alone.
    server.serve("/images.txt", "image1_noumea = /cartes/113.png. image2_noumea = /cartes/116.png"
                                ". image3_noumea = /cartes/353.png\n");
    const std::filesystem::path pictures = siteFolder + "/weather/day";
    for (const char* path : {"/weather/day/*", "/cartes/*"}) {
        server.handle(path, [pictures](const Request& request) {
            // Only the last part of the path counts, so "/cartes/113.png" and
            // "/weather/day/113.png" give the same file.
            return pictureFile(pictures / std::filesystem::path(request.path).filename());
        });
    }
}

} // namespace nautelo::test
