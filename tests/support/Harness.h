#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace nautelo::test {

class LoopbackServer;

/// Sets Qt up as the app does, but without a display. Programs started from here inherit that.
void setUpOffscreenQt();

/// Runs the event loop until the condition holds. False when real time runs out first.
bool eventually(const std::function<bool()>& condition,
                std::chrono::milliseconds patience = std::chrono::seconds(30));

/// Runs the event loop for a moment, to show that something does not happen.
void letEventsPass(std::chrono::milliseconds duration = std::chrono::milliseconds(150));

/// Makes this process trust a TLS server's certificate.
void trust(const LoopbackServer& server);

/// The full path of a program of this build.
std::string programPath(const std::string& name);

/// Sends the signal to the one process of that id, and says whether there was one. A program that
/// has ended reports the id 0, which would reach this whole group of processes instead.
bool signalIfRunning(std::int64_t process, int signal);

/// While it lives, no file of this process grows by a byte, as on a disk with no room left.
class FullDisk {
public:
    FullDisk();
    FullDisk(const FullDisk&) = delete;
    ~FullDisk();

private:
    std::uint64_t m_limit;
    void (*m_onTooLarge)(int);
};

/// While it lives, every fsync and fdatasync of this process fails, or only those of folders, as on
/// a disk that takes the bytes and then cannot keep them.
class FailingSyncs {
public:
    enum class Of { Everything, Folders };

    explicit FailingSyncs(Of which = Of::Everything);
    FailingSyncs(const FailingSyncs&) = delete;
    ~FailingSyncs();

private:
    std::atomic<int>& m_count;
};

/// While it lives, this process's renames cannot refuse a taken name, as on file systems that
/// know no such rename.
class NoRenameWithoutReplacing {
public:
    NoRenameWithoutReplacing();
    NoRenameWithoutReplacing(const NoRenameWithoutReplacing&) = delete;
    ~NoRenameWithoutReplacing();
};

/// While it lives, notes the syncs and renames of this process in order, with full paths:
/// "fdatasync PATH", "fsync PATH" and "rename PATH NEWPATH".
class RecordedSyncs {
public:
    RecordedSyncs();
    RecordedSyncs(const RecordedSyncs&) = delete;
    ~RecordedSyncs();

    std::vector<std::string> lines() const;

private:
    std::vector<std::string> m_lines;
};

/// While it lives, the folder takes no new file, as one whose rights forbid it. That holds for
/// root too, whose power to pass over them this thread sets aside meanwhile.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::string path);
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ~ReadOnlyFolder();

private:
    std::string m_path;
    std::uint32_t m_powers;
};

/// While it lives, the file cannot be opened, as one whose rights forbid it, by root too, whose
/// power to pass over them this thread sets aside meanwhile. Its rights come back after.
class UnreadableFile {
public:
    explicit UnreadableFile(std::string path);
    UnreadableFile(const UnreadableFile&) = delete;
    ~UnreadableFile();

private:
    std::string m_path;
    std::uint32_t m_powers;
    std::uint32_t m_rights;
};

/// A file as it stands. Writing it again, even with the same bytes, changes its state. Of what is
/// no file, a FIFO say, it holds no bytes.
struct FileState {
    std::string bytes;
    std::uint64_t inode = 0;
    std::int64_t modified = 0; // In nanoseconds.

    bool operator==(const FileState&) const = default;
};

FileState fileState(const std::string& path);

/// An empty folder that goes, with all that it holds, when the object does.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& path() const { return m_path; }
    /// Writes a file in it and returns its full path.
    std::string write(const std::string& name, const std::string& text) const;

private:
    std::string m_path;
};

} // namespace nautelo::test
