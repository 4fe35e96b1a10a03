/*
 * Runs the HTTP client and the connectivity monitor against a loopback server over real sockets,
 * with time kept by a manual clock. Bytes arrive when the event loop turns, which `eventually`
 * waits for, whereas timeouts pass only when a test advances the clock. A test therefore waits for
 * the network to reach a known state before it moves time. The subscription returned by a request
 * has to be kept for as long as its answer is wanted.
 */
#include "device/NetworkHttp.h"
#include "device/ProbeConnectivity.h"
#include "support/AppDriver.h"

namespace nautelo::test {
namespace {

// `clock` is declared before `http` because the client is constructed with it. One `reply` serves
// all requests, so a test has one request under way through `start` at a time.
struct HttpTest : testing::Test {
    Subscription start(HttpRequest request)
    {
        // Without this, the answer to an earlier request would pass for the answer to this one.
        reply.reset();
        return http.send(std::move(request), [this](const HttpReply& outcome) { reply = outcome; });
    }

    /// The body, or "error: " and the message.
    std::string outcomeOf(HttpRequest request)
    {
        const auto handle = start(std::move(request));
        EXPECT_FALSE(reply) << "answered inside the call";
        EXPECT_TRUE(eventually([&] {
            // Advances by no time at all, so that waiting for the socket never brings a timeout
            // closer.
            clock.advance({});
            return reply.has_value();
        }));
        // value() throws if the wait ended without an answer, so an empty optional is never
        // dereferenced.
        return reply.value() ? **reply : "error: " + reply->error().message;
    }

