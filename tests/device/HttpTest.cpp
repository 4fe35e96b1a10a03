#include "device/NetworkHttp.h"
#include "device/ProbeConnectivity.h"
#include "support/AppDriver.h"

namespace nautelo::test {
namespace {

struct HttpTest : testing::Test {
    Subscription start(HttpRequest request)
    {
        reply.reset();
        return http.send(std::move(request), [this](const HttpReply& outcome) { reply = outcome; });
    }

    /// The body, or "error: " and the message.
    std::string outcomeOf(HttpRequest request)
    {
        const auto handle = start(std::move(request));
        EXPECT_FALSE(reply) << "answered inside the call";
        EXPECT_TRUE(eventually([&] {
            clock.advance({});
            return reply.has_value();
        }));
        return reply.value() ? **reply : "error: " + reply->error().message;
    }

    /// The same for a reply that comes a piece at a time, each 10 s after the one before, which
    /// restarts the stall limit every time. `took` tells how long it went on.
    std::string outcomeOfDribble(HttpRequest request)
    {
        std::int64_t received = 0;
        std::int64_t seen = 0;
        request.onProgress = [&](HttpProgress progress) { received = progress.received; };
        const auto began = clock.now();
        const auto handle = start(std::move(request));
        EXPECT_TRUE(eventually([&] {
            if (std::exchange(seen, received) != received)
                clock.advance(10s);
            return reply.has_value();
        }));
        took = clock.now() - began;
        return reply.value() ? **reply : "error: " + reply->error().message;
    }

