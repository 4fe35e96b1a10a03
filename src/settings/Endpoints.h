#pragma once

#include "common/Url.h"
#include "settings/Config.h"
#include "settings/Settings.h"

#include <string_view>

namespace nautelo {

/// The address of every outside request and link. One that rests on an unset setting is empty.
class Endpoints {
public:
    /// `packagedSite` answers for the maker's server while none is set.
    Endpoints(Config config, Url packagedSite);

    Url probePage() const { return m_config.probePage; }

    // The maker's server.
    bool hasMakerServer() const { return !m_config.makerHost.empty(); }
    Url sunTable() const;
    Url tideTimesTable() const;
    Url newsMessages(Language language, bool northernCity) const;
    Url versionNotice(Language language) const;
    Url specialBulletin() const;
    Url weatherBulletin() const;
    Url bulletinImagesList() const;
    Url weatherPicture(std::string_view code) const;
    Url mapPage() const;
    Url tileArchive(std::string_view name) const;
    Url mapSignIn(std::string_view query) const;
    Url positionPicker(std::string_view query) const;
    Url packagedPositionPicker(std::string_view query) const;
    Url fishingCode() const;

    // Outside services.
    Url tidePage(std::string_view portCode) const;
    Url windData(std::string_view moduleID, std::string_view spotID) const;
    /// `point` is the latitude, "%20" and the longitude.
    Url marineWeather(std::string_view point) const;
    Url weatherSite(std::string_view path) const;
    Url distressRelay() const;
    Url observationService() const;

    // Pages opened outside the app.
    Url observationSite() const;
    Url observationMaps() const;
    Url northFishingGuide() const;
    Url turtleGuide() const;
    Url birdsFlyer() const;
    Url fishAppStorePage() const;
    Url fishAppPublisher() const;
    Url storePage() const;
    Url androidWatchPage() const { return m_config.watchStorePage; }
    Url sharePage() const;

private:
    Url maker(std::string_view scheme, const std::string& path) const;

    Config m_config;
    Url m_packagedSite;
};

} // namespace nautelo
