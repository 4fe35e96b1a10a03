#include "device/DiskFolder.h"

#include <QDateTime>
#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <optional>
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

} // namespace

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
    QSaveFile file(locate(path));
    errno = 0;
    if (!makePrivateFolder(QFileInfo(file.fileName()).path()))
        return writeOutcome(false, path);
    // An empty file cannot be left half written, so it need not wait for the disk.
    if (bytes.empty())
        return writeOutcome(QFile(file.fileName()).open(QIODevice::WriteOnly, ownerOnly), path);
    // Unbuffered, so that a disk without room fails the write itself: a buffered write that fails
    // only as the file is committed can still be committed, and replace the file by an empty one.
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)
                         && file.setPermissions(ownerOnly)
                         && file.write(bytes.data(), std::ssize(bytes)) == std::ssize(bytes)
                         && file.flush() && file.error() == QFileDevice::NoError;
    // A disk may take the bytes and then fail to keep them. The commit syncs too, but goes on
    // whatever the sync says, so the file is synced here first and kept only once it is safe.
    if (!written || ::fdatasync(file.handle()) != 0) {
        Status failed = writeOutcome(false, path); // Before the cancel can change errno.
        file.cancelWriting();
        return failed;
    }
    return writeOutcome(file.commit(), path);
}

std::vector<std::string> DiskFolder::removeInterruptedWrites(std::string_view folder,
                                                             const QString& names)
{
    // How QSaveFile names its copy here: the file's name, a dot and six letters. A copy that has no
    // name while it is written still takes that one for a moment, just before it is renamed.
    const auto endsAsCopy = [](const QString& name) {
        constexpr qsizetype suffix = 7;
        return name.size() > suffix && name[name.size() - suffix] == u'.'
               && std::all_of(name.end() - suffix + 1, name.end(), [](QChar c) {
                      return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
                  });
    };
    // Made only for a folder that has a name of that shape, which is seldom.
    std::optional<QRegularExpression> copy;
    std::vector<std::string> removed;
    const QDir entries(locate(folder));
    for (const auto& name : entries.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (!endsAsCopy(name))
            continue;
        if (!copy)
            copy.emplace(QRegularExpression::anchoredPattern("(?:" + names + ")\\.[A-Za-z]{6}"));
        if (copy->match(name).hasMatch() && QFile::remove(entries.filePath(name)))
            removed.push_back(QDir(m_root).relativeFilePath(entries.filePath(name)).toStdString());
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
