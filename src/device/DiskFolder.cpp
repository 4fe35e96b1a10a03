#include "device/DiskFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QRandomGenerator>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace nautelo {
namespace {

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

/// The file system could tell, and found nothing at the path: not even the folder that would hold
/// it. Every other cause leaves it unknown whether something is there.
bool isNothingThere(int cause)
{
    return cause == ENOENT || cause == ENOTDIR;
}

/// For a failure that errno tells the cause of.
Error lookError(std::string_view action, std::string_view path)
{
    return {.message = std::string("cannot ").append(action).append(" ").append(path),
            .missing = isNothingThere(errno)};
}

std::int64_t milliseconds(const timespec& time)
{
    return std::int64_t{time.tv_sec} * 1000 + time.tv_nsec / 1'000'000;
}

/// What is at the path, where it is no file to read.
std::optional<Error> notAFile(const struct stat& state, std::string_view path)
{
    if (S_ISREG(state.st_mode))
        return std::nullopt;
    const bool folder = S_ISDIR(state.st_mode);
    const char* what = folder                                             ? "a folder"
                       : S_ISFIFO(state.st_mode)                          ? "a FIFO"
                       : S_ISCHR(state.st_mode) || S_ISBLK(state.st_mode) ? "a device"
                       : S_ISSOCK(state.st_mode)                          ? "a socket"
                                                                          : "something";
    return Error{.message = std::string("cannot read ").append(path).append(": ").append(what)
                            + " is there, not a file",
                 .notAFile = folder ? NotAFile::Folder : NotAFile::Special};
}

/// A file opened for reading, which closes when it goes. Opening never waits, not even on a FIFO
/// with no writer, and nothing that it opens becomes the app's terminal.
class OpenFile {
public:
    explicit OpenFile(const QString& fullPath)
        : m_file(::open(QFile::encodeName(fullPath).constData(),
                        O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC))
    {
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile()
    {
        if (m_file >= 0)
            ::close(m_file);
    }

    /// Negative when it could not be opened, with errno telling why.
    int handle() const { return m_file; }

private:
    int m_file;
};

/// An open file's bytes, up to the read that finds no more, and no more than the largest file. The
/// size that the file gives is only a guess at how many there are: a file whose size cannot be told
/// reads whole all the same, and one that ends before it reads short, which is no read. A look that
/// failed leaves the kind unknown too, but the handle waits on nothing and the bound ends the read.
Result<std::string> readToEnd(int file, std::optional<std::int64_t> size, std::string_view path)
{
    constexpr auto largest = static_cast<std::size_t>(largestFileBytes);
    const auto tooLarge = [&] {
        return Error{std::string("cannot read ").append(path).append(": larger than ")
                     + std::to_string(largestFileBytes >> 20) + " MiB"};
    };
    if (size && *size > largestFileBytes)
        return tooLarge();
    // One byte more than the size, so that the read which finds the end needs no more room, and
    // one more than the largest, so that a file which goes past it is seen to.
    std::string bytes(size ? static_cast<std::size_t>(*size) + 1 : std::size_t{64} << 10, '\0');
    std::size_t filled = 0;
    while (true) {
        if (filled == bytes.size()) {
            if (filled > largest)
                return tooLarge();
            bytes.resize(std::min(bytes.size() * 2, largest + 1));
        }
        const auto length = ::read(file, bytes.data() + filled, bytes.size() - filled);
        if (length < 0 && errno == EINTR)
            continue;
        if (length < 0)
            return outcome(false, "read", path).error();
        if (length == 0)
            break;
        filled += static_cast<std::size_t>(length);
    }
    if (filled > largest)
        return tooLarge();
    if (size && filled < static_cast<std::size_t>(*size))
        return outcome(false, "read", path).error();
    bytes.resize(filled);
    return bytes;
}

/// The size of an open file to read, unknown when the look at it failed; or why it is none.
Result<std::optional<std::int64_t>> readableSize(int file, std::string_view path)
{
    struct stat state {};
    if (::fstat(file, &state) != 0)
        return std::optional<std::int64_t>();
    if (auto other = notAFile(state, path))
        return std::move(*other);
    return std::optional<std::int64_t>(state.st_size >= 0 ? state.st_size : 0);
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

constexpr std::string_view tokenLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
/// What mkostemp puts in place of its six X.
constexpr std::string_view uniqueLetters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::size_t uniqueLength = 6;

bool allOf(std::string_view text, std::string_view letters)
{
    return text.find_first_not_of(letters) == std::string_view::npos;
}

/// Renames in one step, and fails with EEXIST when the new name is taken, even by a link that leads
/// nowhere. Where the file system cannot rename so, a file gets its new name as a link, which is
/// never made over a name in use, and loses the old one; a folder is renamed over an empty folder
/// made for it, which only a free name can take.
bool renameWithoutReplacing(const char* from, const char* to)
{
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    struct stat state {};
    if (::lstat(from, &state) != 0)
        return false;
    const bool folder = S_ISDIR(state.st_mode);
    if (folder ? ::mkdir(to, S_IRWXU) != 0 : ::link(from, to) != 0)
        return false;
    if (folder ? ::rename(from, to) == 0 : ::unlink(from) == 0)
        return true;
    // The entry keeps its old name alone, as before the call.
    const int cause = errno;
    folder ? ::rmdir(to) : ::unlink(to);
    errno = cause;
    return false;
}

} // namespace

const std::string& runToken()
{
    static const std::string token = [] {
        std::string drawn(runTokenLength, ' ');
        const auto letters = static_cast<quint32>(tokenLetters.size());
        for (char& letter : drawn)
            letter = tokenLetters[QRandomGenerator::system()->bounded(letters)];
        return drawn;
    }();
    return token;
}

bool isLeftOverCopy(std::string_view name)
{
    const std::string_view marker = unfinishedCopyMarker;
    const auto endsAsCopy = [&](std::size_t tokenLength) {
        const auto tail = marker.size() + tokenLength + uniqueLength;
        return name.size() > tail && name.substr(name.size() - tail).starts_with(marker)
               && allOf(name.substr(name.size() - uniqueLength), uniqueLetters);
    };
    if (endsAsCopy(0))
        return true; // made before runs had tokens, so by an earlier one
    if (!endsAsCopy(runTokenLength))
        return false;
    const auto token = name.substr(name.size() - uniqueLength - runTokenLength, runTokenLength);
    return allOf(token, tokenLetters) && token != runToken();
}

bool makePrivateFolder(const QString& fullPath)
{
    // Made first, and looked at only when something is there already: a look that fails says
    // nothing of the folder, which must not then be taken for one to make.
    const QByteArray name = QFile::encodeName(fullPath);
    int made = ::mkdir(name.constData(), S_IRWXU);
    if (made != 0 && errno == ENOENT) {
        const QString parent = QFileInfo(fullPath).path();
        if (parent == fullPath || !makePrivateFolder(parent))
            return false;
        made = ::mkdir(name.constData(), S_IRWXU);
    }
    if (made == 0)
        return true;
    // Something may be there. A look that tells it is a folder takes it. Once the folder was found
    // to be there, only a look that tells it is no folder, or a link that leads nowhere, refuses
    // it; a look that fails says nothing against it. errno stays why the folder was not made.
    const int cause = errno;
    struct stat state {};
    const bool looked = ::stat(name.constData(), &state) == 0;
    const bool taken = looked ? S_ISDIR(state.st_mode) : cause == EEXIST && !isNothingThere(errno);
    errno = cause;
    return taken;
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
    const QString fullPath = locate(path);
    const OpenFile file(fullPath);
    if (file.handle() < 0) {
        // A socket cannot be opened at all, and says so only as a device with nothing behind it.
        struct stat state {};
        if (errno == ENXIO && ::stat(QFile::encodeName(fullPath).constData(), &state) == 0)
            return notAFile(state, path).value_or(outcome(false, "read", path).error());
        return lookError("read", path);
    }
    const auto size = readableSize(file.handle(), path);
    if (!size)
        return size.error();
    return readToEnd(file.handle(), *size, path);
}

void DiskFolder::peruse(std::string_view path,
                        const std::function<void(std::string_view)>& reader) const
{
    const OpenFile file(locate(path));
    if (file.handle() < 0)
        return;
    const auto size = readableSize(file.handle(), path);
    if (!size)
        return;
    // Only a size that the open file gave is mapped; any other file is read whole.
    if (const auto known = *size; known && *known > 0 && *known <= largestFileBytes) {
        const auto length = static_cast<std::size_t>(*known);
        void* bytes = ::mmap(nullptr, length, PROT_READ, MAP_PRIVATE, file.handle(), 0);
        if (bytes != MAP_FAILED) {
            reader({static_cast<const char*>(bytes), length});
            ::munmap(bytes, length);
            return;
        }
    }
    if (const auto bytes = readToEnd(file.handle(), *size, path))
        reader(*bytes);
}

Result<FileInfo> DiskFolder::info(std::string_view path) const
{
    const QString fullPath = locate(path);
    struct stat state {};
    if (::stat(QFile::encodeName(fullPath).constData(), &state) != 0)
        return lookError("look at", path);
    const std::chrono::milliseconds modified(milliseconds(state.st_mtim));
    return FileInfo{QFileInfo(fullPath).fileName().toStdString(), S_ISDIR(state.st_mode),
                    state.st_size, Instant(modified)};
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
    const QByteArray target = QFile::encodeName(fullPath);
    // An empty file cannot be left half written, so it need not wait for the disk, and where
    // nothing has the name, not even a link, it needs no copy either.
    if (bytes.empty()) {
        const int made =
            ::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                   S_IRUSR | S_IWUSR);
        if (made >= 0)
            return writeOutcome(::close(made) == 0, path);
        if (errno != EEXIST)
            return writeOutcome(false, path);
    }

