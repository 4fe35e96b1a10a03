#pragma once

#include <QString>

#include <string_view>

namespace nautelo {

/// The core's UTF-8 text as Qt's.
inline QString qt(std::string_view text)
{
    return QString::fromUtf8(text.data(), std::ssize(text));
}

} // namespace nautelo
