#include "settings/Config.h"

#include "common/Text.h"

#include <algorithm>
#include <regex>

namespace nautelo {
namespace {

using Form = ConfigKey::Form;

constexpr std::size_t longestValue = 2000;

constexpr Form host{R"((https?://)?([\w.-]+|\[[0-9a-fA-F:]+\])(:\d{1,5})?(/[\w.~%/-]*)?)",
                    "a host such as example.org or https://example.org:8443"};
constexpr Form webPage{R"(https?://[^\s/]+\S*)", "an http or https address"};
constexpr Form link{R"([a-zA-Z][a-zA-Z0-9+.-]*://\S+)", "an address with its scheme"};
constexpr Form word{R"([\w.-]+)", "letters, digits, dots, dashes and underscores"};
constexpr Form number{R"(\d+)", "digits"};
constexpr Form hexKey{"[0-9a-f]{32}", "32 lower-case hexadecimal digits"};
constexpr Form moduleId{"[a-z]{2}[0-9a-fA-F]{32}",
                        "two lower-case letters and 32 hexadecimal digits"};
constexpr Form nmea{R"(serial:\S*|socket://\S+:\d+|file:///.+|/.+)",
                    "serial:PORT, socket://HOST:PORT or the full path of a file"};
constexpr Form anyText{".*", "one line of text"};

constexpr ConfigKey keys[] = {
    {"hosts/maker", &Config::makerHost, host},
    {"hosts/distress_relay", &Config::relayHost, host},
    {"hosts/tides", &Config::tidesHost, host},
    {"hosts/wind", &Config::windHost, host},
    {"hosts/marine_weather", &Config::marineWeatherHost, host},
    {"hosts/weather_site", &Config::weatherSiteHost, host},
    {"hosts/observations", &Config::observationsHost, host},
    {"hosts/north_province", &Config::northProvinceHost, host},
    {"hosts/south_province", &Config::southProvinceHost, host},
    {"hosts/aquarium", &Config::aquariumHost, host},
    {"hosts/fish_app_publisher", &Config::fishAppPublisherHost, host},
    {"hosts/android_store", &Config::androidStoreHost, host},
    {"hosts/ios_store", &Config::iosStoreHost, host},
    {"hosts/social_network", &Config::socialNetworkHost, host},
    {"keys/marine_weather", &Config::marineWeatherKey, word},
    {"keys/observations", &Config::observationsKey, hexKey},
    {"keys/wind_module", &Config::windModuleId, moduleId},
    {"pages/probe", &Config::probePage, webPage},
    {"pages/android_store", &Config::androidStorePage, link},
    {"pages/ios_store", &Config::iosStorePage, link},
    {"pages/watch_store", &Config::watchStorePage, link},
    {"pages/social", &Config::socialPage, webPage},
    {"fish_app/android_package", &Config::fishAppPackage, word},
    {"fish_app/ios_name", &Config::fishAppName, word},
    {"fish_app/ios_number", &Config::fishAppNumber, number},
    {"device/nmea_source", &Config::nmeaSource, nmea},
    {"device/maker", &Config::deviceMaker, anyText},
};

bool fits(std::string_view value, const Form& form)
{
    return value.size() <= longestValue
           && std::regex_match(value.begin(), value.end(), std::regex(form.pattern));
}

} // namespace

std::span<const ConfigKey> configKeys()
{
    return keys;
}

Status Config::set(std::string_view name, std::string_view value)
{
    const auto* key = std::ranges::find(keys, name, &ConfigKey::name);
    if (key == std::end(keys))
        return Error{"unknown key " + std::string(name)};
    if (!value.empty() && !fits(value, key->form))
        return Error{std::string(name) + " must be " + key->form.description};
    this->*key->member = value;
    return Done{};
}

bool Config::isAndroid() const
{
    return contains(deviceMaker, "Android");
}

bool Config::isIOS() const
{
    return contains(deviceMaker, "iOS");
}

} // namespace nautelo
