#pragma once

#include "common/Result.h"

#include <span>
#include <string>
#include <string_view>

namespace nautelo {

/// What the settings file can say, with its defaults. An empty text is unset.
/// "nautelo.example.ini" describes each member.
struct Config {
    std::string makerHost;
    std::string relayHost;
    std::string tidesHost = "https://services.data.shom.fr";
    std::string windHost = "https://windy.app";
    std::string marineWeatherHost = "api.worldweatheronline.com";
    std::string weatherSiteHost = "https://meteo.nc";
    std::string observationsHost = "https://oreanet.ird.nc";
    std::string northProvinceHost = "https://province-nord.nc";
    std::string southProvinceHost = "https://www.province-sud.nc";
    std::string aquariumHost = "http://www.aquarium.nc";
    std::string fishAppPublisherHost = "www.spc.int";
    std::string androidStoreHost = "play.google.com";
    std::string iosStoreHost = "apps.apple.com";
    std::string socialNetworkHost = "www.facebook.com";

    std::string marineWeatherKey;
    std::string observationsKey;
    std::string windModuleId = "nc6e617574656c6f2d77696e642d303031";

    std::string probePage = "http://meteo.nc/";
    std::string androidStorePage;
    std::string iosStorePage;
    std::string watchStorePage;
    std::string socialPage;

    std::string fishAppPackage;
    std::string fishAppName;
    std::string fishAppNumber;

    std::string nmeaSource;
    std::string deviceMaker;

    /// Sets a member by its name in the file, "section/key". The error names the key, never the
    /// value, which may be a secret.
    Status set(std::string_view name, std::string_view value);

    bool isAndroid() const;
    bool isIOS() const;
    bool isMobile() const { return isAndroid() || isIOS(); }
};

/// Reads the text of an INI file over the defaults. The error names the line and the key.
Result<Config> parseConfig(std::string_view text);

/// One key of the settings file.
struct ConfigKey {
    /// What a value must look like.
    struct Form {
        const char* pattern;
        const char* description;
    };

    std::string_view name;
    std::string Config::*member;
    Form form;
};

std::span<const ConfigKey> configKeys();

} // namespace nautelo
