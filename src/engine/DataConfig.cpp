#include "engine/DataConfig.h"

namespace nautelo {

DataConfig::DataConfig(const Platform& platform, CacheLayout layout,
                       const std::vector<std::string>& keys, Clock::Duration interval)
    : updateInterval(interval)
    , m_platform(platform)
    , m_layout(std::move(layout))
{
    for (const auto& key : keys)
        citiesData[key].update = needsDownload(key);
}

bool DataConfig::needsDownload(const std::string& key)
{
    const auto file = m_platform.storage.info(fileOf(key));
    if (!file) {
        // An empty file marks the week as never downloaded, but only where nothing was: a look
        // that failed must not empty a week in hand.
        const auto created =
            file.error().missing ? m_platform.storage.write(fileOf(key), "") : Status(file.error());
        if (!created)
            m_platform.debug.trace(created.error().message);
        return true;
    }
    m_platform.debug.trace("Data config file size = " + std::to_string(file->size));
    if (file->size == 0)
        return true;
    citiesData[key].downloadedOn = localTime(file->modified, m_platform.clock.utcOffset()).date;
    citiesData[key].written = file->modified;
    return shouldBeUpdated(file->modified);
}

bool DataConfig::shouldBeUpdated(Instant modified) const
{
    const auto now = m_platform.clock.now();
    const auto age = std::chrono::abs(now - modified);
    m_platform.debug.trace("Now = " + std::to_string(now.time_since_epoch().count())
                           + ", difference = " + std::to_string(age.count()));
    return age > updateInterval;
}

void DataConfig::recheck(const std::string& key)
{
    const auto record = citiesData.find(key);
    if (record != citiesData.end() && !record->second.update
        && shouldBeUpdated(record->second.written))
        record->second.update = true;
}

bool DataConfig::checkPresence(const std::string& key, const std::string& missingFile)
{
    if (m_platform.storage.exists(fileOf(key)))
        return true;
    const bool hasFolder = m_platform.storage.exists(folderOf(key));
    IOERROR.notify({hasFolder ? missingFile : "No such city directory found!" + key});
    return false;
}

void DataConfig::readFromFile(const std::string& key)
{
    m_transfer = m_platform.clock.after({}, [this, key] {
        if (!checkPresence(key, m_layout.missingBeforeKey + key + m_layout.missingAfterKey))
            return;
        const auto text = m_platform.storage.read(fileOf(key));
        if (!text)
            return IOERROR.notify(text.error());
        CONFIG_PROGRESS_EVENT.notify({text->size(), text->size()});
        CONFIG_EVENT_COMPLETE.notify({*text});
    });
}

void DataConfig::writeToFile(const std::string& key, std::string document)
{
    m_transfer = m_platform.clock.after({}, [this, key, pending = std::move(document)]() mutable {
        const std::string text = std::move(pending); // The spent timer is not to keep it.
        auto& record = citiesData[key];
        // A week that the file cannot take stays at hand in memory, for when the next download
        // fails. It is still to be downloaded, and kept, at the next opening.
        record.data = text;
        record.written = m_platform.clock.now();
        if (!checkPresence(key, "No " + m_layout.file + " file in directory found!" + key))
            return;
        if (const auto written = m_platform.storage.write(fileOf(key), text); !written)
            return IOERROR.notify(written.error());
        record.update = false;
        record.data.clear(); // Read back from the file when it is next wanted.
        CONFIG_OUTPUT_PROGRESS_EVENT.notify({0, text.size()});
    });
}

} // namespace nautelo
