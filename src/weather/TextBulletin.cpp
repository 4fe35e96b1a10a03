#include "weather/TextBulletin.h"

#include "common/Markup.h"
#include "common/Text.h"
#include "weather/DayNames.h"

#include <algorithm>
#include <optional>
#include <span>

namespace nautelo {
namespace {

using enum BulletinField;

constexpr auto npos = std::string_view::npos;
/// French puts one of these before a colon.
constexpr std::string_view noBreakSpaces[] = {"\u00A0", "\u202F"};
/// Between two paragraphs of a part.
constexpr std::string_view paragraphBreak = "<br><br>";

/// Where a part begins, and where it goes.
struct Heading {
    std::string cutMark;
    /// What must follow the cut mark, somewhere in the text, for the part to count as present.
    std::string presenceEnding;
    BulletinField field;
    std::string title;
    /// A weekday's name may stand in another day's text: only the name with its comma cuts.
    bool cutsWithEnding = false;

    std::string presenceMark() const { return cutMark + presenceEnding; }
    std::string boundary() const { return cutsWithEnding ? presenceMark() : cutMark; }
};

/// Where a mark stands in the bulletin, and how long it is there.
struct Found {
    std::size_t at = npos;
    std::size_t length = 0;
};

/// The length of a blank at the start of the text: a space or a no-break space.
std::size_t blankAt(std::string_view text)
{
    if (text.starts_with(' '))
        return 1;
    for (const auto space : noBreakSpaces) {
        if (text.starts_with(space))
            return space.size();
    }
    return 0;
}

/// How much of the text's start matches the mark, if it all does. A blank of the mark matches any
/// blank, and its comma a line feed too, as in the bulletin's lines joined with commas.
std::optional<std::size_t> matchAt(std::string_view text, std::string_view mark)
{
    std::size_t length = 0;
    for (const char wanted : mark) {
        const std::string_view rest = text.substr(length);
        std::size_t step = 0;
        if (wanted == ' ')
            step = blankAt(rest);
        else if (!rest.empty()
                 && (rest.front() == wanted || (wanted == ',' && rest.front() == '\n')))
            step = 1;
        if (step == 0)
            return std::nullopt;
        length += step;
    }
    return length;
}

Found find(std::string_view text, std::string_view mark, std::size_t from = 0)
{
    for (std::size_t at = from; at < text.size(); ++at) {
        if (const auto length = matchAt(text.substr(at), mark))
            return {at, *length};
    }
    return {};
}

bool isBlankAt(std::string_view text)
{
    return blankAt(text) > 0 || text.starts_with('\t') || text.starts_with('\r');
}

/// The text without the blanks, tabs and carriage returns at its end.
std::string_view withoutTrailingBlanks(std::string_view text)
{
    std::size_t end = 0;
    for (std::size_t at = 0; at < text.size();) {
        const bool blank = isBlankAt(text.substr(at));
        at += std::max<std::size_t>(blankAt(text.substr(at)), 1);
        if (!blank)
            end = at;
    }
    return text.substr(0, end);
}

/// The same at both ends.
std::string_view withoutBlanks(std::string_view text)
{
    while (isBlankAt(text))
        text.remove_prefix(std::max<std::size_t>(blankAt(text), 1));
    return withoutTrailingBlanks(text);
}

/// Each run of line breaks, blank lines and all, is one paragraph break, and none opens or closes
/// the part. A heading at the end of its line runs on into its text, as it does within a line.
std::string withParagraphs(std::string_view part)
{
    const std::vector<std::string_view> lines = split(part, "\n");
    if (lines.size() == 1)
        return std::string(part);
    std::string text(withoutTrailingBlanks(lines.front()));
    bool afterHeading = withoutBlanks(text).find_first_not_of(":,") == npos;
    for (const std::string_view line : std::span(lines).subspan(1)) {
        const std::string_view words = withoutBlanks(line);
        if (words.empty())
            continue;
        text += afterHeading ? " " : paragraphBreak;
        text += words;
        afterHeading = false;
    }
    return text;
}

std::vector<Heading> headingsOf(HourWindow window, Date today)
{
    const auto namedDay = [&](int days, BulletinField field) {
        const std::string name = dayHeading(addDays(today, days));
        return Heading{name, ",", field, name + ' ', true};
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
    if (const Found found = find(text, preview); found.at != npos)
        text.erase(found.at, found.length);
    return text;
}

std::map<BulletinField, std::string> separate(std::string_view text,
                                              const std::vector<Heading>& headings)
{
    std::map<BulletinField, std::string> fields;
    for (std::size_t index = 0; index < headings.size(); ++index) {
        const Heading& heading = headings[index];
        const std::string boundary = heading.boundary();
        const Found start = find(text, boundary);
        if (start.at == npos || find(text, heading.presenceMark()).at == npos)
            continue;
        // What is left of a whole heading opens the part, as the rest of a shorter mark does.
        const std::size_t begin =
            start.at + (heading.cutsWithEnding ? heading.cutMark.size() : start.length);
        std::size_t end = find(text, boundary, begin).at;
        if (index + 1 < headings.size())
            end = std::min(end, find(text, headings[index + 1].boundary(), begin).at);
        const std::string part = textMarkupOnly(text.substr(begin, end - begin));
        fields[heading.field] =
            "<font color='#0033CC'><u>" + heading.title + "</u></font>" + withParagraphs(part);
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
    TextBulletin bulletin{separate(withoutPreviewHeading(std::string(text), window, now.date),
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