    LoopbackServer web;
    ManualClock clock;
    Clock::Duration took{};
    NetworkHttp http{clock};
    std::optional<HttpReply> reply;
};

TEST_F(HttpTest, GetsAndPostsExactlyWhatItIsGiven)
{
    web.serve("/page", "réponse");
    EXPECT_EQ(outcomeOf({web.origin() + "/page?q=-22%20166"}), "réponse");
    EXPECT_EQ(outcomeOf({web.origin() + "/page", "a=1%2B1"}), "réponse");

    const auto requests = web.requests();
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[0].target, "/page?q=-22%20166");
    EXPECT_EQ(requests[1].method + ' ' + requests[1].body, "POST a=1%2B1");
    EXPECT_EQ(requests[1].contentType, "application/x-www-form-urlencoded");
}

TEST_F(HttpTest, FailsOnceAndWithoutQuotingTheAddress)
{
    web.fail("/broken", 500);
    web.serve("/long", std::string(2000, 'x'));
    web.respond("/moved", {.status = 302, .headers = {{"Location", "/long"}}});

    EXPECT_EQ(outcomeOf({web.origin() + "/broken?key=secret"}), "error: HTTP status 500");
    EXPECT_EQ(outcomeOf({.url = web.origin() + "/long", .maxReplyBytes = 1999}),
              "error: the reply is too long");
    EXPECT_EQ(outcomeOf({web.origin() + "/moved", "report"}), "error: HTTP status 302");
    EXPECT_EQ(outcomeOf({deadOrigin}), "error: ConnectionRefusedError");
    EXPECT_EQ(outcomeOf({""}), "error: no address is set");
    EXPECT_EQ(web.requests().size(), 3U);
}

TEST_F(HttpTest, AsksForABodyOnlyIfItHasChanged)
{
    const std::string date = "Mon, 29 Dec 2025 10:00:00 GMT";
    web.handle("/table", staticFile("table", date));
    const auto fetch = [&](const std::string& path, Validators known) {
        std::optional<Result<HttpUpdate>> update;
        const auto handle = http.getIfChanged(web.origin() + path, std::move(known),
                                              [&](Result<HttpUpdate> reply) { update = reply; });
        EXPECT_TRUE(eventually([&] { return update.has_value(); }));
        return update && *update ? **update : HttpUpdate{.body = "error"};
    };

    const HttpUpdate first = fetch("/table", {});
    EXPECT_EQ(first.body, "table");
    EXPECT_EQ(first.validators.lastModified, date);
    EXPECT_EQ(first.validators.etag.front(), '"');
    for (const Validators& known : {first.validators, Validators{"", date}}) {
        const HttpUpdate again = fetch("/table", known);
        EXPECT_EQ(again.body, std::nullopt);
        EXPECT_EQ(again.validators, first.validators);
    }
    EXPECT_EQ(fetch("/table", {"\"other\"", date}).body, "table");
    EXPECT_EQ(web.bodyBytes(), 10U);

    const auto requests = web.requests();
    ASSERT_EQ(requests.size(), 4U);
    EXPECT_FALSE(requests[0].headers.contains("if-none-match"));
    EXPECT_FALSE(requests[0].headers.contains("if-modified-since"));
    EXPECT_EQ(requests[1].headers.at("if-none-match"), first.validators.etag);
    EXPECT_EQ(requests[1].headers.at("if-modified-since"), date);
    EXPECT_THAT(requests[1].headers.at("accept-encoding"), testing::HasSubstr("gzip"));

    // A 304 to a request that named no copy says nothing, and a validator that could not be sent
    // back as it came is not kept.
    web.respond("/odd", {.status = 304});
    EXPECT_EQ(outcomeOf({web.origin() + "/odd"}), "error: HTTP status 304");
    web.respond("/odd", {.body = "x", .headers = {{"ETag", std::string(600, 'e')}}});
    const HttpUpdate odd = fetch("/odd", {});
    EXPECT_EQ(odd.body, "x");
    EXPECT_TRUE(odd.validators.empty());
}

TEST_F(HttpTest, GivesUpOnASilentServer)
{
    web.hold("/slow");
    const auto handle = start({web.origin() + "/slow"});
    ASSERT_TRUE(eventually([&] { return !web.requests().empty(); }));
    clock.advance(14999ms);
    EXPECT_FALSE(reply);
    clock.advance(1ms);
    ASSERT_TRUE(reply);
    EXPECT_FALSE(*reply);
}

TEST_F(HttpTest, GivesUpOnAReplyPastItsTimeLimitHoweverSteadilyItComes)
{
    const std::string body(300, 'x');
    web.respond("/dribble", {.body = body, .pace = 5ms});
    EXPECT_EQ(outcomeOfDribble({web.origin() + "/dribble"}), "error: the reply took too long");
    EXPECT_EQ(took, smallReplyTimeLimit);

    // A caller that expects a long reply gives it the time.
    EXPECT_EQ(outcomeOfDribble({.url = web.origin() + "/dribble", .timeLimit = 1h}), body);
    EXPECT_GT(took, smallReplyTimeLimit);
}

TEST_F(HttpTest, ADroppedHandleHearsNothing)
{
    web.serve("/page", "late");
    web.hold("/page");
    auto handle = start({web.origin() + "/page"});
    ASSERT_TRUE(eventually([&] { return !web.requests().empty(); }));
    handle.reset();
    web.release("/page");
    letEventsPass();
    clock.advance(1min);
    EXPECT_FALSE(reply);
}

TEST_F(HttpTest, TalksOnlyToAServerWhoseCertificateIsTrusted)
{
    LoopbackServer secure(LoopbackServer::Transport::Tls);
    LoopbackServer impostor(LoopbackServer::Transport::Tls);
    trust(secure);
    secure.serve("/", "private");
    EXPECT_EQ(outcomeOf({secure.origin() + "/"}), "private");
    EXPECT_EQ(outcomeOf({impostor.origin() + "/"}), "error: SslHandshakeFailedError");
    EXPECT_TRUE(impostor.requests().empty());
}

TEST_F(HttpTest, TheMonitorReportsItsFirstStatusAndThenOnlyChanges)
{
    web.serve("/", "up");
    ProbeConnectivity connectivity(http, clock, web.origin() + "/");
    std::vector<bool> heard;
    const auto monitor = connectivity.monitor([&](bool available) { heard.push_back(available); });
    ASSERT_TRUE(eventually([&] { return heard.size() == 1; }));

    web.hold("/");
    clock.advance(2 * (ProbeConnectivity::pause + ProbeConnectivity::patience));
    EXPECT_THAT(heard, testing::ElementsAre(true, false));
}

} // namespace
} // namespace nautelo::test
