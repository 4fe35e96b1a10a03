/*
 * Follows a report from the form to the observation service and checks three things: the panel the
 * user sees, the pending report in the settings, and the numbers that were posted. The settings
 * have room for one pending report, marked by a flag that is cleared once the service has
 * confirmed. Tests choose the outcome by going offline, changing the configuration, or holding,
 * failing and refusing at the service. Where a test loops over cases, the app, its settings and
 * the list of requests carry over, so each round first resets what the previous one left.
 */
#include "support/AppDriver.h"
#include "support/services/ReportServices.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <csignal>
#include <filesystem>

namespace nautelo::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using Fields = std::map<std::string, std::string>;

struct Report : AppTest {
    // Sets up a service that takes reports sent with the configured key. A test that changes the
    // key, the host or the handler starts from this.
    Report() { serveObservations(app.web, app.config.observationsKey); }

    void enter()
    {
        app.launchToHome();
        app.goTo(ScreenId::Report);
    }

    // Returns right after the tap, without waiting for an outcome. Callers wait for the panel or
    // the request that they expect.
    void send(const std::string& number)
    {
        app.type("observeTxt", number);
        app.tap("send_btn");
    }

    /// Leaves a report pending, and the user on a fresh form with the network back.
    void leavePending(const std::string& number)
    {
        // The first tap on "ok_btn" closes the panel that follows the failed send, the second
        // closes the warning that greets a visit while a report is pending. The network comes back
        // last, with the form already open.
        app.setOnline(false);
        enter();
        send(number);
        app.tap("send_later/ok_btn");
        app.goTo(ScreenId::Report);
        app.tap("send_later/ok_btn");
        app.setOnline(true);
    }

    /// Makes the service answer 500 to the report of that number, and take any other.
    void refuse(const std::string& number)
    {
        // The handler runs long after this call, so it captures the number by copy. A number that
        // no report carries, such as "neither", refuses nothing.
        app.web.handle(observationsPath, [=](const Request& request) {
            return Response{.status =
                                fieldsOf(request)["observation_number"] == number ? 500 : 200};
        });
    }

    static Fields fieldsOf(const Request& request)
    {
        // A value that is not a JSON string reads as "no text", so a number sent without quotes
        // fails the comparison instead of passing as its digits.
        const auto object = QJsonDocument::fromJson(request.body.c_str()).object();
        Fields fields;
        for (const auto& name : object.keys())
            fields[name.toStdString()] = object[name].toString("no text").toStdString();
        return fields;
    }

    // Keeps the order of arrival and any repeats, so that one ElementsAre checks both the sequence
    // and that nothing went twice.
    std::vector<std::string> numbersPosted() const
    {
        std::vector<std::string> numbers;
        for (const auto& request : app.web.requests(observationsPath))
            numbers.push_back(fieldsOf(request)["observation_number"]);
        return numbers;
    }

    /// The number of the pending report, or "none".
    std::string pending()
    {
        // The flag decides. A number in the settings counts for nothing while must_send_data is
        // not set.
        const Store& settings = app.settings();
        return settings.isTrue(key::must_send_data) ? settings.text(key::observation_number)
                                                    : "none";
    }
};

