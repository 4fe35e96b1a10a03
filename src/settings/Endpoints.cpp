/*
 * Builds the web addresses the app uses from the configured hosts, keys and pages. Most go through
 * address(), which joins scheme, host and path and answers an unset host with an empty address.
 * Files of the maker's server go through maker(), which turns to the packaged site when there is
 * no such server. An empty result thus means that a service is not set up, and callers can test
 * for it, as the bulletin screen does for the weather site.
 */
#include "settings/Endpoints.h"

#include "common/Text.h"

namespace nautelo {
namespace {

constexpr std::string_view http = "http";
constexpr std::string_view https = "https";

/// A host written with a scheme keeps it; a bare one takes `scheme`.
Url address(std::string_view scheme, std::string_view host, std::string_view path)
{
    while (host.ends_with('/'))
        host.remove_suffix(1);
    if (host.empty())
        return {};
    Url url = contains(host, "://") ? "" : std::string(scheme) + "://";
    return url.append(host).append(path);
}

} // namespace

Endpoints::Endpoints(Config config, Url packagedSite)
    : m_config(std::move(config))
    , m_packagedSite(std::move(packagedSite))
{
}

Url Endpoints::maker(std::string_view scheme, const std::string& path) const
{
    // The scheme matters only for a host written bare; a packaged site that holds "://" keeps its
    // own.
    return address(scheme, hasMakerServer() ? m_config.makerHost : m_packagedSite, path);
}

Url Endpoints::sunTable() const
{
    return maker(http, "/soleil.xml");
}

Url Endpoints::tideTimesTable() const
{
    return maker(http, "/horaires3.xml");
}

Url Endpoints::newsMessages(Language language, bool northernCity) const
{
    // English has one page for all cities, so northernCity counts only for the other languages.
    if (language == Language::English)
        return maker(http, "/send_messages_english.php");
    return maker(http, northernCity ? "/send_messages_nord.php" : "/send_messages_nautelo.php");
}

Url Endpoints::versionNotice(Language language) const
{
    return maker(http, language == Language::English ? "/versionOfNautelo_english.php"
                                                     : "/versionOfNautelo.php");
}

Url Endpoints::specialBulletin() const
{
    return maker(http, "/bms.txt");
}

Url Endpoints::weatherBulletin() const
{
    return maker(http, "/meteo.txt");
}

Url Endpoints::bulletinImagesList() const
{
    return maker(http, "/images.txt");
}

Url Endpoints::weatherPicture(std::string_view code) const
{
    return maker(http, "/weather/day/" + percentEncode(code) + ".png");
}

Url Endpoints::mapPage() const
{
    return maker(https, "/maps/onlineMaps.html");
}

Url Endpoints::tileArchive(std::string_view name) const
{
    return maker(https, "/maps/tileData/" + percentEncode(name));
}

// Bypasses maker() and its fallback, so the address is empty while makerHost is unset. The query
// is appended as it stands and must come already encoded.
Url Endpoints::mapSignIn(std::string_view query) const
{
    // The user's position, which only the maker's own server may read. The packaged site has no
    // server to take it.
    return address(https, m_config.makerHost, "/maps/php/signIn.php?" + std::string(query));
}

Url Endpoints::positionPicker(std::string_view query) const
{
    // The maker's server is asked for the folder, while the packaged site needs the page's file
    // name.
    return hasMakerServer() ? maker(https, "/mapAcanthaster/?" + std::string(query))
                            : packagedPositionPicker(query);
}

Url Endpoints::packagedPositionPicker(std::string_view query) const
{
    // Joined without address(), so m_packagedSite must be complete with its scheme and have no
    // slash at its end.
    return m_packagedSite + "/mapAcanthaster/index.html?" + std::string(query);
}

Url Endpoints::fishingCode() const
{
    // Taken from makerHost alone, with no turn to the packaged site: unset, it gives an empty
    // address.
    return address(http, m_config.makerHost, "/code.pdf");
}

Url Endpoints::tidePage(std::string_view portCode) const
{
    return address(https, m_config.tidesHost,
                   "/hdm/vignette/grande/" + percentEncode(portCode) + "?locale=en");
}

Url Endpoints::windData(std::string_view moduleID, std::string_view spotID) const
{
    // The host has a default, so without this test a missing module would still yield an address.
    if (moduleID.empty())
        return {};
    return address(https, m_config.windHost,
                   "/widget/data.php?id=" + percentEncode(moduleID)
                       + "&spotID=" + percentEncode(spotID));
}

Url Endpoints::marineWeather(std::string_view point) const
{
    // No key means no forecast address, even though the host has a default.
    if (m_config.marineWeatherKey.empty())
        return {};
    // The key goes in the query, so it travels encrypted unless the host says otherwise.
    return address(https, m_config.marineWeatherHost,
                   "/premium/v1/marine.ashx?key=" + m_config.marineWeatherKey
                       + "&q=" + std::string(point) + "&format=xml");
}

Url Endpoints::weatherSite(std::string_view path) const
{
    return address(https, m_config.weatherSiteHost, path);
}

Url Endpoints::distressRelay() const
{
    return address(https, m_config.relayHost, "/sendDanger.php");
}

Url Endpoints::observationService() const
{
    if (m_config.observationsKey.empty())
        return {};
    // Config::set() admits only hexadecimal digits for this key, so it needs no encoding here.
    return address(https, m_config.observationsHost,
                   "/index.php?option=com_api&app=restcot&resource=restcot&format=json&key="
                       + m_config.observationsKey);
}

Url Endpoints::observationSite() const
{
    return address(https, m_config.observationsHost, "/");
}

Url Endpoints::observationMaps() const
{
    return address(https, m_config.observationsHost, "/index.php/8-articles/4-cartes");
}

Url Endpoints::northFishingGuide() const
{
    return address(https, m_config.northProvinceHost,
                   "/sites/default/files/parutions/guide-peche-province-nord.pdf");
}

Url Endpoints::turtleGuide() const
{
    return address(http, m_config.aquariumHost,
                   "/images/stories/tortues/identification_espece.pdf");
}

Url Endpoints::birdsFlyer() const
{
    // The path is already percent-encoded; encoding it again would turn "%20" into "%2520".
    return address(https, m_config.southProvinceHost,
                   "/sites/default/files/FLYER-OISEAUX%20DU%20LAGON_0.pdf");
}

Url Endpoints::fishAppStorePage() const
{
    if (m_config.isAndroid()) {
        if (m_config.fishAppPackage.empty())
            return {};
        return address(https, m_config.androidStoreHost,
                       "/store/apps/details?id=" + m_config.fishAppPackage);
    }
    // Everything but Android comes here, desktops included. Both parts are needed: "fish" and
    // "123" give "/fr/app/fish/id123?mt=8".
    if (m_config.fishAppName.empty() || m_config.fishAppNumber.empty())
        return {};
    return address(https, m_config.iosStoreHost,
                   "/fr/app/" + m_config.fishAppName + "/id" + m_config.fishAppNumber + "?mt=8");
}

Url Endpoints::fishAppPublisher() const
{
    return address(http, m_config.fishAppPublisherHost, "/?lang=fr");
}

Url Endpoints::storePage() const
{
    // These settings hold full addresses with their scheme, so they skip address(). Either may be
    // empty, and a desktop gets the iOS page.
    return m_config.isAndroid() ? m_config.androidStorePage : m_config.iosStorePage;
}

Url Endpoints::sharePage() const
{
    if (m_config.socialPage.empty())
        return {};
    // The shared page is itself an address inside a query, so it is encoded to keep its own "&" or
    // "?" from being read as part of this one.
    return address(https, m_config.socialNetworkHost,
                   "/sharer.php?"
                       + encodeVariables({{"u", m_config.socialPage}, {"t", "Nautelo"}}));
}

} // namespace nautelo