    // The copy is for the owner only. Its name tells the clean-up of later runs that this run made
    // it, and its last six characters keep it apart from the copies of writes that overlap this
    // one. It takes the place of whatever has the name, so that nothing is written through a link
    // or into a FIFO.
    QByteArray copy = target + unfinishedCopyMarker + runToken().c_str() + "XXXXXX";
    const int file = ::mkostemp(copy.data(), O_CLOEXEC);
    if (file < 0)
        return writeOutcome(false, path);
    // With no buffer on the way, so that a disk without room fails the write itself. A disk may
    // take the bytes and then fail to keep them, so the copy is synced, once, and takes the file's
    // place only when it is safe.
    const bool synced = !bytes.empty();
    Status written =
        writeOutcome(writeWhole(file, bytes) && (!synced || ::fdatasync(file) == 0), path);
    if (::close(file) != 0 && written)
        written = writeOutcome(false, path);
    if (written)
        written = writeOutcome(::rename(copy.constData(), target.constData()) == 0, path);
    if (!written) {
        ::unlink(copy.constData());
        return written;
    }
    if (!synced)
        return written;
    // Only a synced folder keeps the new name through a power cut. Unsynced, the new file is in
    // place but may yet give way to the old one, so the write counts as failed: its caller then
    // keeps in hand what storage may not hold.
    return writeOutcome(syncFolder(QFileInfo(fullPath).path()), path);
}

std::vector<std::string> DiskFolder::removeUnfinishedCopies(const std::atomic<bool>& cancelled)
{
    // Only the app's own folders: a folder that is a link leads to files that are not its own.
    // The name alone decides, as a file's time says nothing of the run that made it.
    std::vector<std::string> removed;
    const QDir root(m_root);
    const QString realRoot = QFileInfo(m_root).canonicalFilePath();
    QDirIterator entries(m_root, QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                         QDirIterator::Subdirectories);
    while (!cancelled && entries.hasNext()) {
        const QString path = entries.next();
        if (!isLeftOverCopy(QFile::encodeName(entries.fileName()).toStdString()))
            continue;
        // Whatever way the walk took, a copy counts only where its folder is the one that its path
        // names: a folder reached through a link is not the app's.
        const QString folder = root.relativeFilePath(entries.fileInfo().path());
        if (QFileInfo(entries.fileInfo().path()).canonicalFilePath()
                == QDir::cleanPath(realRoot + '/' + folder)
            && QFile::remove(path))
            removed.push_back(root.relativeFilePath(path).toStdString());
    }
    return removed;
}

Status DiskFolder::makeFolder(std::string_view path)
{
    return outcome(makePrivateFolder(locate(path)), "create", path);
}

Status DiskFolder::rename(std::string_view path, std::string_view newPath)
{
    const QByteArray from = QFile::encodeName(locate(path));
    const QByteArray to = QFile::encodeName(locate(newPath));
    const int cause = renameWithoutReplacing(from.constData(), to.constData()) ? 0 : errno;
    if (cause == 0)
        return Done{};
    return Error{.message = "cannot rename " + std::string(path)
                            + (cause == EEXIST ? ": " + std::string(newPath) + " exists" : ""),
                 .taken = cause == EEXIST};
}

Status DiskFolder::remove(std::string_view path)
{
    const QFileInfo entry(locate(path));
    if (entry.isDir() && !entry.isSymLink())
        return outcome(QDir(entry.filePath()).removeRecursively(), "remove", path);
    return outcome(QFile::remove(entry.filePath()) || missing(path), "remove", path);
}

} // namespace nautelo
