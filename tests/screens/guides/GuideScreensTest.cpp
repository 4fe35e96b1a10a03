/*
 * Opens the guide screens through the app driver and compares what shows with values written out
 * here: fishing seasons, links handed to the launcher, texts in two languages, scroll positions
 * and the first rendered frame. The fixture turns the item tree into plain values (a string of
 * marks, a distance, a multiset of texts) that the tests compare whole. Geometry is read in scene
 * or window coordinates, so it stays true when an item between the text and its window moves. Each
 * test launches the app itself, through open or launchToHome, before it reads an item.
 */
#include "GuideTest.h"

#include "common/Text.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <optional>
#include <set>

namespace nautelo::test {
namespace {

using testing::ElementsAre;

/// The texts that show inside the stage and inside every window that clips them.
void collectSeen(const QQuickItem& root, const QRectF& window, std::multiset<std::string>& seen)
{
    for (const QQuickItem* child : root.childItems()) {
        // A hidden item ends the descent, so its whole subtree is left out. Opacity is not looked
        // at: a fully transparent text still counts.
        if (!child->isVisible())
            continue;
        const QRectF area = child->mapRectToScene(child->boundingRect());
        const auto text = child->property("text").toString();
        if (child->inherits("QQuickText") && !text.isEmpty() && area.intersects(window))
            seen.insert(text.toStdString());
        // The item's own clip narrows the window for its descendants only, after its own text has
        // been judged. Nested clips add up: a window spanning 0 to 400 and a clipping child
        // spanning 300 to 700 leave 300 to 400.
        collectSeen(*child, child->clip() ? window.intersected(area) : window, seen);
    }
}

/// Each month's label, and whether crab, mullet, oyster and rabbitfish are open (O) or closed (X).
const std::pair<std::string, std::string> year[] = {
    {"janvier", "XOXX"},   {"fevrier", "OOXO"}, {"mars", "OOXO"},     {"avril", "OXXO"},
    {"mai", "OXOO"},       {"juin", "OXOO"},    {"juillet", "OXOO"},  {"août", "OOOO"},
    {"septembre", "OOXX"}, {"octobre", "OOXX"}, {"novembre", "OOXX"}, {"decembre", "XOXX"}};

struct GuideScreens : GuideTest {
    // Each species adds a mark for each of its two signs that shows. Exactly one sign per species
    // gives four marks; if both or neither showed, the string would be longer or shorter and match
    // no entry of the year table.
    std::pair<std::string, std::string> shownMonth() const
    {
        std::string marks;
        for (const std::string species : {"Crabe", "Mulet", "Huitre", "Picot"}) {
            marks += app.shows("calendar/good" + species) ? "O" : "";
            marks += app.shows("calendar/interdit" + species) ? "X" : "";
        }
        return {app.text("mois_txt"), marks};
    }

    /// How far the text has risen in its window.
    double risen(const std::string& window) const
    {
        // Maps the content's origin into the window, where it goes negative as the text scrolls
        // up: an origin at y = -150 means the text has risen by 150.
        return -app.item("content_mc").mapToItem(&app.item(window), {}).y();
    }

    void dragThumb(int dx, int dy)
    {
        const QPoint grip = app.item("scroller_mc").mapToScene({6, 20}).toPoint();
        app.drag(grip.x(), grip.y(), grip.x() + dx, grip.y() + dy);
    }

    // A multiset keeps count of equal texts, so a label that shows twice in one look and once in
    // another makes the two differ.
    std::multiset<std::string> seenTexts() const
    {
        std::multiset<std::string> seen;
        const QQuickItem& stage = app.item("stage");
        collectSeen(stage, stage.mapRectToScene(stage.boundingRect()), seen);
        return seen;
    }

    /// What shows in the first frame in which `sign` shows, after `action`.
    std::multiset<std::string> firstLook(const std::string& sign,
                                         const std::function<void()>& action)
    {
        // Holds the first matching frame only; later frames leave it alone. If the sign never
        // shows, the caller gets an empty set. The sign must be hidden when the action starts, or
        // the look is taken too early.
        std::optional<std::multiset<std::string>> look;
        QQuickWindow& window = app.window();
        // The direct connection runs the handler inside the signal, so the texts are read as they
        // stand for that frame. A queued call would read them later, when they may have changed.
        const auto connection = QObject::connect(
            &window, &QQuickWindow::afterRendering, &window,
            [&] {
                if (!look && app.shows(sign))
                    look = seenTexts();
            },
            Qt::DirectConnection);
        action();
        // The handler refers to local variables, so it must be disconnected before they go out of
        // scope.
        QObject::disconnect(connection);
        return look.value_or(std::multiset<std::string>{});
    }

