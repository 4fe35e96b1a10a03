/*
 * Checks both directions of the exchange with the map page: the javascript calls built for it, and
 * the messages read from the addresses it opens. The last test feeds positions read from such
 * addresses into the saved list, then looks at the list and at the stored file.
 */
#include "reserves/PageProtocol.h"

#include "reserves/SavedPositions.h"
#include "support/AppDriver.h"

#include <cmath>

namespace nautelo::test {
namespace {

TEST(PageProtocol, CallsCarryTheirNumbersInFull)
{
    const std::vector<GeoPoint> saved{{-22.123456789012, 166.5}, {-21, 165}};
    EXPECT_EQ(page_call::setGPSPosition(saved[0]),
              "javascript:setGPSPosition(-22.123456789012, 166.5);");
    EXPECT_EQ(page_call::onMapBtnClick({NAN, NAN}), "javascript:onMapBtnClick( NaN, NaN);");
    EXPECT_EQ(page_call::createPositions(saved),
              "javascript:createPositions('-22.123456789012,166.5,-21,165', true);");
    EXPECT_EQ(page_call::createPositionsByFragment("file:///l'app/index.html", saved),
              R"(javascript:window.location='file:///l\'app/index.html)"
              "#onCreatePositions&-22.123456789012,166.5,-21,165&true'");
}

TEST(PageProtocol, OnlyTrueMeansInAReserve)
{
    // %74 decodes to "t", and the second isUserIntersect in that address does not override the
    // first. Capital TRUE counts as false, while "unknown" gives no answer at all, which callers
    // must tell apart from false.
    const std::pair<const char*, std::optional<bool>> cases[] = {
        {"map.html?isUserIntersect=true", true},
        {"map.html?isUserIntersect=%74rue.html?isUserIntersect=false", true},
        {"map.html?isUserIntersect=TRUE", false},
        {"map.html?sendPositionToApp=true", false},
        {"map.php?isUserIntersect=true", false},
        {"map.html?isUserIntersect=unknown", std::nullopt},
    };
    for (const auto& [address, inReserve] : cases)
        EXPECT_EQ(readPageMessage(address)->isUserIntersect, inReserve) << address;
    EXPECT_FALSE(readPageMessage("map.html?nonsense"));
}

using Positions = AppTest;

TEST_F(Positions, OnlyFiniteOnesAreSavedAndADeleteTakesTheLatestEqualOne)
{
    const MapLog log(app.debug);
    SavedPositions positions(app.platform().stores, log);
    for (const std::string variables :
         {"lat=1&lng=2", "lat=3&lng=", "lat=1&lng=2", "lat=4", "lat=NaN&lng=5", "lat=1e999&lng=5"})
        positions.saveNewPosition(readPageMessage("map.html?" + variables)->position);
    // {1, 2} was saved first and third. Removing the first would leave {3, 0} ahead of it. The
    // empty lng was read as 0, yet 1e-9 is not equal to it, so the second call removes nothing.
    positions.removeSavedPosition({1, 2});
    positions.removeSavedPosition({3, 1e-9});

    EXPECT_THAT(positions.list(), testing::ElementsAre(GeoPoint{1, 2}, GeoPoint{3, 0}));
    EXPECT_THAT(*app.storage().read("stores/SavedPositions.json"), testing::HasSubstr("3.0"));
}

} // namespace
} // namespace nautelo::test
