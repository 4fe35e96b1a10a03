#pragma once

#include "common/Url.h"
#include "platform/Store.h"

#include <cstdint>
#include <map>
#include <optional>

namespace nautelo {

/// The limit for a news reply and for a version reply.
inline constexpr std::int64_t maxNoticeBytes = 128 << 10;

/// What the maker's server has to say.
struct News {
    /// Forget which messages were shown.
    bool eraseAll = false;
    /// The watch edition's page, set while its notice is on. It is empty when the server sent no
    /// address that is safe to open.
    std::optional<Url> watchPage;
    /// The messages that are on, as text mark-up, by their numbers from 1 to 15.
    std::map<int, std::string> messages;
};

Result<News> readNews(std::string_view reply);

/// The news that this user has not yet seen.
struct UnseenNews {
    std::optional<Url> watchPage;
    /// Of several, the one with the highest number.
    std::optional<std::string> message;
};

/// Picks out what is to be shown, and marks all of the news as seen.
UnseenNews takeUnseenNews(const News& news, Store& settings);

/// Whether a home city gets the North's news.
bool isNorthernCity(std::string_view city);

} // namespace nautelo
