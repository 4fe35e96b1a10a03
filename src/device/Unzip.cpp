/*
 * Unpacks an archive in two passes. The first walks all entries and checks names, types and
 * announced sizes; the second writes them one by one and holds each to its announced size. A
 * refusal in the first pass leaves the disk untouched, while a failure or a cancel in the second
 * leaves what was written by then.
 */
#include "device/Unzip.h"

#include "common/Text.h"
#include "device/DiskFolder.h"

#include <QFileInfo>
#include <sys/stat.h>
#include <zip.h>

#include <array>
#include <memory>

namespace nautelo {
namespace {

struct Entry {
    zip_uint64_t index;
    QString name;
    zip_uint64_t size;
};

// Judges the name by its parts, without resolving it: "a/../b" is refused although it would end up
// inside, and "a..b/c" passes. Backslashes and colons are refused because some systems read them
// as separators or drive marks.
bool staysInside(std::string_view name)
{
    return !name.empty() && !name.starts_with('/') && name.find_first_of("\\:") == name.npos
           && std::ranges::count(split(name, "/"), "..") == 0;
}

bool isFileOrFolder(zip_t* zip, zip_uint64_t index)
{
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(zip, index, 0, nullptr, &attributes) != 0)
        return false;
    // The upper 16 bits hold the Unix mode. A symbolic link with 0xA1FF there gives 0xA000 under
    // the mask, which is neither a file nor a folder, so it is refused.
    const auto type = (attributes >> 16) & S_IFMT; // Zero where the maker's system has no types.
    return type == 0 || type == S_IFREG || type == S_IFDIR;
}

Result<std::vector<Entry>> checkedEntries(zip_t* zip, UnzipLimits limits)
{
    const auto count = zip_get_num_entries(zip, 0);
    if (count > limits.entries)
        return Error{"the archive holds too many entries"};

    std::vector<Entry> entries;
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t entry;
        if (zip_stat_index(zip, index, 0, &entry) != 0)
            return Error{"the archive is damaged"};
        if (!staysInside(entry.name) || !isFileOrFolder(zip, index))
            return Error{"an entry leads out of the folder"};
        // The limits are a copy, and their bytes serve as the remaining budget. With 100 allowed,
        // an entry of 60 leaves 40, and one of 50 is then refused. Testing before subtracting
        // keeps the unsigned budget from wrapping.
        if (entry.size > limits.bytes)
            return Error{"the archive unpacks to too much"};
        limits.bytes -= entry.size;
        entries.push_back({entry.index, QString::fromUtf8(entry.name), entry.size});
    }
    return entries;
}

Status extract(zip_t* zip, const Entry& entry, const QString& path,
               const std::atomic<bool>& cancelled)
{
    // The path is cut at its last slash: "a/b.txt" gives "a", and "a/b/" gives "a/b", so a folder
    // entry is complete after this step.
    if (!makePrivateFolder(QFileInfo(path).path()))
        return Error{"cannot create a folder"};
    if (entry.name.endsWith('/'))
        return Done{};

    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> packed(
        zip_fopen_index(zip, entry.index, 0), zip_fclose);
    QFile file(path);
    // Unbuffered, so a full disk shows in the write below and not in a later flush that nobody
    // checks.
    if (!packed
        || !file.open(QIODevice::WriteOnly | QIODevice::Unbuffered,
                      QFile::ReadOwner | QFile::WriteOwner))
        return Error{"cannot unpack an entry"};

    std::array<char, 1 << 16> block;
    // An entry of 70000 bytes is read as 65536 and 4464, and a third read must then give 0. An end
    // before that, or a byte beyond it, counts as damage. Cancelling takes effect between blocks.
    for (auto left = entry.size; !cancelled;) {
        const auto length = zip_fread(packed.get(), block.data(), block.size());
        if (length == 0 && left == 0)
            return Done{};
        // The announced size is what was checked against the limit, and it may be a lie.
        if (length <= 0 || std::cmp_greater(length, left))
            return Error{"the archive is damaged"};
        if (file.write(block.data(), length) != length)
            return Error{"cannot write an entry"};
        left -= length;
    }
    return Error{"cancelled"};
}

} // namespace

Status unzipFile(const QString& archive, const QString& folder, UnzipLimits limits,
                 const std::atomic<bool>& cancelled)
{
    // Discarding closes the archive without writing anything back.
    const std::unique_ptr<zip_t, decltype(&zip_discard)> zip(
        zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, nullptr), zip_discard);
    if (!zip)
        return Error{"not a zip archive"};
    const auto entries = checkedEntries(zip.get(), limits);
    if (!entries)
        return entries.error();
    for (const auto& entry : *entries) {
        if (auto written = extract(zip.get(), entry, folder + '/' + entry.name, cancelled);
            !written)
            return written;
    }
    return Done{};
}

} // namespace nautelo
