/*
 * Reads INI text into a Config, one line at a time. Each line loses its comment, then either
 * changes the current section or becomes a "section/key" name and a value for Config::set(). That
 * method looks the name up in the table of keys, checks the value against the key's pattern and
 * writes the member the entry points to. The first bad line ends the reading with an error, and
 * the settings read so far are not returned.
 */
#include "settings/Config.h"

#include "common/Text.h"

#include <algorithm>
#include <regex>

namespace nautelo {
namespace {

using Form = ConfigKey::Form;

constexpr std::size_t longestValue = 2000;

constexpr Form host{
    R"((https?://)?([\w.-]+|\[[0-9a-fA-F:]+\]))"
    R"((:(\d{1,4}|[1-5]\d{4}|6[0-4]\d{3}|65[0-4]\d\d|655[0-2]\d|6553[0-5]))?)" // To 65535
    R"((/[\w.~%/-]*)?)",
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

// Ties each name in the file to its member and form. A new setting needs an entry here, or set()
// answers that its key is unknown.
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
    // The length comes first because std::regex recurses in some standard libraries, where a very
    // long value could exhaust the stack.
    return value.size() <= longestValue
           && std::regex_match(value.begin(), value.end(), std::regex(form.pattern));
}

/// A comment starts a line or follows a blank, since an address may hold either sign.
std::string_view withoutComment(std::string_view line)
{
    if (line.starts_with(';') || line.starts_with('#'))
        return {};
    // Each pass cuts at the first match, or keeps the line if there is none: "key = a#b ; note"
    // becomes "key = a#b".
    for (const auto* start : {" ;", " #", "\t;", "\t#"})
        line = line.substr(0, line.find(start));
    return trimmed(line);
}

std::string_view unquoted(std::string_view value)
{
    // A lone quote mark both starts and ends its value; the size test keeps it from being taken
    // for a pair.
    const bool quoted = value.size() > 1 && value.starts_with('"') && value.ends_with('"');
    return quoted ? value.substr(1, value.size() - 2) : value;
}

Status readLine(std::string_view line, std::string& section, Config& config)
{
    if (line.empty())
        return Done{};
    if (line.starts_with('[') && line.ends_with(']')) {
        // "[ hosts ]" gives "hosts/", so a later "maker" is looked up as "hosts/maker". Before the
        // first section the prefix is empty.
        section = std::string(trimmed(line.substr(1, line.size() - 2))) + '/';
        return Done{};
    }
    const auto equals = line.find('=');
    if (equals == std::string_view::npos)
        return Error{"not a [section], a key = value or a comment"};
    return config.set(section + std::string(trimmed(line.substr(0, equals))),
                      unquoted(trimmed(line.substr(equals + 1))));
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
    // An empty value skips the pattern and is accepted for every key, which is how a file unsets a
    // default.
    if (!value.empty() && !fits(value, key->form))
        return Error{std::string(name) + " must be " + key->form.description};
    this->*key->member = value;
    return Done{};
}

Result<Config> parseConfig(std::string_view text)
{
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    // Left in place, the mark would hide a "[" or a comment sign at the start of the first line.
    if (text.starts_with(byteOrderMark))
        text.remove_prefix(byteOrderMark.size());

    Config config;
    std::string section;
    int lineNumber = 0;
    for (const auto line : split(text, "\n")) {
        // Blank and comment lines count too, so the number matches what an editor shows.
        ++lineNumber;
        if (const auto read = readLine(withoutComment(line), section, config); !read)
            return Error{"line " + std::to_string(lineNumber) + ": " + read.error().message};
    }
    return config;
}

bool Config::isAndroid() const
{
    // An unset maker is neither Android nor iOS, so isMobile() is then false.
    return contains(deviceMaker, "Android");
}

bool Config::isIOS() const
{
    return contains(deviceMaker, "iOS");
}

} // namespace nautelo