TEST_F(Report, IsConfirmedOnlyOnceTheServiceHasEveryField)
{
    app.clock.set(makeDate(2025, 3, 7), 9h);
    app.settings().set(key::user_name, "Wéma & fils");
    app.settings().set(key::user_prenom, "Hélène");
    app.settings().set(key::phoneNumber_user, "77.12.34");
    enter();
    app.picture("report-no-position");
    app.position.publish({-22.276021666666665, 166.45206166666668});
    // The label follows the content of the field: the saved 77.12.34 makes it a telephone, and the
    // address typed next makes it an email. The same choice later sends observer_email.
    EXPECT_EQ(app.text("contact"), "Téléphone :");
    app.type("phoneTxt", "h+mer@example.nc");
    EXPECT_EQ(app.text("contact"), "Email :");
    app.type("observeTxt", "12");
    app.type("tpsNageTxt", "20");
    // The two depths exclude each other, so the second tap moves the selection from "dix" to
    // "deuxDix".
    app.tap("dix");
    app.tap("deuxDix");
    app.tap("pmt");
    app.tap("remarks_txt");
    app.type("remarks_window_txt", "Récif \"blanchi\" & mort à 50% + sable");
    app.picture("report-remarks");
    app.tap("ok_btn2");
    app.picture("report");

    // Holding the reply stretches the moment between the request and its answer, in which the form
    // must not confirm yet and must not allow a second send.
    app.web.hold(observationsPath);
    app.tap("send_btn");
    ASSERT_TRUE(app.until([&] { return !numbersPosted().empty(); }));
    EXPECT_FALSE(app.shows("confirmation_window"));
    EXPECT_FALSE(app.enabled("send_btn"));
    app.picture("report-sending");
    app.web.release(observationsPath);

    ASSERT_TRUE(app.untilShown("confirmation_window"));
    app.picture("report-confirmation");
    EXPECT_EQ(pending(), "none");
    // The whole map is compared, so a field too many fails as well as one missing. The name joins
    // user_name and user_prenom with a space, the date has no leading zeros, the coordinates keep
    // all their digits, and quotes, & and % come through unchanged.
    EXPECT_EQ(fieldsOf(app.web.requests(observationsPath).front()),
              (Fields{{"observer_name", "Wéma & fils Hélène"},
                      {"observer_email", "h+mer@example.nc"},
                      {"observation_number", "12"},
                      {"counting_method_timed_swim", "20"},
                      {"counting_method_distance_swim", ""},
                      {"observation_datetime", "2025-3-7"},
                      {"observation_latitude", "-22.276021666666665"},
                      {"observation_longitude", "166.45206166666668"},
                      {"depth_range", "medium"},
                      {"observation_method", "snorkelling"},
                      {"remarks", "Récif \"blanchi\" & mort à 50% + sable"}}));

    app.tap("goMapIrd");
    EXPECT_THAT(app.launcher.links, ElementsAre(HasSubstr("/index.php/8-articles/4-cartes")));
    app.tap("confirmation_window/ok_btn");
    EXPECT_EQ(app.screen(), ScreenId::Home);

    // The next report would carry the same choices, so it shows them.
    app.goTo(ScreenId::Report);
    EXPECT_EQ(app.property("deuxDix", "selected"), "true");
    EXPECT_EQ(app.property("dix", "selected"), "false");
    EXPECT_EQ(app.property("pmt", "selected"), "true");
    EXPECT_EQ(app.text("observeTxt"), "");
}

TEST_F(Report, StaysPendingWhateverKeepsItFromTheService)
{
    // Each round starts again from this copy, because the obstacles overwrite parts of the
    // configuration.
    const Config working = app.config;
    // Only a service that is configured can take it later.
    const std::tuple<const char*, bool, std::function<void()>> obstacles[] = {
        {"Aucun service de signalement", false, [&] { app.config.observationsKey.clear(); }},
        {"pas confirmé", true, [&] { app.config.observationsKey = std::string(32, 'b'); }},
        {"pas confirmé", true, [&] { app.config.observationsHost = deadOrigin; }},
        {"Pas de connexion", true, [&] { app.setOnline(false); }},
    };
    for (const auto& [reason, later, arrange] : obstacles) {
        app.config = working;
        // A report left by the previous round would otherwise still be pending when the form
        // opens.
        app.settings().remove(key::must_send_data);
        arrange();
        enter();
        send("7");
        ASSERT_TRUE(app.untilShown("send_later")) << reason;
        EXPECT_THAT(app.textsIn("send_later"), HasSubstr(reason));
        EXPECT_EQ(app.textsIn("send_later").find("plus tard") != std::string::npos, later)
            << reason;
        // The report is kept in all four cases, even where no service is configured to take it.
        EXPECT_EQ(pending(), "7");
        if (!later)
            app.picture("report-no-service");
    }
    app.picture("report-send-later");
    app.tap("send_later/ok_btn");
    EXPECT_EQ(app.screen(), ScreenId::Home);
}

TEST_F(Report, SaysSoWhenItCouldNotEvenBeStored)
{
    app.setOnline(false);
    enter();
    // A plain file takes the place of the folder "stores", so no store can be written beneath that
    // name. It happens after enter(), which lets the launch itself find its folder.
    ASSERT_TRUE(app.storage().remove("stores") && app.storage().write("stores", "in the way"));
    send("7");
    ASSERT_TRUE(app.untilShown("send_later"));
    EXPECT_THAT(app.textsIn("send_later"), HasSubstr("n’a pas pu être enregistré"));
    app.picture("report-not-stored");
}

