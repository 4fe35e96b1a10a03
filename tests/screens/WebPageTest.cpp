/*
 * Takes one page through a failed load, a local page in its place, and two scripts. Each signal or
 * result adds to one list, and the test waits for the list to grow before its next step, so the
 * final comparison also proves the order.
 */
#include "screens/controls/WebPage.h"

#include "support/AppDriver.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

namespace nautelo::test {
namespace {

using WebView = AppTest;

TEST_F(WebView, FallsBackRunsScriptsAndKeepsItsPage)
{
    app.launch();
    WebPage page(app.clock);
    std::vector<std::string> events;
    QObject::connect(&page, &WebPage::loaded, [&] { events.emplace_back("loaded"); });
    QObject::connect(&page, &WebPage::navigationStarted,
                     [&](const QUrl& url) { events.push_back(url.query().toStdString()); });
    QObject::connect(&page, &WebPage::failed, [&] {
        events.emplace_back("failed");
        page.load("file://" + app.dataFolder.write("page.html", "<p id=name>lagon</p>"));
    });
    // Asked for before a view exists, so the request has to wait for the view made below.
    page.load(app.web.origin() + "/missing.html");

    QQuickItem* stage = &app.item("stage");
    QQmlComponent component(qmlEngine(stage), QUrl("qrc:/qt/qml/Nautelo/controls/WebView.qml"));
    const std::unique_ptr<QObject> view(component.createWithInitialProperties(
        {{"page", QVariant::fromValue(&page)}, {"parent", QVariant::fromValue(stage)}}));
    ASSERT_TRUE(app.until([&] { return events.size() == 2; }));

    // Recorded by its query alone. The next script still finds the name element, so the page was
    // not left.
    page.run("javascript:location.href = 'other.html?hello=1';");
    ASSERT_TRUE(app.until([&] { return events.size() == 3; }));
    // The value of the script's expression comes back through the callback.
    page.run("document.title = document.getElementById('name').innerHTML",
             [&](const std::string& title) { events.push_back(title); });
    ASSERT_TRUE(app.until([&] { return events.size() == 4; }));
    EXPECT_THAT(events, testing::ElementsAre("failed", "loaded", "hello=1", "lagon"));
}

} // namespace
} // namespace nautelo::test
