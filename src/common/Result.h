#pragma once

#include <string>
#include <utility>
#include <variant>

namespace nautelo {

/// What stands at a path where a file to read was looked for, when it is none.
enum class NotAFile {
    No,
    Folder,
    /// A FIFO, a device or a socket, on which a read could wait for ever or never end.
    Special,
};

/// Why something failed, in words fit for the debug output: never a key or an address.
struct Error {
    std::string message;
    /// The storage had no room for what was written, which freeing some space would mend.
    bool noRoom = false;
    /// Nothing is at the path: the storage could tell, and found no file. Any other failure says
    /// nothing of what is there.
    bool missing = false;
    /// Something is at the path, but it is no file to read.
    NotAFile notAFile = NotAFile::No;
    /// A rename found its new name taken, by a file, a folder or a link, whether or not the link
    /// leads anywhere.
    bool taken = false;
};

/// A value, or the error that stands in its place.
template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value)
        : m_outcome(std::in_place_index<0>, std::move(value))
    {
    }
    Result(Error error)
        : m_outcome(std::in_place_index<1>, std::move(error))
    {
    }

    explicit operator bool() const { return m_outcome.index() == 0; }
    T& operator*() { return std::get<0>(m_outcome); }
    const T& operator*() const { return std::get<0>(m_outcome); }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }
    const Error& error() const { return std::get<1>(m_outcome); }

private:
    std::variant<T, Error> m_outcome;
};

/// The value of an operation that has nothing to return but its success.
struct Done {};
using Status = Result<Done>;

} // namespace nautelo
