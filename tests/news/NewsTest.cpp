/*
 * Reads replies made of name=value pairs, and pieces of HTML, and checks what is kept of them. The
 * news test builds up state: each take leaves read marks in the same settings, so its calls must
 * stay in this order.
 */
#include "news/News.h"

#include "common/Markup.h"
#include "news/LatestVersion.h"
#include "settings/Keys.h"
#include "support/services/WeatherServices.h"

#include <gtest/gtest.h>

namespace nautelo::test {
namespace {

struct MemoryStore final : Store {
    Status save() override { return Done{}; }
};

TEST(News, EachMessageIsShownOnceUntilTheServerErasesTheMarks)
{
    MemoryStore settings;
    const auto take = [&](const std::string& reply) {
        return takeUnseenNews(*readNews(reply), settings);
    };
    const std::string three = "message3=true&message3_text=trois&messagePubWatch_android=true";

    // Messages 3 and 15 are both marked as read though only the text of 15 is returned. "TRUE" in
    // capitals does not count, so message 4 gets no mark.
    const UnseenNews first = take(three + "&message15=true&message15_text=quinze&message4=TRUE");
    EXPECT_EQ(first.message, "quinze");
    EXPECT_TRUE(first.watchPage);
    EXPECT_TRUE(settings.isTrue(key::Flag{"message3_read"}));
    EXPECT_FALSE(settings.isSet(key::Flag{"message4_read"}));
    EXPECT_FALSE(take(three).message);

    const UnseenNews erased = take(three + "&eraseAll=true");
    EXPECT_EQ(erased.message, "trois");
    EXPECT_FALSE(erased.watchPage);
    // Message 15 counts as new again because the marks were erased. It has no text here, which
    // gives an empty message, unlike the missing one that means nothing new.
    EXPECT_EQ(take("message15=true").message, "");
    EXPECT_FALSE(readNews("message1=true&oops"));
}

TEST(News, OnlyWebAndStoreAddressesAreKept)
{
    const auto kept = [](const std::string& address) {
        const auto reply =
            "messagePubWatch_android=true&messagePubWatch_url=" + percentEncode(address);
        return readNews(reply)->watchPage;
    };
    for (const char* safe : {"https://example.org/a?b=c", "HTTP://example.org", "market://details",
                             "itms-apps://example.org"})
        EXPECT_EQ(kept(safe), safe);
    for (const char* unsafe : {"file:///etc/passwd", "/bin/sh", "javascript:x()", "sms:16", ""})
        EXPECT_EQ(kept(unsafe), "") << unsafe;
}

TEST(News, AVersionReplyMustNameOneOfItsVariables)
{
    const std::string reply = "versionOnline_IOS=2.0&versionOnline_ANDROID=3.0";
    EXPECT_EQ(readLatestVersion(reply, true)->version, "2.0");
    EXPECT_EQ(readLatestVersion(reply, false)->version, "3.0");
    // One known variable is enough for a valid reply, and the platform that is not named gets an
    // empty version. A reply with neither variable, such as a portal's page, is an error.
    EXPECT_EQ(readLatestVersion("versionOnline_IOS=2.0", false)->version, "");
    EXPECT_FALSE(readLatestVersion("", false));
    EXPECT_FALSE(readLatestVersion(portalPage(), false));
}

TEST(Markup, KeepsTextStylesAndNothingThatLoads)
{
    // Tags are written anew, not passed on: names become lower case and only a readable colour
    // survives among the attributes. In "<<x>img src=x>", dropping the inner tag must not let the
    // pieces around it join into an image, so the first bracket is escaped.
    const std::pair<const char*, const char*> cases[] = {
        {"<B>Été</B><br/>&eacute; <FONT size=9 color=\"#FF0000\">x</font>",
         "<b>Été</b><br>&eacute; <font color='#ff0000'>x</font>"},
        {"a<img src='file:///x'>b<IMG\nsrc=http://x/y>c", "abc"},
        {"<p style='background-image:url(x)'>a</p><table background=x><td>b", "<p>a</p>b"},
        {"<style>@import 'x';</style><link href=x><!-- <b> --><a href='x'>a</a>", "a"},
        {"<<x>img src=x>", "&lt;img src=x>"},
        {"<font color='red'style='x'><font color=>", "<font color='red'><font>"},
        {"vent < 10 nd, rafales > 20, houle <faible",
         "vent &lt; 10 nd, rafales > 20, houle &lt;faible"},
    };
    for (const auto& [html, kept] : cases)
        EXPECT_EQ(textMarkupOnly(html), kept);
}

} // namespace
} // namespace nautelo::test
