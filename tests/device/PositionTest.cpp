/*
 * Checks how position fixes reach their watchers, first from a scripted source and then from a
 * receiver that reads NMEA text from a file or a TCP socket. The source runs while at least one
 * watcher holds its subscription.
 */
#include "device/ReceiverPosition.h"
#include "support/AppDriver.h"
#include "support/services/NmeaTrack.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace nautelo::test {
namespace {

using testing::ElementsAre;

TEST(Position, EachWatcherGetsTheLatestFixAtItsOwnPace)
{
    ManualClock clock;
    ScriptedPosition position(clock);
    std::vector<double> eager;
    std::vector<double> patient;
    auto first = position.watch({}, [&](GeoPoint fix) { eager.push_back(fix.latitude); });
    auto second = position.watch(5s, [&](GeoPoint fix) { patient.push_back(fix.latitude); });

    // Fixes come at 0, 1 and 2 s. The patient watcher gets the first at once and, when its 5 s are
    // over, the latest, so 2 is skipped. The further minute shows that an old fix is not repeated.
    for (const double latitude : {1, 2, 3}) {
        position.publish({latitude, 0});
        clock.advance(1s);
    }
    clock.advance(1min);
    EXPECT_THAT(eager, ElementsAre(1, 2, 3));
    EXPECT_THAT(patient, ElementsAre(1, 3));

    first.reset();
    EXPECT_TRUE(position.running);
    second.reset();
    EXPECT_FALSE(position.running);
}

TEST(Position, ComesFromAnNmeaFile)
{
    const TemporaryFolder folder;
    ManualClock clock;
    ReceiverPosition position(clock,
                              folder.write("track.nmea", nmeaTrack({{-22.276, 166.45}}, 1s)));
    std::optional<GeoPoint> fix;
    // The subscription is kept in a variable because dropping it would end the watch.
    const auto watch = position.watch({}, [&](GeoPoint point) { fix = point; });
    ASSERT_TRUE(eventually([&] { return fix.has_value(); }));
    EXPECT_NEAR(fix->latitude, -22.276, 1e-9);
    EXPECT_NEAR(fix->longitude, 166.45, 1e-9);
}

TEST(Position, AReceiverThatHungUpIsCalledAgainForTheNextWatcher)
{
    QTcpServer receiver;
    ASSERT_TRUE(receiver.listen(QHostAddress::LocalHost));
    const auto called = [&] { return receiver.hasPendingConnections(); };
    ManualClock clock;
    ReceiverPosition position(clock, "socket://127.0.0.1:" + std::to_string(receiver.serverPort()));
    const auto first = position.watch({}, [](GeoPoint) {});
    ASSERT_TRUE(eventually(called));
    receiver.nextPendingConnection()->close();
    // The lost connection must have been noticed before the second watcher comes, since it is that
    // watcher's arrival that makes the receiver connect again. The first watcher stays subscribed
    // throughout.
    ASSERT_TRUE(eventually([&] { return position.isMuted(); }));

    bool found = false;
    const auto second = position.watch({}, [&](GeoPoint) { found = true; });
    ASSERT_TRUE(eventually(called));
    receiver.nextPendingConnection()->write(nmeaTrack({noumeaHarbour}, 1s).c_str());
    EXPECT_TRUE(eventually([&] { return found; }));
    EXPECT_FALSE(position.isMuted());
}

} // namespace
} // namespace nautelo::test
