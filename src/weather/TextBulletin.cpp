#include "weather/TextBulletin.h"

#include "common/Markup.h"
#include "common/Text.h"
#include "weather/BulletinText.h"
#include "weather/DayNames.h"

namespace nautelo {
namespace {

using enum BulletinField;

/// Where a part begins, and where it goes.
struct Heading {
    std::string cutMark;
    /// What must follow the cut mark, somewhere in the text, for the part to count as present.
    std::string presenceEnding;
    BulletinField field;
    std::string title;
};

std::vector<Heading> headingsOf(HourWindow window, Date today)
{
    const auto namedDay = [&](int days, BulletinField field) {
        const std::string name = dayHeading(addDays(today, days));
        return Heading{name, ",", field, name + ' '};
    };
    const std::string tomorrow = dayHeading(addDays(today, 1));
    const Heading afternoon{"Cet après-midi :", "", Afternoon, "Cet après-midi :"};
    const Heading trend{"Tendance", "", Trend, "Tendance pour "};

    switch (window) {
    case HourWindow::Morning:
        return {{"Ce matin :", "", Morning, "Ce matin :"},
                afternoon,
                namedDay(1, TomorrowMorning),
                namedDay(2, AfterTomorrow),
                trend};
    case HourWindow::Afternoon:
        return {afternoon,
                {"La nuit prochaine", " :", Night, "Cette nuit "},
                {"Demain matin", " :", TomorrowMorning, tomorrow + " matin"},
                {"Demain après-midi", " :", TomorrowAfternoon, tomorrow + " après-midi"},
                namedDay(2, AfterTomorrow),
                namedDay(3, ThirdDay),
                trend};
    case HourWindow::Evening:
        return {{"Cette nuit", " :", Night, "Cette nuit :"},
                {"Demain matin", " :", TomorrowMorning, "Demain matin :"},
                {"Demain après-midi", " :", TomorrowAfternoon, "Demain après-midi :"},
                namedDay(2, AfterTomorrow),
                namedDay(3, ThirdDay),
                trend};
    case HourWindow::None:
        break;
    }
    return {};
}

/// The heading over the two named days would otherwise end the part that comes before them.
std::string withoutPreviewHeading(std::string text, HourWindow window, Date today)
{
    const Date first = addDays(today, window == HourWindow::Morning ? 1 : 2);
    const std::string preview =
        "Aperçu pour " + dayName(first) + " et " + dayName(addDays(first, 1)) + " :";
    if (const auto at = text.find(preview); at != std::string::npos)
        text.erase(at, preview.size());
    return text;
}

std::map<BulletinField, std::string> separate(std::string_view text,
                                              const std::vector<Heading>& headings)
{
    std::map<BulletinField, std::string> fields;
    for (std::size_t index = 0; index < headings.size(); ++index) {
        const Heading& heading = headings[index];
        const std::string next = index + 1 < headings.size() ? headings[index + 1].cutMark : "";
        const auto part = textAfter(text, heading.cutMark, {heading.cutMark, next});
        if (part && contains(text, heading.cutMark + heading.presenceEnding)) {
            fields[heading.field] =
                "<font color='#0033CC'><u>" + heading.title + "</u></font>" + textMarkupOnly(*part);
        }
    }
    return fields;
}

std::vector<BulletinField> fieldsOfToday(HourWindow window)
{
    switch (window) {
    case HourWindow::Morning:
        return {Morning, Afternoon};
    case HourWindow::Afternoon:
        return {Afternoon, Night};
    case HourWindow::Evening:
        return {Night};
    case HourWindow::None:
        break;
    }
    return {};
}

} // namespace

HourWindow hourWindow(TimeOfDay time)
{
    using namespace std::chrono_literals;
    if (time < 5h)
        return HourWindow::None;
    if (time < 11h)
        return HourWindow::Morning;
    return time < 16h ? HourWindow::Afternoon : HourWindow::Evening;
}

TextBulletin readTextBulletin(std::string_view text, LocalTime now)
{
    const HourWindow window = hourWindow(now.time);
    TextBulletin bulletin{separate(withoutPreviewHeading(joinLines(text), window, now.date),
                                   headingsOf(window, now.date))};
    bulletin.box4_visible = window != HourWindow::Morning || !bulletin.fields.contains(Trend);
    return bulletin;
}

std::vector<BulletinField> fieldsOf(DayBox box, HourWindow window)
{
    switch (box) {
    case DayBox::Today:
        return fieldsOfToday(window);
    case DayBox::Tomorrow:
        return {TomorrowMorning, TomorrowAfternoon};
    case DayBox::AfterTomorrow:
        return {AfterTomorrow};
    case DayBox::ThirdDay:
        return {ThirdDay};
    case DayBox::Trend:
        break;
    }
    return {Trend};
}

} // namespace nautelo
