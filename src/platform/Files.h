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

/// A folder to read from. Paths are relative to it, with "/" between names.
class Folder {
public:
    virtual ~Folder() = default;

    /// The file's bytes, whole. The error is `missing` only when nothing is there.
    virtual Result<std::string> read(std::string_view path) const = 0;
    /// Shows a large file to `reader` without copying it. The bytes last only for that call, which
    /// is not made when the file cannot be read.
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
    /// Fails when the new name is taken.
    virtual Status rename(std::string_view path, std::string_view newPath) = 0;
    /// Removes a file or a whole folder. What is not there counts as removed.
    virtual Status remove(std::string_view path) = 0;
};

} // namespace nautelo