TEST_F(Report, OnAFullDiskSaysItIsNotKeptAndLeavesTheStoreWhole)
{
    app.setOnline(false);
    app.settings().set(key::user_name, "Wéma");
    enter();
    // Saving first puts the current settings on disk, so that "before" is the exact content which
    // the failed write must leave alone.
    ASSERT_TRUE(app.settings().save());
    const auto before = *app.storage().read("stores/myAppSavedData45.json");
    {
        // The disk stays full until the end of this block. Quitting belongs inside it, so that
        // whatever the app writes on its way out meets the full disk too.
        const FullDisk full;
        send("7");
        ASSERT_TRUE(app.untilShown("send_later"));
        EXPECT_THAT(app.textsIn("send_later"), HasSubstr("n’a pas pu être enregistré"));
        app.quit();
    }
    EXPECT_EQ(*app.storage().read("stores/myAppSavedData45.json"), before);
    EXPECT_EQ(app.settings().text(key::user_name), "Wéma");
}

TEST_F(Report, ALaterOneReplacesAllOfThePendingOneAfterAWarning)
{
    const Config working = app.config;
    const struct {
        const char* what;
        std::function<void()> keep;
        /// Pictures of the form's panel and of the next visit's, where no other test takes one.
        const char *keptPicture, *waitingPicture;
    } cases[] = {
        {"offline", [&] { app.setOnline(false); }, nullptr, "report-already-pending"},
        {"no service", [&] { app.config.observationsKey.clear(); }, nullptr, nullptr},
        {"refused by the service", [&] { app.web.fail(observationsPath); }, "report-refused",
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        app.settings().remove(key::must_send_data);
        app.config = working;
        app.setOnline(true);
        // Runs after the reset above, so that only this one reason keeps the report from the
        // service.
        c.keep();
        enter();
        // The first report gets an email and a depth that the second will lack. If the second were
        // merged into the first instead of replacing it, these would show up in the body checked
        // at the end.
        app.type("phoneTxt", "h@example.nc");
        app.tap("deux");
        send("1");
        ASSERT_TRUE(app.untilShown("send_later"));
        EXPECT_THAT(app.textsIn("send_later"), HasSubstr("remplacera"));
        if (c.keptPicture)
            app.picture(c.keptPicture);
        app.tap("send_later/ok_btn");

        // The form remembers the last depth, so it is forgotten here to let the second report
        // start without one.
        app.settings().remove(key::Userprofondeur);
        app.goTo(ScreenId::Report);
        ASSERT_TRUE(app.untilShown("send_later"));
        EXPECT_THAT(app.textsIn("send_later"), HasSubstr("remplacera"));
        if (c.waitingPicture)
            app.picture(c.waitingPicture);
        app.tap("send_later/ok_btn");
        EXPECT_EQ(pending(), "1");
        send("2");
        ASSERT_TRUE(app.untilShown("send_later"));
        EXPECT_THAT(app.textsIn("send_later"), HasSubstr("remplacera"));
        app.tap("send_later/ok_btn");
        EXPECT_EQ(pending(), "2");

        app.config = working;
        app.setOnline(true);
        // Puts back a service that accepts, after the case that made it fail. The requests are
        // then forgotten, because the refused case has already posted some.
        serveObservations(app.web, app.config.observationsKey);
        app.web.forgetRequests();
        // Nothing taps send from here on: entering the form is enough to send the pending report.
        enter();
        ASSERT_TRUE(app.untilShown("confirmation_window"));
        EXPECT_THAT(numbersPosted(), ElementsAre("2"));
        // An empty telephone is sent as an empty text, while an email, depth or method that was
        // not given is left out altogether.
        EXPECT_THAT(app.web.requests(observationsPath).front().body,
                    testing::AllOf(HasSubstr(R"("observer_tel":"")"),
                                   Not(HasSubstr("observer_email")), Not(HasSubstr("depth_range")),
                                   Not(HasSubstr("observation_method"))));
    }
}

TEST_F(Report, TheFormAlwaysFollowsThePendingOne)
{
    // Report 1 is pending when 2 is sent. If 1 is refused, 2 is confirmed and 1 keeps waiting; if
    // 2 is refused, 1 has gone and 2 takes its place as the pending one.
    const struct {
        const char *refused, *panel, *says, *pending, *picture;
    } cases[] = {
        {"neither", "confirmation_window", "bien été reçu", "none", nullptr},
        {"1", "confirmation_window", "reste en attente", "1", "report-sent-one-waits"},
        {"2", "send_later", "partira plus tard", "2", nullptr},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.refused);
        app.settings().remove(key::must_send_data);
        leavePending("1");
        refuse(expected.refused);
        send("2");
        ASSERT_TRUE(app.untilShown(expected.panel));
        EXPECT_THAT(app.textsIn(expected.panel), HasSubstr(expected.says));
        // The panel must warn of a replacement exactly when a report is still pending.
        EXPECT_EQ(app.textsIn(expected.panel).find("remplacera") != std::string::npos,
                  pending() != "none");
        EXPECT_EQ(pending(), expected.pending);
        if (expected.picture)
            app.picture(expected.picture);
    }
    // The requests of all three rounds add up here. In each, 1 goes first and 2 follows, even in
    // the round where 1 is refused.
    EXPECT_THAT(numbersPosted(), ElementsAre("1", "2", "1", "2", "1", "2"));
}

