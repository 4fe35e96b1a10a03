/*
 * Requests the bulletin's text and the list of its pictures side by side when the screen is made,
 * each with its own waiting flag. The text is read against the time of entry, and the list starts
 * a load for each path it gives. Opening a box only records the choice; dayTexts() then picks that
 * box's parts from the bulletin already read.
 */
#include "screens/weather/WeatherBulletinScreen.h"

#include "screens/QtText.h"
#include "weather/BulletinText.h"
#include "weather/DayNames.h"
#include "weather/ImagesList.h"

namespace nautelo {
namespace {

QString controlName(BulletinField field)
{
    // Indexed by the enum's value, so the names must stay in the order of BulletinField.
    constexpr const char* names[] = {"matin_txt",        "aprem_txt",        "nuit_txt",
                                     "demain_matin_txt", "demain_aprem_txt", "apres_demain_txt",
                                     "day3_txt",         "tendance_txt"};
    return names[static_cast<int>(field)];
}

} // namespace

WeatherBulletinScreen::WeatherBulletinScreen(const ScreenContext& context)
    : Screen(context)
    , m_entry(context.platform.clock.local())
{
    Http& http = context.platform.http;
    m_bulletinRequest =
        http.send({.url = context.endpoints.weatherBulletin(), .maxReplyBytes = maxBulletinBytes},
                  [this](const HttpReply& reply) { onLoaded(reply); });
    m_listRequest = http.send(
        {.url = context.endpoints.bulletinImagesList(), .maxReplyBytes = maxBulletinBytes},
        [this](const HttpReply& reply) { IMGLoaded(reply); });
}

QStringList WeatherBulletinScreen::boxLabels() const
{
    QStringList labels;
    // Four day names from the entry's date and then the trend make five labels, matching openBox()
    // values 0 to 4.
    for (int days = 0; days < 4; ++days)
        labels << qt(dayName(addDays(m_entry.date, days)));
    return labels << "tendance";
}

QVariantList WeatherBulletinScreen::pictures()
{
    QVariantList list;
    // These point into m_pictures, so they are valid only as long as the screen lives.
    for (RemotePicture& picture : m_pictures)
        list << QVariant::fromValue(&picture);
    return list;
}

QVariantList WeatherBulletinScreen::dayTexts() const
{
    QVariantList texts;
    if (!m_openBox)
        return texts;
    for (const BulletinField field : fieldsOf(*m_openBox, hourWindow(m_entry.time))) {
        // A part that the bulletin lacks is left out rather than shown empty.
        if (const auto part = m_bulletin.fields.find(field); part != m_bulletin.fields.end())
            texts << QVariantMap{{"name", controlName(field)}, {"text", qt(part->second)}};
    }
    return texts;
}

void WeatherBulletinScreen::goTableau()
{
    m_context.navigator.goTo(ScreenId::WeatherTable);
}

void WeatherBulletinScreen::goBackHome5()
{
    m_context.navigator.goTo(ScreenId::Home);
}

void WeatherBulletinScreen::goMeteoWeb()
{
    m_context.platform.launcher.open(m_context.endpoints.weatherSite("/"));
}

void WeatherBulletinScreen::onLoaded(const HttpReply& reply)
{
    if (reply)
        m_bulletin = readTextBulletin(*reply, m_entry);
    m_waiting = false;
    m_failed = !reply;
    emit changed();
}

void WeatherBulletinScreen::IMGLoaded(const HttpReply& reply)
{
    // A failed list counts as one without paths: the pictures stay empty and m_failed, which
    // speaks for the text alone, is untouched.
    const PicturePaths paths = reply ? readImagesList(*reply) : PicturePaths{};
    for (std::size_t index = 0; index < paths.size(); ++index) {
        if (!paths[index].empty()) {
            m_pictures[index].load(m_context.platform.http,
                                   m_context.endpoints.weatherSite(paths[index]));
        }
    }
    m_waitingForList = false;
    emit changed();
}

void WeatherBulletinScreen::open(std::optional<DayBox> box)
{
    m_openBox = box;
    emit changed();
}

} // namespace nautelo
