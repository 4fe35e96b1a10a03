#pragma once

#include "common/GeoPoint.h"
#include "common/Result.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace nautelo {

/// The name of a stored value, and the type that it is read and written as.
template <typename T>
struct Key {
    using Type = T;
    std::string_view name;
};

/// A named key-value store. Writes are seen at once and reach storage at the next save.
class Store {
public:
    using Value = std::variant<bool, double, std::string, std::vector<GeoPoint>>;
    using Values = std::map<std::string, Value, std::less<>>;

    virtual ~Store() = default;

    /// Unset when the key was never written, was removed or holds another type.
    template <typename T>
    std::optional<T> get(Key<T> key) const
    {
        const auto found = m_values.find(key.name);
        const T* value = found == m_values.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? std::optional(*value) : std::nullopt;
    }

    template <typename T>
    void set(Key<T> key, typename Key<T>::Type value)
    {
        m_values.insert_or_assign(std::string(key.name), Value(std::move(value)));
    }

    template <typename T>
    void remove(Key<T> key)
    {
        m_values.erase(std::string(key.name));
    }

    template <typename T>
    bool isSet(Key<T> key) const
    {
        return get(key).has_value();
    }

    /// Puts the key back as storage holds it, for a write that a failed save did not keep.
    template <typename T>
    void revert(Key<T> key)
    {
        revertNamed(key.name);
    }

    /// An unset key is not true.
    bool isTrue(Key<bool> key) const;
    /// An unset key reads as the empty text.
    std::string text(Key<std::string> key) const;

    /// Writes the store to storage now, and tells whether it got there. A write that it could not
    /// keep stays in force, and goes with the next save, unless it is reverted.
    virtual Status save() = 0;

protected:
    Values m_values;
    /// What storage holds, as last read or written.
    Values m_saved;

private:
    void revertNamed(std::string_view name);
};

/// The app's stores. Every opening of a name reaches the same data.
class Stores {
public:
    virtual ~Stores() = default;

    virtual Store& open(std::string_view name) = 0;
    virtual void saveAll() = 0;
};

} // namespace nautelo