TEST_F(Report, AFormThatWaitsItsTurnIsKeptWhenTheAppQuits)
{
    leavePending("1");
    // With the reply held, report 1 cannot finish and 2 stays behind it. Quitting at that point
    // must leave the newer form as the pending one.
    app.web.hold(observationsPath);
    send("2");
    app.quit();
    EXPECT_EQ(pending(), "2");
}

TEST_F(Report, ASendOutlivesItsScreenAndIsNotRepeatedOnReturn)
{
    app.web.hold(observationsPath);
    enter();
    send("7");
    app.tap("closeAll");
    ASSERT_TRUE(app.until([&] { return !numbersPosted().empty(); }));
    app.goTo(ScreenId::Report);
    // The send begun on the earlier visit is still running, so the form must not offer another.
    // Letting events pass gives an unwanted repeat the time to reach the service.
    EXPECT_FALSE(app.enabled("send_btn"));
    letEventsPass();
    app.pressBack();

    app.web.release(observationsPath);
    EXPECT_TRUE(app.until([&] { return pending() == "none"; }));
    EXPECT_THAT(numbersPosted(), ElementsAre("7"));
}

TEST_F(Report, ComesBackByItselfOnlyForOneKeptOffline)
{
    // Each case leaves the form in its own way and names the screen expected a second later. The
    // offline case is last because the check after the loop waits for the confirmation that its
    // return brings.
    const std::tuple<const char*, std::function<void()>, ScreenId> cases[] = {
        {"left while it is sent",
         [&] {
             app.web.hold(observationsPath);
             send("7");
             app.tap("closeAll");
         },
         ScreenId::Home},
        {"refused",
         [&] {
             refuse("7");
             send("7");
             app.tap("send_later/ok_btn");
         },
         ScreenId::Home},
        {"kept offline",
         [&] {
             app.setOnline(false);
             send("7");
             app.tap("send_later/ok_btn");
             app.setOnline(true);
         },
         ScreenId::Report},
    };
    for (const auto& [what, leave, after] : cases) {
        SCOPED_TRACE(what);
        // Replaces the refusing handler that the second case installs.
        serveObservations(app.web, app.config.observationsKey);
        app.settings().remove(key::must_send_data);
        enter();
        leave();
        ASSERT_EQ(app.screen(), ScreenId::Home);
        app.wait(1s);
        letEventsPass();
        EXPECT_EQ(app.screen(), after);
        // The first case holds its reply. It is let go here so that the next round meets a service
        // that answers.
        app.web.release(observationsPath);
    }
    EXPECT_TRUE(app.untilShown("confirmation_window"));
}

