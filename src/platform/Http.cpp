/*
 * Judges which validators may be sent back, and derives a request's time limit from its reply cap.
 */
#include "platform/Http.h"

#include <algorithm>

namespace nautelo {

bool sendable(std::string_view validator)
{
    constexpr std::size_t longest = 512;
    // As unsigned char, bytes from 0x80 up are not negative and so pass.
    return validator.size() <= longest && std::ranges::none_of(validator, [](unsigned char c) {
               return c < 0x20 || c == 0x7F;
           });
}

std::chrono::milliseconds timeLimit(const HttpRequest& request)
{
    using std::chrono::milliseconds;
    using std::chrono::seconds;
    const std::int64_t bytes = std::max<std::int64_t>(request.maxReplyBytes, 0);
    // In whole seconds first, so that no cap can overflow.
    const milliseconds needed =
        seconds(bytes / slowLinkBytesPerSecond)
        + milliseconds(bytes % slowLinkBytesPerSecond * 1000 / slowLinkBytesPerSecond);
    // A cap of 16 MiB gives 512 seconds; 1 MiB needs 32 and gets 60.
    return std::max<milliseconds>(needed, shortestTimeLimit);
}

} // namespace nautelo
