/*
 * Reads with a default for unset keys, and undoes a write from the saved copy.
 */
#include "platform/Store.h"

namespace nautelo {

bool Store::isTrue(Key<bool> key) const
{
    return get(key).value_or(false);
}

std::string Store::text(Key<std::string> key) const
{
    return get(key).value_or("");
}

void Store::revertNamed(std::string_view name)
{
    // A name that storage does not hold is erased, so it reads as unset.
    if (const auto saved = m_saved.find(name); saved != m_saved.end())
        m_values.insert_or_assign(saved->first, saved->second);
    else if (const auto written = m_values.find(name); written != m_values.end())
        m_values.erase(written);
}

} // namespace nautelo
