#include "device/DiskFolder.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace nautelo {
namespace {

constexpr auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner;

FileInfo describe(const QFileInfo& file)
{
    const std::chrono::milliseconds modified(file.lastModified().toMSecsSinceEpoch());
    return {file.fileName().toStdString(), file.isDir(), file.size(), Instant(modified)};
}

Status outcome(bool succeeded, std::string_view action, std::string_view path)
{
    if (succeeded)
        return Done{};
    return Error{std::string("cannot ").append(action).append(" ").append(path)};
}

// A write fails for want of room when the disk or the quota is full, or when the file would pass
// the size that the process may write. errno says which, if it is read before anything can set it.
Status writeOutcome(bool succeeded, std::string_view path)
{
    const int cause = errno;
    if (succeeded)
        return Done{};
    return Error{"cannot write " + std::string(path),
                 cause == ENOSPC || cause == EDQUOT || cause == EFBIG};
}

bool writeWhole(int file, std::string_view bytes)
{
    while (!bytes.empty()) {
        const auto length = ::write(file, bytes.data(), bytes.size());
        if (length < 0 && errno == EINTR)
            continue;
        if (length <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(length));
    }
    return true;
}

/// Makes the names in a folder durable, as fsync does a file's bytes. errno tells why it failed.
bool syncFolder(const QString& fullPath)
{
    const int folder =
        ::open(QFile::encodeName(fullPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return false;
    const bool synced = ::fsync(folder) == 0;
    const int cause = errno;
    ::close(folder);
    errno = cause;
    return synced;
}

} // namespace

QDateTime fileStampNow()
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
    return QDateTime::fromMSecsSinceEpoch(qint64{now.tv_sec} * 1000 + now.tv_nsec / 1'000'000,
                                          Qt::UTC);
}

bool makePrivateFolder(const QString& fullPath)
{
    const QFileInfo folder(fullPath);
    if (folder.exists())
        return folder.isDir();
    return makePrivateFolder(folder.path()) && QDir().mkdir(fullPath, ownerOnly | QFile::ExeOwner);
}

DiskFolder::DiskFolder(const QString& root)
    : m_root(QDir(root).absolutePath())
{
}

QString DiskFolder::locate(std::string_view path) const
{
    return QDir::cleanPath(m_root + '/' + QString::fromUtf8(path.data(), std::ssize(path)));
}

Result<std::string> DiskFolder::read(std::string_view path) const
{
    QFile file(locate(path));
    if (file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        std::string bytes(file.size(), '\0');
        if (file.read(bytes.data(), std::ssize(bytes)) == std::ssize(bytes))
            return bytes;
    }
    return outcome(false, "read", path).error();
}

void DiskFolder::peruse(std::string_view path,
                        const std::function<void(std::string_view)>& reader) const
{
    QFile file(locate(path));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const auto size = file.size();
    if (const uchar* bytes = file.map(0, size))
        reader({reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size)});
}

std::optional<FileInfo> DiskFolder::info(std::string_view path) const
{
    const QFileInfo file(locate(path));
    return file.exists() ? std::optional(describe(file)) : std::nullopt;
}

std::vector<FileInfo> DiskFolder::list(std::string_view path) const
{
    std::vector<FileInfo> entries;
    const auto everything = QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot;
    for (const auto& entry : QDir(locate(path)).entryInfoList(everything, QDir::Name))
        entries.push_back(describe(entry));
    return entries;
}

Url DiskFolder::url(std::string_view path) const
{
    return QUrl::fromLocalFile(locate(path)).toEncoded().toStdString();
}

Status DiskFolder::write(std::string_view path, std::string_view bytes)
{
    const QString fullPath = locate(path);
    errno = 0;
    if (!makePrivateFolder(QFileInfo(fullPath).path()))
        return writeOutcome(false, path);
    // An empty file cannot be left half written, so it need not wait for the disk.
    if (bytes.empty())
        return writeOutcome(QFile(fullPath).open(QIODevice::WriteOnly, ownerOnly), path);

    // The copy is for the owner only, and its last six characters keep it apart from the copies of
    // writes that overlap this one.
    const QByteArray target = QFile::encodeName(fullPath);
    QByteArray copy = target + unfinishedCopyMarker + "XXXXXX";
    const int file = ::mkostemp(copy.data(), O_CLOEXEC);
    if (file < 0)
        return writeOutcome(false, path);
    // With no buffer on the way, so that a disk without room fails the write itself. A disk may
    // take the bytes and then fail to keep them, so the copy is synced, once, and takes the file's
    // place only when it is safe.
    Status written = writeOutcome(writeWhole(file, bytes) && ::fdatasync(file) == 0, path);
    if (::close(file) != 0 && written)
        written = writeOutcome(false, path);
    if (written)
        written = writeOutcome(::rename(copy.constData(), target.constData()) == 0, path);
    if (!written) {
        ::unlink(copy.constData());
        return written;
    }
    // Only a synced folder keeps the new name through a power cut. Unsynced, the new file is in
    // place but may yet give way to the old one, so the write counts as failed: its caller then
    // keeps in hand what storage may not hold.
    return writeOutcome(syncFolder(QFileInfo(fullPath).path()), path);
}

std::vector<std::string> DiskFolder::removeUnfinishedCopies(const QDateTime& madeBefore)
{
    // Only the app's own folders: a folder that is a link leads to files that are not its own.
    std::vector<std::string> removed;
    QDirIterator entries(m_root, QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        if (entries.fileName().contains(QLatin1String(unfinishedCopyMarker))
            && entries.fileInfo().lastModified() < madeBefore && QFile::remove(path))
            removed.push_back(QDir(m_root).relativeFilePath(path).toStdString());
    }
    return removed;
}

Status DiskFolder::makeFolder(std::string_view path)
{
    return outcome(makePrivateFolder(locate(path)), "create", path);
}

Status DiskFolder::rename(std::string_view path, std::string_view newPath)
{
    return outcome(!exists(newPath) && QDir().rename(locate(path), locate(newPath)), "rename",
                   path);
}

Status DiskFolder::remove(std::string_view path)
{
    const QFileInfo entry(locate(path));
    if (entry.isDir() && !entry.isSymLink())
        return outcome(QDir(entry.filePath()).removeRecursively(), "remove", path);
    return outcome(QFile::remove(entry.filePath()) || !exists(path), "remove", path);
}

} // namespace nautelo
