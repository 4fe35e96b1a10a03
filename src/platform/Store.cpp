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

} // namespace nautelo
