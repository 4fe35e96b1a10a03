#pragma once

#include "platform/Files.h"

#include <QDateTime>
#include <QString>

namespace nautelo {

/// A write makes its copy beside the file, named as the file with this and six letters or digits
/// after it. No other name has it.
inline constexpr char unfinishedCopyMarker[] = ".~nautelo-unfinished~";

/// The time that the file system gives a file made now. Its clock is coarser than the system's, so
/// a file made just after a finer reading may bear an earlier time than it.
QDateTime fileStampNow();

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
    /// Removes the copies that writes cut short before that moment left in the folder or in the
    /// folders below it that are not links; returns their paths.
    std::vector<std::string> removeUnfinishedCopies(const QDateTime& madeBefore);

private:
    QString m_root;
};

/// Makes a folder, and those that lead to it, readable by the owner only. One that is there is
/// taken as it is, unless a look tells that it is no folder.
bool makePrivateFolder(const QString& fullPath);

} // namespace nautelo
