#pragma once

#include "platform/Files.h"

#include <QString>

#include <atomic>

namespace nautelo {

/// A write makes its copy beside the file, named as the file followed, at the end, by this marker,
/// the token of the run that writes it and six letters or digits that keep apart the copies of
/// writes that overlap: "tidesData.xml.~nautelo-unfinished~q7k2m9x4Ab3dEf". A copy of that shape
/// whose token is another run's was left by a write cut short; a name with the marker anywhere else
/// is not a copy. Copies made before runs had tokens end with the marker and the six characters.
inline constexpr char unfinishedCopyMarker[] = ".~nautelo-unfinished~";
/// A run's token is this many lowercase letters or digits.
inline constexpr std::size_t runTokenLength = 8;

/// This run's token, drawn at random once.
const std::string& runToken();

/// Whether a file of that name is a copy that a write of another run left.
bool isLeftOverCopy(std::string_view name);

/// A folder of the file system. What it writes there is for the owner's eyes only.
class DiskFolder final : public Storage {
public:
    explicit DiskFolder(const QString& root);

    Result<std::string> read(std::string_view path) const override;
    void peruse(std::string_view path,
                const std::function<void(std::string_view)>& reader) const override;
    Result<FileInfo> info(std::string_view path) const override;
    std::vector<FileInfo> list(std::string_view path) const override;
    Url url(std::string_view path) const override;

    Status write(std::string_view path, std::string_view bytes) override;
    Status makeFolder(std::string_view path) override;
    Status rename(std::string_view path, std::string_view newPath) override;
    Status remove(std::string_view path) override;

    /// The full path of an entry.
    QString locate(std::string_view path) const;
    /// Removes the copies that writes of other runs left in the folder or in the folders below it
    /// that are not links, until it is cancelled; returns their paths.
    std::vector<std::string> removeUnfinishedCopies(const std::atomic<bool>& cancelled);

private:
    QString m_root;
};

/// Makes a folder, and those that lead to it, readable by the owner only. One that is there is
/// taken as it is, unless a look tells that it is no folder.
bool makePrivateFolder(const QString& fullPath);

} // namespace nautelo
