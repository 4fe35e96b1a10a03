/*
 * Gives the guide tests their common reading of a screen, by searching the item tree under the
 * stage for visible items of a Qt class. The page and the guide's name both come from one item,
 * the first in tree order with a pageId property. Taking a picture first checks that the page is
 * sound.
 */
#include "GuideTest.h"

#include <QQuickItem>

namespace nautelo::test {
namespace {

void collect(QQuickItem& root, const char* type, std::vector<QQuickItem*>& found)
{
    for (QQuickItem* child : root.childItems()) {
        if (child->isVisible() && child->inherits(type))
            found.push_back(child);
        collect(*child, type, found);
    }
}

std::vector<QQuickItem*> shown(const AppDriver& app, const char* type)
{
    std::vector<QQuickItem*> found;
    collect(app.item("stage"), type, found);
    return found;
}

const QQuickItem& guideView(const AppDriver& app)
{
    for (const QQuickItem* item : shown(app, "QQuickItem")) {
        if (item->property("pageId").isValid())
            return *item;
    }
    // Thrown when no visible item has a pageId, so page and guideName need a guide on show.
    throw std::runtime_error("no guide shows");
}

} // namespace

void GuideTest::open(ScreenId screen)
{
    app.launchToHome();
    app.goTo(screen);
}

std::string GuideTest::page() const
{
    return guideView(app).property("pageId").toString().toStdString();
}

std::string GuideTest::guideName() const
{
    return guideView(app).objectName().toStdString();
}

std::set<std::string> GuideTest::buttons() const
{
    std::set<std::string> names;
    for (const QQuickItem* button : shown(app, "QQuickAbstractButton"))
        names.insert(button->objectName().toStdString());
    names.erase("closeAll");
    return names;
}

void GuideTest::expectSoundPage()
{
    constexpr int ready = 1;
    constexpr int loading = 2;
    for (const QQuickItem* image : shown(app, "QQuickImage")) {
        // Waits only while an image loads. One with no source is neither loading nor ready, and
        // fails straight away.
        app.until([&] { return image->property("status").toInt() != loading; });
        EXPECT_EQ(image->property("status").toInt(), ready)
            << image->property("source").toString().toStdString();
    }
    EXPECT_NE(app.textsIn("content_mc"), "");
    EXPECT_THAT(app.cutTexts(), testing::IsEmpty());
}

void GuideTest::picture(const std::string& name)
{
    expectSoundPage();
    app.picture(name);
}

} // namespace nautelo::test
