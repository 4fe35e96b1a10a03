#pragma once

#include "common/Url.h"

#include <string_view>

namespace nautelo {

/// Hands links and text messages to the device's other apps, and tells whether one took them.
class Launcher {
public:
    virtual ~Launcher() = default;

    /// An empty address opens nothing.
    virtual bool open(const Url& url) = 0;
    /// Shows the device's composer with the message ready to send.
    virtual bool composeSms(std::string_view number, std::string_view text) = 0;
};

/// The link that opens a text message to that number.
Url smsLink(std::string_view number, std::string_view text);

} // namespace nautelo
