#include "device/Device.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace nautelo {
namespace {

using WrittenFiles = std::vector<std::pair<std::string, QString>>;

/// The folders that the app writes in, with the names of the files that it writes there as a
/// regular expression; "*" is any one folder. A file that the app writes elsewhere belongs here.
const std::pair<std::string_view, QStringView> writtenFiles[] = {
    {"", uR"(horaires3\.xml|horaires3\.validators|\d+_\d+\.zip)"},
    {"stores", uR"([^.]+\.json)"},
    {"tides/*", uR"(tidesData\.xml)"},
    {"windy_app/*", uR"(forecast\.xml)"},
    {"upload", uR"(\d+_\d+\.zip|CACHEDIR\.TAG)"},
};

/// The map page's files are copied as the package has them.
void addPageCopy(const Folder& package, const std::string& from, const std::string& to,
                 WrittenFiles& written)
{
    QStringList names;
    for (const auto& entry : package.list(from)) {
        if (entry.isFolder)
            addPageCopy(package, from + '/' + entry.name, to + '/' + entry.name, written);
        else
            names.push_back(QRegularExpression::escape(QString::fromStdString(entry.name)));
    }
    if (!names.isEmpty())
        written.emplace_back(to, names.join('|'));
}

WrittenFiles everyWrittenFile(const Folder& storage, const Folder& package)
{
    WrittenFiles written;
    for (const auto& [folder, names] : writtenFiles) {
        if (!folder.ends_with("/*")) {
            written.emplace_back(folder, names.toString());
            continue;
        }
        const auto parent = std::string(folder.substr(0, folder.size() - 2));
        for (const auto& entry : storage.list(parent)) {
            if (entry.isFolder)
                written.emplace_back(parent + '/' + entry.name, names.toString());
        }
    }
    addPageCopy(package, "assets/maps", "www", written);
    written.emplace_back("www", R"(copied\.txt)");
    return written;
}

} // namespace

Device::Device(const Peripherals& peripherals, const Config& config, const QString& dataFolder)
    : m_http(peripherals.clock)
    , m_connectivity(m_http, peripherals.clock, config.probePage)
    , m_package(packageFolder())
    , m_storage(dataFolder)
    , m_stores(m_storage, peripherals.debug)
    , m_fileWorker(m_package, m_storage)
    , m_platform{.clock = peripherals.clock,
                 .debug = peripherals.debug,
                 .position = peripherals.position,
                 .permissions = peripherals.permissions,
                 .launcher = peripherals.launcher,
                 .http = m_http,
                 .connectivity = m_connectivity,
                 .package = m_package,
                 .storage = m_storage,
                 .stores = m_stores,
                 .backgroundFiles = m_fileWorker}
{
    // A write that was cut short leaves a copy beside its file, which nothing else would remove.
    for (const auto& [folder, names] : everyWrittenFile(m_storage, m_package)) {
        for (const auto& path : m_storage.removeInterruptedWrites(folder, names))
            peripherals.debug.trace("Removed " + path + ", left by a write cut short");
    }
}

QString packageFolder()
{
    return QCoreApplication::applicationDirPath() + "/../share/nautelo";
}

} // namespace nautelo
