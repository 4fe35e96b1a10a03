/*
 * Covers the reserve outlines from geometry to notification. Small hand-made shapes test the
 * point-in-polygon check, the parsing of features and the matching of official shapes to table
 * rows. The packaged outlines are then probed at known positions, and the same data drives the
 * location watcher, whose start depends on a delay on the test clock.
 */
#include "outlines/Outlines.h"
#include "reserves/GeolocationTest.h"
#include "support/AppDriver.h"

namespace nautelo::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Gives a closed ring of five points, latitude first; the last repeats the first, since a ring
// left open is refused by the parser.
Ring square(double south, double west, double side)
{
    return {{south, west},
            {south, west + side},
            {south + side, west + side},
            {south + side, west},
            {south, west}};
}

// Fields come in the order of areas(), so the ElementsAre checks depend on that order too.
std::vector<int> fieldsAt(const Data& data, GeoPoint point)
{
    std::vector<int> fields;
    for (const auto& [field, polygon] : data.areas()) {
        if (isUserIntersect(point, polygon))
            fields.push_back(field);
    }
    return fields;
}

TEST(Polygons, ARayThatMeetsAVertexCountsOnlyACrossing)
{
    // {-2, 0} shares its meridian with two corners, and {-2, -1} and {-2, 1} with a corner that is
    // merely touched. Counting a corner twice, or a touch once, would flip the parity and the
    // answer.
    const Polygon diamond{{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    EXPECT_TRUE(isUserIntersect({0, 0}, diamond));
    for (const GeoPoint outside : {GeoPoint{-2, 0}, {-2, 0.5}, {-2, -1}, {-2, 1}, {2, 0}})
        EXPECT_FALSE(isUserIntersect(outside, diamond)) << outside.longitude;
    EXPECT_FALSE(isUserIntersect({0, 0}, {}));
}

TEST(Polygons, EveryHoleIsOutsideAndTheWayBetweenHolesIsNot)
{
    // Each area is one flat list of points, so the rings have to be joined. A path from (0, 0) to
    // (1, 7), on to (7, 1) and straight back would enclose a triangle holding (3, 3) and turn that
    // point outside.
    const Shape pierced{square(0, 0, 10), square(1, 7, 2), square(7, 1, 2)};
    const auto data = Data::parse(writeFeatures({{{{"field", "polygon14"}}, {pierced}}}));
    ASSERT_TRUE(data);
    EXPECT_THAT(fieldsAt(*data, {2, 8}), IsEmpty());
    EXPECT_THAT(fieldsAt(*data, {8, 2}), IsEmpty());
    EXPECT_THAT(fieldsAt(*data, {3, 3}), ElementsAre(14));
}

TEST(Polygons, WhatIsNoCollectionOfClosedRingsIsRefused)
{
    const std::string start = R"({"features":[{"geometry":{"type":"Polygon","coordinates":)";
    EXPECT_TRUE(Data::parse(start + "[[[0,0],[1,0],[1,1],[0,0]]]}}]}"));
    // In order: no ring, a ring without points, a ring whose end differs from its start, a
    // coordinate that is no number, and broken JSON.
    for (const auto* rings : {"[]", "[[]]", "[[[0,0],[1,0],[1,1],[0,1]]]", R"([[["a",0]]])", "["})
        EXPECT_FALSE(Data::parse(start + rings + "}}]}")) << rings;
}

TEST(Outlines, EachFieldTakesTheNearestShapeOfItsNameAndTheRestAreKept)
{
    const auto table = parseReserveTable("header\n"
                                         "polygon29,Récif,k,Sud,-22.01,-22,166,166.01,RECIF,\n"
                                         "polygon30,Récif,k,Sud,-22.02,-22.01,166,166.01,RECIF,\n");
    ASSERT_TRUE(table);
    // Each square is 0.001 degrees south of its row's box: this one is centred on -22.006, the box
    // of polygon29 on -22.005. The shapes are passed in below south first, so matching by order
    // would swap them.
    const Shape north{square(-22.011, 166, 0.01)};
    const Shape south{square(-22.021, 166, 0.01)};
    const Feature other{{{"nom", "ILE"}, {"designation", "Parc (Province Sud)"}}, {north}};

    auto outlines = withOfficialLimits(*table, {other, {{{"nom", "RECIF"}}, {south, north}}});
    ASSERT_TRUE(outlines);
    ASSERT_EQ(outlines->size(), 3);
    EXPECT_THAT((*outlines)[0].shapes, ElementsAre(north));
    EXPECT_THAT((*outlines)[1].shapes, ElementsAre(south));
    EXPECT_EQ((*outlines)[2].texts["kind"], "Parc");

    // The name fits, but the centre is at longitude 166.026 against 166.005 for the box, two box
    // widths away. The nearest shape of a name is therefore not enough; the error names the field
    // left without one.
    const Shape astray{square(-22.01, 166.021, 0.01)};
    const auto refused = withOfficialLimits(*table, {other, {{{"nom", "RECIF"}}, {astray}}});
    ASSERT_FALSE(refused);
    EXPECT_THAT(refused.error().message, HasSubstr("polygon29"));
}

using Reserves = AppTest;

TEST_F(Reserves, ThePackagedOutlinesHoldTheirIslets)
{
    const auto data = Data::parse(*app.platform().package.read(Data::packagedFile));
    ASSERT_TRUE(data);
    EXPECT_EQ(data->areas().size(), 38);
    // Field 45 is the one area that must be empty; an empty polygon contains no point.
    for (const auto& [field, polygon] : data->areas())
        EXPECT_EQ(polygon.empty(), field == 45) << field;

    EXPECT_THAT(fieldsAt(*data, {-22.276, 166.45}), IsEmpty());
    EXPECT_THAT(fieldsAt(*data, {-22.336, 166.409}), ElementsAre(23));
    EXPECT_THAT(fieldsAt(*data, {-20.43, 164.685}), ElementsAre(11, 16));
    EXPECT_THAT(fieldsAt(*data, {-20.419, 164.671}), testing::Not(testing::Contains(11)));
    // Amédée lies in a hole of Aboré, which a box does not have.
    const auto atAmedee = HAS_OFFICIAL_LIMITS ? std::vector{46} : std::vector{20, 46};
    EXPECT_EQ(fieldsAt(*data, {-22.4772, 166.468}), atAmedee);
}

TEST_F(Reserves, TheWatcherNotifiesOncePerOutlineAndRestsWhileLocationIsOff)
{
    GeolocationTest watcher(app.platform());
    std::string log;
    int hits = 0;
    watcher.setUpTextField(log, [&] { ++hits; });
    // The position is published after the delay has passed, when the watcher is listening.
    app.clock.advance(GeolocationTest::startDelay);

    const GeoPoint moindeOuemie{-21.747, 166.515};
    app.position.publish(moindeOuemie);
    EXPECT_EQ(hits, 2);
    EXPECT_EQ(log, "latitude: -21.747, longitude: 166.515\ntotalRegion:38\n");

    app.position.setMuted(true);
    EXPECT_FALSE(app.position.running);
    app.position.setMuted(false);
    // The position lies in two outlines, hence two hits. Publishing the same one after the pause
    // notifies for both again, so the count goes from 2 to 4.
    app.position.publish(moindeOuemie);
    EXPECT_EQ(hits, 4);
}

TEST_F(Reserves, TheAppStartsItsWatcherOnlyOnceItIsUp)
{
    app.launchToHome();
    EXPECT_FALSE(app.position.running);
    app.wait(GeolocationTest::startDelay);
    EXPECT_TRUE(app.position.running);
}

} // namespace
} // namespace nautelo::test
