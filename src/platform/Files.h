#pragma once

#include "common/Calendar.h"
#include "common/Result.h"
#include "common/Url.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace nautelo {

struct FileInfo {
    std::string name;
    bool isFolder = false;
    std::int64_t size = 0;
    Instant modified;

    bool operator==(const FileInfo&) const = default;
};

/// The largest file that a read takes or a peruse shows: a tile archive at its largest, which is
/// copied whole. Past it a read fails, rather than fill the memory with what may never end.
inline constexpr std::int64_t largestFileBytes = std::int64_t{256} << 20;

/// A folder to read from. Paths are relative to it, with "/" between names.
class Folder {
public:
    virtual ~Folder() = default;

    /// The file's bytes, whole. The error is `missing` only when nothing is there, and `notAFile`
    /// when what is there is no file: a read neither waits on it nor reads it without end.
    virtual Result<std::string> read(std::string_view path) const = 0;
    /// Shows a large file to `reader` without copying it. The bytes last only for that call, which
    /// is not made when the file cannot be read as `read` would.
    virtual void peruse(std::string_view path,
                        const std::function<void(std::string_view)>& reader) const = 0;
    /// The error is `missing` only when nothing is there, and a look that failed is not.
    virtual Result<FileInfo> info(std::string_view path) const = 0;
    /// What a folder holds, by name; nothing when it is missing.
    virtual std::vector<FileInfo> list(std::string_view path) const = 0;
    /// The address under which a web view or a picture loads the file.
    virtual Url url(std::string_view path) const = 0;

    /// Whether a look found it.
    bool exists(std::string_view path) const { return static_cast<bool>(info(path)); }
    /// Whether a look found that nothing is there; false too when the look itself failed.
    bool missing(std::string_view path) const
    {
        const auto file = info(path);
        return !file && file.error().missing;
    }
};

/// The app's private storage, which only its owner can read.
class Storage : public Folder {
public:
    /// Replaces the file in one step, making the folders that lead to it.
    virtual Status write(std::string_view path, std::string_view bytes) = 0;
    virtual Status makeFolder(std::string_view path) = 0;
    /// Gives an entry a new name in one step, never a copy. Fails, `taken`, when something is
    /// at the new name already, even a link that leads nowhere, and leaves both as they were.
    virtual Status rename(std::string_view path, std::string_view newPath) = 0;
    /// Removes a file or a whole folder. What is not there counts as removed.
    virtual Status remove(std::string_view path) = 0;
};

} // namespace nautelo