    /// "whole", or "error: " and the message, for a reply that comes over a link of that speed by
    /// the test's clock: each half second's bytes go once their time on the link has passed.
    /// `took` tells when the reply ended.
    std::string outcomeAtRate(HttpRequest request, std::int64_t length, std::int64_t bytesPerSecond)
    {
        const auto valve = std::make_shared<Valve>();
        web.respond("/link", {.body = std::string(length, 'x'), .valve = valve});
        request.url = web.origin() + "/link";
        std::int64_t received = 0;
        request.onProgress = [&](HttpProgress progress) { received = progress.received; };
        const auto began = clock.now();
        reply.reset();
        const auto handle = http.send(std::move(request), [&](const HttpReply& outcome) {
            reply = outcome;
            took = clock.now() - began;
        });
        // At 33 KiB/s a step is 16,896 bytes, released once 500 ms of the test's clock have passed
        // for it. The loop also ends when a reply, such as a timeout, comes before all bytes are
        // sent.
        for (std::int64_t sent = 0; sent < length && !reply;) {
            const std::int64_t next = std::min(sent + bytesPerSecond / 2, length);
            // The target time is computed from the start and the total bytes, not added up step by
            // step, so rounding to milliseconds does not accumulate. The last step is shorter when
            // fewer bytes remain.
            clock.advance(began + Clock::Duration(next * 1000 / bytesPerSecond) - clock.now());
            // Advancing the clock may itself have ended the request, in which case no more bytes
            // are released.
            if (reply)
                break;
            valve->open(next - sent);
            sent = next;
            // The client must have counted these bytes before the clock moves again; otherwise
            // real network delay would be mixed into the simulated speed.
            EXPECT_TRUE(eventually([&] { return received == sent || reply; }));
        }
        EXPECT_TRUE(eventually([&] { return reply.has_value(); }));
        valve->open(length); // The server's side ends at once, whatever happened.
        if (!*reply)
            return "error: " + reply->error().message;
        return std::ssize(**reply) == length ? "whole" : "cut short";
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
    // The escapes in the query must reach the server exactly as written, neither decoded nor
    // escaped a second time. In the next call the second field is a body, which turns the request
    // into a POST.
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
    // The cap is one byte below the 2000 bytes served, the smallest excess there can be.
    EXPECT_EQ(outcomeOf({.url = web.origin() + "/long", .maxReplyBytes = 1999}),
              "error: the reply is too long");
    EXPECT_EQ(outcomeOf({web.origin() + "/moved", "report"}), "error: HTTP status 302");
    EXPECT_EQ(outcomeOf({deadOrigin}), "error: ConnectionRefusedError");
    EXPECT_EQ(outcomeOf({""}), "error: no address is set");
    // Only /broken, /long and /moved were asked for. Following the redirect would have made a
    // fourth request, and the last two addresses never lead to this server.
    EXPECT_EQ(web.requests().size(), 3U);
}

TEST_F(HttpTest, AsksForABodyOnlyIfItHasChanged)
{
    const std::string date = "Mon, 29 Dec 2025 10:00:00 GMT";
    web.handle("/table", staticFile("table", date));
    const auto fetch = [&](const std::string& path, Validators known) {
        std::optional<Result<HttpUpdate>> update;
        const auto handle = http.fetch({.url = web.origin() + path, .known = std::move(known)},
                                       [&](Result<HttpUpdate> reply) { update = reply; });
        EXPECT_TRUE(eventually([&] { return update.has_value(); }));
        return update && *update ? **update : HttpUpdate{.body = "error"};
    };

    const HttpUpdate first = fetch("/table", {});
    EXPECT_EQ(first.body, "table");
    EXPECT_EQ(first.validators.lastModified, date);
    EXPECT_EQ(first.validators.etag.front(), '"');
    // Either the entity tag with the date or the date alone is enough to learn that nothing
    // changed. An unchanged reply has no body but still carries the validators, ready for the next
    // request.
    for (const Validators& known : {first.validators, Validators{"", date}}) {
        const HttpUpdate again = fetch("/table", known);
        EXPECT_EQ(again.body, std::nullopt);
        EXPECT_EQ(again.validators, first.validators);
    }
    // The date still matches but the tag does not, and the tag decides, so the body is sent again.
    // Two bodies of five bytes make the ten counted next.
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
    // The clock may move only once the request has arrived, so that the silence measured is the
    // server's. The limit is then pinned to the millisecond: nothing at 14,999 ms, a failure at
    // 15,000 ms.
    ASSERT_TRUE(eventually([&] { return !web.requests().empty(); }));
    clock.advance(14999ms);
    EXPECT_FALSE(reply);
    clock.advance(1ms);
    ASSERT_TRUE(reply);
    EXPECT_FALSE(*reply);
}

TEST_F(HttpTest, GivesARequestTheTimeOfItsLargestReplyOnASlowLinkAndAMinuteAtLeast)
{
    constexpr std::int64_t kib = 1 << 10;
    constexpr std::int64_t mib = 1 << 20;
    constexpr const char* tooLong = "error: the reply took too long";
    // The limit is the reply cap divided by 32 KiB/s, but at least 60 s. For 4 MiB that is 128 s:
    // at 33 KiB/s the transfer takes 4,194,304 × 1000 / 33,792 = 124,121 ms and fits, while at 31
    // KiB/s it would need about 132 s. Both limits fall on a half-second step, so the time
    // measured is exact.
    const std::tuple<std::optional<std::int64_t>, std::int64_t, std::int64_t, const char*,
                     Clock::Duration>
        cases[] = {
            // The largest picture and forecast, at a little more and a little less than 32 KiB/s.
            {4 * mib, 4 * mib, 33 * kib, "whole", 124'121ms},
            {2 * mib, 2 * mib, 33 * kib, "whole", 62'060ms},
            {4 * mib, 4 * mib, 31 * kib, tooLong, 128s},
            {2 * mib, 2 * mib, 31 * kib, tooLong, 64s},
            // A small reply, whose largest would take half a minute.
            {smallReplyBytes, 56 * kib, kib, "whole", 56s},
            {smallReplyBytes, 64 * kib, kib, tooLong, 60s},
            // A request that sets no cap, as a form's or a sign-in's, has a small reply's.
            {std::nullopt, 64 * kib, kib, tooLong, 60s},
        };
    for (const auto& [cap, length, bytesPerSecond, outcome, time] : cases) {
        SCOPED_TRACE(std::to_string(length) + " bytes at " + std::to_string(bytesPerSecond) + " B/s"
                     + (cap ? "" : " with no cap"));
        HttpRequest request;
        if (cap)
            request.maxReplyBytes = *cap;
        EXPECT_EQ(outcomeAtRate(std::move(request), length, bytesPerSecond), outcome);
        EXPECT_EQ(took, time);
    }
}

TEST_F(HttpTest, ADroppedHandleHearsNothing)
{
    web.serve("/page", "late");
    web.hold("/page");
    auto handle = start({web.origin() + "/page"});
    ASSERT_TRUE(eventually([&] { return !web.requests().empty(); }));
    handle.reset();
    // The answer is let go only after the handle was dropped. Turning the event loop and then
    // advancing a minute gives both a late reply and a timeout their chance to be heard.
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
    // Only the first server was passed to `trust`. The impostor is set up in the same way, and its
    // empty request list shows that the failed handshake came before any request was sent.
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
    // The first status has to be in before the server is held, or the list could start with false.
    ASSERT_TRUE(eventually([&] { return heard.size() == 1; }));

    web.hold("/");
    // Covers two full rounds of pause and patience, yet false may be reported once only.
    clock.advance(2 * (ProbeConnectivity::pause + ProbeConnectivity::patience));
    EXPECT_THAT(heard, testing::ElementsAre(true, false));
}

} // namespace
} // namespace nautelo::test
