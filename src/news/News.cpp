/*
 * Decodes the server's reply into News, then checks it against flags in the settings so that a
 * notice already seen is not handed out again. Reading a reply changes no settings; taking the
 * news sets the flags but does not save the store.
 */
#include "news/News.h"

#include "common/Markup.h"
#include "common/Text.h"
#include "settings/Keys.h"

#include <algorithm>

namespace nautelo {
namespace {

constexpr int messageCount = 15;

std::string messageName(int number, std::string_view ending = "")
{
    // For number 3 and "_text" this gives "message3_text".
    return ("message" + std::to_string(number)).append(ending);
}

/// Any other scheme could open a local file or start a program.
Url webOrStoreLink(std::string_view address)
{
    constexpr std::string_view schemes[] = {"http", "https",     "market",
                                            "itms", "itms-apps", "itms-appss"};
    address = trimmed(address);
    // A refused scheme yields an empty Url, not an error.
    return Url(std::ranges::count(schemes, schemeOf(address)) > 0 ? address : "");
}

/// Sets the flag, and tells whether it was unset.
bool markSeen(Store& settings, key::Flag flag)
{
    // Presence counts, not the value: a stored false is also seen.
    if (settings.isSet(flag))
        return false;
    settings.set(flag, true);
    return true;
}

} // namespace

Result<News> readNews(std::string_view reply)
{
    const auto variables = UrlVariables::decode(reply);
    if (!variables)
        return variables.error();

    News news{.eraseAll = variables->flag("eraseAll")};
    if (variables->flag("messagePubWatch_android"))
        news.watchPage = webOrStoreLink(variables->text("messagePubWatch_url"));
    for (int number = 1; number <= messageCount; ++number) {
        if (variables->flag(messageName(number)))
            news.messages[number] = textMarkupOnly(variables->text(messageName(number, "_text")));
    }
    return news;
}

UnseenNews takeUnseenNews(const News& news, Store& settings)
{
    // This must precede the marking below, so that a message in this same reply shows again. The
    // watch notice keeps its flag.
    if (news.eraseAll) {
        for (int number = 1; number <= messageCount; ++number)
            settings.remove(key::Flag{messageName(number, "_read")});
    }

    UnseenNews unseen;
    if (news.watchPage && markSeen(settings, key::messagePubWatch_read)) {
        settings.set(key::url_watch_saved, *news.watchPage);
        unseen.watchPage = news.watchPage;
    }
    // The map runs in ascending order, so the last unseen text wins. With 2 and 5 both unseen, 5
    // is returned, yet 2 is marked too and will not follow later.
    for (const auto& [number, text] : news.messages) {
        if (markSeen(settings, key::Flag{messageName(number, "_read")}))
            unseen.message = text;
    }
    return unseen;
}

bool isNorthernCity(std::string_view city)
{
    // The match is exact, including case.
    constexpr std::string_view cities[] = {"Thio",      "Touho",   "Poum",
                                           "Hienghene", "Poingam", "Koumac"};
    return std::ranges::count(cities, city) > 0;
}

} // namespace nautelo
