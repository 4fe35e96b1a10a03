/*
 * Percent-encodes both parts, so that neither can break up the link.
 */
#include "platform/Launcher.h"

namespace nautelo {

Url smsLink(std::string_view number, std::string_view text)
{
    return "sms:" + percentEncode(number) + "?body=" + percentEncode(text);
}

} // namespace nautelo
