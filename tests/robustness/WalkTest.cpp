// Uses the app at random while the world around it goes wrong. For a longer run, name the seeds:
//
//     build/release/bin/robustness_tests --gtest_filter='*Walk.*' $(seq 20)
//
// or have ctest walk seeds 1 to 10 side by side, one test each:
//
//     NAUTELO_WALK_SEEDS=10 ctest --preset release -L robustness
//
// A seed fixes the choices but not the moment at which a reply lands, so each step is printed.

#include "robustness/Mishaps.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>

#include <iostream>

namespace nautelo::test {
namespace {

using Controls = std::vector<QQuickItem*>;

bool isField(const QQuickItem* item)
{
    return item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
}

/// Goes in the order of drawing, so that a panel over the whole stage hides all that came before.
void collectControls(QQuickItem* item, Controls& found)
{
    if (!item->isVisible() || !item->property("enabled").toBool())
        return;
    if (item->inherits("QQuickMouseArea") && item->size() == item->window()->size())
        found.clear();
    if (item->inherits("QQuickAbstractButton") || isField(item))
        found.push_back(item);
    auto children = item->childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : children)
        collectControls(child, found);
}

/// Someone who has just installed the app, and tries everything.
class Walker {
public:
    explicit Walker(unsigned seed)
        : m_dice(seed)
    {
        m_app.config.deviceMaker = m_dice.oneOf<std::string>({"", "Android", "iOS"});
        mendServices(m_app);
        m_app.launch();
    }

    /// Starts from each screen in turn: no control leads to some, and chance would miss others.
    void walk()
    {
        const int first = m_dice.below(screenCount);
        for (int leg = 0; leg < screenCount; ++leg) {
            wander();
            ASSERT_TRUE(findWayHome()) << "a dead end:\n" << m_app.textsIn();
            enter(static_cast<ScreenId>((first + leg) % screenCount + 1));
            wander();
            ASSERT_TRUE(findWayHome()) << "a dead end:\n" << m_app.textsIn();
        }
        EXPECT_EQ(m_seen.size(), screenCount);
    }

private:
    void note(const std::string& action)
    {
        m_seen.insert(m_app.screen());
        std::cout << static_cast<int>(m_app.screen()) << ": " << action << std::endl;
    }

    void enter(ScreenId screen)
    {
        note("go to " + std::to_string(static_cast<int>(screen)));
        if (screen == ScreenId::Splash)
            m_app.launch();
        else
            m_app.goTo(screen);
    }

    void wander()
    {
        for (int count = 0; count < 16; ++count)
            step();
    }

    void step()
    {
        const int roll = m_dice.below(100);
        if (roll < 50) {
            use(leastTried(controls()));
        } else if (roll < 64) {
            touchAnywhere();
        } else if (roll < 67) {
            note("Back");
            m_app.pressBack();
        } else if (roll < 80) {
            wait(m_dice.oneOf<Clock::Duration>({0s, 0s, 1s, 1s, 20s, 1h}));
        } else {
            note(causeMishap(m_app, m_dice));
        }
    }

    void touchAnywhere()
    {
        const auto anywhere = [&] { return QPoint{m_dice.below(480), m_dice.below(800)}; };
        const QPoint from = anywhere();
        const QPoint to = anywhere();
        const int kind = m_dice.below(4);
        note(QDebug::toString(kind == 0 ? QList{from} : QList{from, to}).toStdString());
        if (kind == 0)
            m_app.tapAt(from.x(), from.y());
        else
            m_app.drag(from.x(), from.y(), to.x(), kind == 1 ? to.y() : from.y());
    }

    void wait(Clock::Duration duration)
    {
        note("wait " + std::to_string(duration.count()) + " ms");
        letEventsPass(m_app.screen() == ScreenId::Map ? 400ms : 20ms);
        m_app.wait(duration);
    }

    Controls controls()
    {
        Controls found;
        collectControls(m_app.window().contentItem(), found);
        return found;
    }

    static std::string nameOf(const QQuickItem* control)
    {
        const auto name = control->objectName();
        return (name.isEmpty() ? control->property("text").toString() : name).toStdString();
    }

    int& tries(const QQuickItem* control) { return m_tries[{m_app.screen(), nameOf(control)}]; }

    QQuickItem* leastTried(Controls choices)
    {
        if (choices.empty())
            return nullptr;
        std::ranges::rotate(choices, choices.begin() + m_dice.below(choices.size()));
        return std::ranges::min(choices, {}, [&](auto* control) { return tries(control); });
    }

    void use(QQuickItem* control)
    {
        if (!control)
            return wait(1s);
        note("tap " + nameOf(control));
        ++tries(control);
        const bool field = isField(control);
        m_app.tap(*control);
        if (field) {
            m_app.type(m_dice.oneOf<std::string>({"", "791234", "-22.3", "1e999", "moi@lagon.nc",
                                                  "<b>é&%1\"'\\", std::string(120, 'W')}));
        }
    }

    /// Tries the controls first, since not every device has a Back key. Home counts only with
    /// nothing left over it.
    bool findWayHome()
    {
        for (int attempt = 1; attempt <= 300; ++attempt) {
            const Controls choices = controls();
            if (std::ranges::count(choices, "goMenu", nameOf) && m_app.screen() == ScreenId::Home)
                return true;
            Controls exits;
            std::ranges::copy_if(choices, std::back_inserter(exits), [](const auto* control) {
                return control->property("iconName") == "close";
            });
            if (attempt % 25 == 0) {
                note("Back");
                m_app.pressBack();
            } else if (attempt % 10 == 0) {
                letEventsPass(attempt * 2ms);
                wait(20s);
            } else {
                use(leastTried(exits.empty() || m_dice.oneIn(4) ? choices : exits));
            }
        }
        return false;
    }

    AppDriver m_app;
    Dice m_dice;
    std::set<ScreenId> m_seen;
    std::map<std::pair<ScreenId, std::string>, int> m_tries;
};

unsigned seedCount()
{
    return std::max(qEnvironmentVariableIntValue("NAUTELO_WALK_SEEDS"), 1);
}

using Walk = testing::TestWithParam<unsigned>;

TEST_P(Walk, MeetsNoCrashNoWarningAndNoDeadEnd)
{
    const QStringList named = QCoreApplication::arguments().mid(1);
    for (const QString& seed : named.isEmpty() ? QStringList{QString::number(GetParam())} : named) {
        SCOPED_TRACE("seed " + seed.toStdString());
        Walker(seed.toUInt()).walk();
    }
}

INSTANTIATE_TEST_SUITE_P(Seed, Walk, testing::Range(1u, seedCount() + 1),
                         [](const auto& seed) { return std::to_string(seed.param); });

} // namespace
} // namespace nautelo::test
