#include "device/ReceiverPosition.h"
#include "support/AppDriver.h"
#include "support/services/NmeaTrack.h"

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
    const auto watch = position.watch({}, [&](GeoPoint point) { fix = point; });
    ASSERT_TRUE(eventually([&] { return fix.has_value(); }));
    EXPECT_NEAR(fix->latitude, -22.276, 1e-9);
    EXPECT_NEAR(fix->longitude, 166.45, 1e-9);
}

} // namespace
} // namespace nautelo::test
