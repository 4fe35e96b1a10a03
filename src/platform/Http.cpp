#include "platform/Http.h"

#include <algorithm>

namespace nautelo {

bool sendable(std::string_view validator)
{
    constexpr std::size_t longest = 512;
    return validator.size() <= longest && std::ranges::none_of(validator, [](unsigned char c) {
               return c < 0x20 || c == 0x7F;
           });
}

} // namespace nautelo
