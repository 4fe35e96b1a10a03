/*
 * Drives the map picker of the report form through the running app. The fixture enters the form,
 * the button "manuel" puts a web page over it, and "add_position" carries the position of that
 * page back into the latitude and longitude fields. Tests either serve nothing for the page or a
 * small HTML reply, then read the two fields to see whether a picked, typed or published position
 * won.
 */
#include "common/Numbers.h"
#include "screens/controls/WebPage.h"
#include "support/AppDriver.h"

#include <QQuickItem>

namespace nautelo::test {
namespace {

constexpr auto pickerPath = "/mapAcanthaster/";

struct Picker : AppTest {
    void SetUp() override
    {
        app.launchToHome();
        app.goTo(ScreenId::Report);
    }

    void servePage(const std::string& html)
    {
        app.web.respond(pickerPath, {.body = html, .contentType = "text/html"});
    }

    void open()
    {
        app.tap("manuel");
        ASSERT_TRUE(app.until([&] { return app.enabled("add_position"); }));
    }

    void take()
    {
        app.tap("add_position");
        ASSERT_TRUE(app.until([&] { return !app.shows("pickerPage"); }));
    }

    std::string markerLatitude()
    {
        // The script answers later, through a callback that shares ownership of this slot, so an
        // answer that comes after the wait ended still has a place to go. With no answer at all,
        // value() throws.
        const auto answer = std::make_shared<std::optional<std::string>>();
        auto* page = app.item("pickerPage").property("page").value<WebPage*>();
        page->run("document.title = lat_result.innerHTML",
                  [=](const std::string& title) { *answer = title; });
        app.until([&] { return answer->has_value(); });
        return answer->value();
    }

    std::string fields() const
    {
        return app.text("latitude_txt") + ' ' + app.text("longitude_txt");
    }
};

TEST_F(Picker, ThePackagedPageStandsInAndItsPositionHoldsForThisVisit)
{
    app.position.publish({-22.35, 166.4});
    open();
    EXPECT_EQ(app.web.requests(pickerPath).size(), 1U);
    const QQuickItem& page = app.item("pickerPage");
    EXPECT_EQ(page.mapRectToScene(page.boundingRect()), QRectF(0, 30, 480, 770));
    EXPECT_EQ(markerLatitude(), "-22.35");

    // 100 pixels east and south of the map's middle, at 364 pixels to a degree of longitude. The
    // browser takes no click before its first frame.
    ASSERT_TRUE(app.until([&] {
        app.tapAt(340, 500);
        letEventsPass();
        return markerLatitude() != "-22.35";
    }));
    app.picture("report-picker");
    take();
    // 100 / 364 is 0.275 degrees, so 166.4 becomes 166.675. Southward the step shrinks by the
    // cosine of the latitude: 0.275 * 0.925 is 0.254, hence -22.604.
    EXPECT_NEAR(parseNumber(app.text("latitude_txt")).value(), -22.604, 0.01);
    EXPECT_NEAR(parseNumber(app.text("longitude_txt")).value(), 166.675, 0.01);

    const std::string picked = fields();
    app.position.publish({-21.5, 165.5});
    EXPECT_EQ(fields(), picked);

    // The next visit shows the fix that came in behind the picked position, not the one published
    // while the form was closed.
    app.pressBack();
    app.position.publish({-20.5, 164.5});
    app.goTo(ScreenId::Report);
    EXPECT_EQ(fields(), "-21.5 165.5");
}

TEST_F(Picker, TakesNothingButAPositionFromThePage)
{
    servePage("<p id=lat_result> -21.25 </p><p id=lng_result>165.75</p>");
    open();
    take();
    EXPECT_EQ(fields(), "-21.25 165.75");

    // In turn: no position, a latitude alone, and a latitude of 165, which is beyond 90. The
    // fields keep the last good pair.
    for (const auto* html : {"<p>En travaux", "<p id=lat_result>-20</p>",
                             "<p id=lat_result>165</p><p id=lng_result>-20</p>"}) {
        servePage(html);
        open();
        take();
        EXPECT_EQ(fields(), "-21.25 165.75") << html;
        EXPECT_TRUE(app.untilText("positionWarning", "pas donné de position"));
    }
}

TEST_F(Picker, IsAskedForTheTypedPositionWhichNoFixOverwrites)
{
    app.web.hold(pickerPath);
    app.type("longitude_txt", "166&x=1#");
    app.position.publish({-21.5, 165.5});
    app.tap("manuel");
    ASSERT_TRUE(app.until([&] { return !app.web.requests(pickerPath).empty(); }));
    // The empty latitude is asked for as -22, and the typed &, = and # are escaped so that they
    // stay inside lng.
    EXPECT_EQ(app.web.requests(pickerPath).front().target,
              "/mapAcanthaster/?lat=-22&lng=166%26x%3D1%23&height=740");
    app.picture("report-picker-loading");

    app.tap("close_map");
    app.wait(1min);
    EXPECT_FALSE(app.shows("pickerPage"));
    EXPECT_EQ(fields(), " 166&x=1#");
}

} // namespace
} // namespace nautelo::test