    // The thumb must start at the top of its track, y = 3. The track ends at 312, which gives 309
    // of travel, and the text must rise in the same proportion.
    void expectThumbScrolls(const std::string& window)
    {
        const QQuickItem& thumb = app.item("scrollbar_mc/scroller_mc");
        const double range = app.item("content_mc").height() - 400;
        // The swipe below must raise the text by more than 100, which a smaller range could not
        // allow. A failed ASSERT leaves this helper only; the calling test goes on.
        ASSERT_GT(range, 100);
        // The pointer is released far from the bar, then beyond each end of the track.
        for (const auto& [dy, thumbY] : {std::pair{103, 106}, {300, 312}, {-500, 3}}) {
            // The drags follow on from one another: 3 + 103 = 106, then 106 + 300 stops at 312,
            // then 312 - 500 stops at 3. At 106 a third of the range is scrolled, since 103 / 309
            // = 1/3; a content 1000 high has a range of 600 and rises by 200.
            dragThumb(-200, dy);
            EXPECT_NEAR(thumb.y(), thumbY, 1);
            EXPECT_EQ(thumb.x(), 4);
            EXPECT_NEAR(risen(window), (thumb.y() - 3) / 309 * range, 1);
        }
        // The last drag left the text at its top, so both checks measure the swipe alone, and the
        // thumb must follow the finger too.
        app.swipe(AppDriver::Swipe::Upward);
        EXPECT_GT(risen(window), 100);
        EXPECT_GT(thumb.y(), 3);
    }
};

TEST_F(GuideScreens, TheCalendarOpensOnTheLocalMonthAndStopsAtBothEndsOfTheYear)
{
    app.clock.set(makeDate(2025, 1, 1), 30min); // Still December in UTC.
    open(ScreenId::FishingCalendar);
    // A step back from January must change nothing: the loop still expects January first.
    app.tap("removeOne");
    picture("january");
    for (const auto& month : year) {
        EXPECT_EQ(shownMonth(), month);
        // Twelve taps for twelve months, so the last one is made on December and must not wrap
        // round to January.
        app.tap("addOne");
    }
    EXPECT_EQ(shownMonth(), year[11]);
    app.tap("removeOne");
    // One step back gives November at once, which shows that the extra tap on December was not
    // counted.
    EXPECT_EQ(shownMonth(), year[10]);

    app.tap("protege");
    EXPECT_EQ(app.screen(), ScreenId::ProtectedSpecies);
    app.goTo(ScreenId::FishingCalendar);
    // The calendar was left on November, and coming back starts it on the local month again.
    EXPECT_EQ(shownMonth(), year[0]);
}

TEST_F(GuideScreens, TheYearsTableAgreesWithTheCalendar)
{
    open(ScreenId::YearlyCalendar);
    // The lines under the month keep the order of the year table, whose "OXXO" for April reads
    // open, closed, closed, open.
    EXPECT_EQ(app.textsIn("Avril"), "Avril\nOuverte\nFermée\nFermée\nOuverte");
    app.tap("nextMonths");
    EXPECT_FALSE(app.shows("Juin"));
    EXPECT_EQ(app.textsIn("Décembre"), "Décembre\nFermée\nOuverte\nFermée\nFermée");
}

TEST_F(GuideScreens, DocumentsOpenOutsideTheAppAndTheSecondMenuKnowsTheWayBack)
{
    open(ScreenId::FishingQuotas);
    // The menu bar leaves the quotas screen and close_menu has to lead back to it, because the
    // last tap needs a button of the quotas page.
    for (const auto* name : {"fond2quotas/pdfCode", "menuBar", "close_menu", "pdfCodeNord"})
        app.tap(name);
    app.goTo(ScreenId::Turtle);
    app.tap("pdfTortue");
    app.goTo(ScreenId::SeaInstructions);
    app.tap("oiseaux");
    app.tap("pdfOiseaux");
    // ElementsAre fixes the number and the order of the links, so the taps on the menu must not
    // have opened one.
    EXPECT_THAT(
        app.launcher.links,
        ElementsAre(
            app.web.origin() + "/code.pdf",
            "https://province-nord.nc/sites/default/files/parutions/guide-peche-province-nord.pdf",
            "http://www.aquarium.nc/images/stories/tortues/identification_espece.pdf",
            "https://www.province-sud.nc/sites/default/files/FLYER-OISEAUX%20DU%20LAGON_0.pdf"));

    app.config.makerHost.clear();
    // The app is launched again after the host was emptied. The button whose link started with the
    // test server's address must then be disabled.
    open(ScreenId::FishingQuotas);
    EXPECT_FALSE(app.enabled("pdfCode"));
}

TEST_F(GuideScreens, OnlyTheSpeciesListSpeaksEnglish)
{
    open(ScreenId::ProtectedSpecies);
    EXPECT_EQ(app.text("title_espece_txt"), "Espèces protégées");
    EXPECT_EQ(app.text("requin_txt"), "Requins");

    // GuideTest::open launches without naming a language, so the English run launches by itself
    // and then goes to the screen.
    app.launchToHome(Language::English);
    app.goTo(ScreenId::ProtectedSpecies);
    picture("list-english");
    EXPECT_THAT(split(app.textsIn("especes"), "\n"),
                ElementsAre("Protected species", "turtle", "napoleon", "shark", "nautilus",
                            "sea cow", "Toutoute", "Gorgonacea", "Cassis cornuta", "Cymbiola"));

    // A label in Latin names the animal that the caption of its page's drawing names.
    for (const auto& [tile, title] : {std::pair{"casque", "Casque"}, {"volute", "Volutes"}}) {
        // The label is read before the tap, which leaves the list. Page titles stay French in the
        // English run, so the Latin name is looked for in the page's first line of text.
        const auto label = app.text(tile + std::string("_txt"));
        app.tap(tile);
        EXPECT_EQ(app.text("pageTitle"), title);
        EXPECT_THAT(split(app.textsIn("content_mc"), "\n").front(), testing::HasSubstr(label));
        app.tap("backEspeces");
    }
}

TEST_F(GuideScreens, TheThreeLongTextsFollowTheirThumbAndAFinger)
{
    open(ScreenId::Turtle);
    expectThumbScrolls("maskt");

    app.goTo(ScreenId::RecreationalRules);
    // These taps go from page 1 through 6 and 8 to page 10, as the walk over the recreational
    // rules records.
    for (const auto* name : {"matos", "obli", "cotier"})
        app.tap(name);
    expectThumbScrolls("maskt");

    app.goTo(ScreenId::VhfChannels);
    app.tap("materiels");
    app.tap("sixmiles");
    expectThumbScrolls("mask_mc");
    app.tap("back");
    app.tap("sixmiles");
    // The swipe left this page scrolled by more than 100; opened anew, it must start at the top.
    EXPECT_EQ(risen("mask_mc"), 0);
}

TEST_F(GuideScreens, APageOrAPanelShowsAllOfItsWindowInItsFirstFrame)
{
    // What lies below the window may come later, but nothing within it may appear a frame late.
    struct Case {
        ScreenId screen;
        std::vector<std::string> taps;
        // An item that appears only after the last tap. The taps run inside the watched action, so
        // the look is taken when this item first renders.
        std::string sign;
    };
    const Case cases[] = {
        {ScreenId::FishingQuotas, {}, "fond2quotas"},
        {ScreenId::FishingCalendar, {}, "calendar"},
        {ScreenId::FishGuide, {"imageBtn", "nextBtn", "requinGris_img", "showImg"}, "closeShark"},
    };
    app.launchToHome();
    for (const Case& shown : cases) {
        SCOPED_TRACE(shown.sign);
        app.goTo(ScreenId::Home);
        const auto look = firstLook(shown.sign, [&] {
            app.goTo(shown.screen);
            for (const auto& name : shown.taps)
                app.tap(name);
        });
        // Guards the comparison below: two empty looks would be equal and prove nothing.
        EXPECT_GT(look.size(), 5);
        EXPECT_EQ(look, seenTexts());
    }
}

TEST_F(GuideScreens, TheScreensThatNothingLeadsToHaveAPageAndAWayHome)
{
    app.launchToHome();
    for (const auto screen : {ScreenId::LandInstructions, ScreenId::Empty, ScreenId::StaticPage}) {
        app.goTo(screen);
        picture("page-1");
        app.tap("closeAll");
        EXPECT_EQ(app.screen(), ScreenId::Home);
    }
}

} // namespace
} // namespace nautelo::test
