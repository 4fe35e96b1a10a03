/*
 * Runs a web page on which the user picks a point, and turns two of its elements into a position.
 * `open` loads the server's page and keeps a packaged one in reserve; `onLoaded` and `onFailed`
 * act only while the state is Loading. `add_latlng` then reads the coordinates through scripts,
 * and `take` checks the pair, emits the result and closes the map.
 */
#include "screens/report/PositionPicker.h"

#include "common/Text.h"
#include "reports/Coordinates.h"
#include "screens/QtText.h"

namespace nautelo {

PositionPicker::PositionPicker(const ScreenContext& context)
    : m_endpoints(context.endpoints)
    , m_page(context.platform.clock)
{
    connect(&m_page, &WebPage::loaded, this, &PositionPicker::onLoaded);
    connect(&m_page, &WebPage::failed, this, &PositionPicker::onFailed);
}

void PositionPicker::open(const std::string& latitude, const std::string& longitude, int height)
{
    // Each coordinate has its own default: latitude -21.5 with an empty longitude opens at -21.5,
    // 166.
    const auto query = encodeVariables({{"lat", latitude.empty() ? "-22" : latitude},
                                        {"lng", longitude.empty() ? "166" : longitude},
                                        {"height", std::to_string(height)}});
    // An empty fallback tells `onFailed` that there is no second page to try.
    m_fallback = m_endpoints.hasMakerServer() ? m_endpoints.packagedPositionPicker(query) : "";
    m_page.load(m_endpoints.positionPicker(query));
    setState(State::Loading);
}

void PositionPicker::closeMap()
{
    setState(State::Closed);
}

void PositionPicker::add_latlng()
{
    // The reads are nested because both pass through the page's one title; started together, they
    // could overwrite each other.
    read("lat_result", [this](const std::string& latitude) {
        read("lng_result",
             [this, latitude](const std::string& longitude) { take(latitude, longitude); });
    });
}

void PositionPicker::onLoaded()
{
    if (m_state == State::Loading)
        setState(State::Shown);
}

void PositionPicker::onFailed()
{
    if (m_state != State::Loading)
        return;
    // The exchange empties the fallback as it loads it, so a second failure ends in Failed instead
    // of loading again.
    if (m_fallback.empty())
        setState(State::Failed);
    else
        m_page.load(std::exchange(m_fallback, {}));
}

void PositionPicker::read(const std::string& elementId, WebPage::ScriptHandler done)
{
    // A missing element must not leave the title as it was: it may hold the other coordinate.
    m_page.run("document.title = document.getElementById('" + elementId + "')?.innerHTML ?? ''",
               std::move(done));
}

void PositionPicker::take(std::string_view latitude, std::string_view longitude)
{
    // The scripts answer later, when the map may already be closed; such an answer is dropped.
    if (m_state != State::Shown)
        return;
    if (parseCoordinates(latitude, longitude))
        emit picked(qt(trimmed(latitude)), qt(trimmed(longitude)));
    else
        emit unreadable();
    closeMap();
}

void PositionPicker::setState(State state)
{
    m_state = state;
    emit changed();
}

} // namespace nautelo