TEST_F(Report, ComesBackAtTheNextLaunchOnlyIfAServiceCanTakeIt)
{
    const Config working = app.config;
    // "Then" is the run in which the report is made, "now" the next launch. In the second case the
    // key is missing at first and set afterwards, so the report comes back and is confirmed.
    const struct {
        const char* what;
        bool serviceThen, onlineThen, serviceNow, comesBack;
    } cases[] = {
        {"kept with no service", false, true, false, false},
        {"kept with no service, and one set since", false, true, true, true},
        {"kept offline", true, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        app.settings().remove(key::must_send_data);
        app.config = working;
        if (!c.serviceThen)
            app.config.observationsKey.clear();
        app.setOnline(c.onlineThen);
        enter();
        send("7");
        ASSERT_TRUE(app.untilShown("send_later"));
        app.tap("send_later/ok_btn");
        app.quit();

        app.config = working;
        if (!c.serviceNow)
            app.config.observationsKey.clear();
        app.setOnline(true);
        // Requests from earlier rounds are still in the list, so the check compares with this
        // count instead of with zero.
        const auto posted = numbersPosted().size();
        app.launchToHome();
        app.wait(3s);
        letEventsPass();
        ASSERT_EQ(app.screen(), c.comesBack ? ScreenId::Report : ScreenId::Home);
        if (c.comesBack) {
            EXPECT_TRUE(app.untilShown("confirmation_window"));
            EXPECT_EQ(pending(), "none");
        } else {
            EXPECT_EQ(pending(), "7");
            EXPECT_EQ(numbersPosted().size(), posted);
            // It stays within reach, and says why it does not go.
            app.tap("goMenu");
            app.tap("acanthaster");
            ASSERT_TRUE(app.untilShown("send_later"));
            EXPECT_THAT(app.textsIn("send_later"), HasSubstr("Aucun service de signalement"));
            app.picture("report-kept-no-service");
        }
    }
}

/// A first run, in a process of its own, ends in SIGKILL. The next starts on the data that it left.
struct KilledReport : Report {
    // Runs firstRun in a child process that is killed, copies the data that it left into this
    // test's own folder, then launches here and expects report 7 to go out. In this process
    // firstRun is not called, so the app has not been launched before the copy.
    void expectToSurvive(const std::function<void()>& firstRun)
    {
        // That process starts this test afresh, and so makes its data folder in here.
        const TemporaryFolder remains;
        const QByteArray usual = qgetenv("TMPDIR");
        // The child inherits the environment, so its temporary folders land in "remains". This
        // test's own app already has its folder, and the variable gets its former value back right
        // after.
        qputenv("TMPDIR", remains.path().c_str());
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        // SIGKILL cannot be caught, so no destructor or exit handler gets to save anything. What
        // is found afterwards was on disk before the kill.
        EXPECT_EXIT((firstRun(), std::raise(SIGKILL)), testing::KilledBySignal(SIGKILL), "");
        usual.isEmpty() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", usual);

        namespace fs = std::filesystem;
        // Other temporary folders may lie beside it; the one that contains "stores" is the data
        // folder of the app.
        for (const auto& folder : fs::directory_iterator(remains.path())) {
            if (fs::exists(folder.path() / "stores"))
                fs::copy(folder, app.dataFolder.path(), fs::copy_options::recursive);
        }
        ASSERT_EQ(pending(), "7");

        app.launchToHome();
        app.wait(1s);
        ASSERT_TRUE(app.untilShown("confirmation_window"));
        // Requests of the killed run went to the service inside that process, so this counts the
        // sends of the second run alone.
        EXPECT_THAT(numbersPosted(), ElementsAre("7"));
        EXPECT_THAT(*app.storage().read("stores/myAppSavedData45.json"),
                    HasSubstr(R"("must_send_data": false)"));
    }
};

TEST_F(KilledReport, MadeOfflineGoesOutAtTheNextStart)
{
    expectToSurvive([&] {
        app.setOnline(false);
        enter();
        send("7");
        // The panel marks the end of the attempt, so the kill comes after the report has been
        // dealt with and not in the middle of the tap.
        app.untilShown("send_later");
    });
}

TEST_F(KilledReport, OnItsWayGoesOutAtTheNextStart)
{
    expectToSurvive([&] {
        app.web.hold(observationsPath);
        enter();
        send("7");
        // The kill comes when the request has arrived but its reply is held. Unconfirmed, the
        // report must still count as pending and go out again.
        app.until([&] { return !numbersPosted().empty(); });
    });
}

} // namespace
} // namespace nautelo::test
