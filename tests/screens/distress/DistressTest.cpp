/*
 * Plays the distress screen from the red button to the alert's outcome, with loopback servers as
 * the relay and a recording launcher in place of the messaging app. An alarm takes two taps, the
 * second of which opens one SMS and posts two identical requests. Tests usually fill the profile,
 * enter the screen, publish a position and raise the alarm. They then wait on trace lines or on
 * the relay's state, because the answers arrive later, whereas the SMS is checked at once.
 */
#include "common/Text.h"
#include "support/AppDriver.h"
#include "support/services/ReportServices.h"

namespace nautelo::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Latitude -22.276 becomes 22° and 0.276 × 60 = 16.56 minutes, then 0.56 × 60 = 33.6 seconds,
// which gives the -22° 16' 33.6" of the texts below.
constexpr GeoPoint offNoumea{-22.276, 166.45};
constexpr auto smsText = "Je suis en danger. Voici ma position : Latitude = -22° 16' 33.6\"  "
                         "Longitude = 166° 27' 0\"  Appeler le 16 !";
constexpr auto trying = "Envoi au relais en cours";
constexpr auto received = "Le relais a reçu l’alerte";
constexpr auto notReceived = "Le relais n’a pas reçu l’alerte";

struct Distress : AppTest {
    // Gives the app's own web server a working relay before each test body runs; tests that need a
    // failing or silent one override the route afterwards.
    Distress() { serveDistressRelay(app.web); }

    // The values hold what a form body must escape (&, =, %, +, spaces, accents) and phone numbers
    // with dots, which are expected to go out as bare digits.
    void fillProfile()
    {
        Store& settings = app.settings();
        settings.set(key::user_name, "Wéma & fils");
        settings.set(key::user_prenom, "Hélène");
        settings.set(key::phoneNumber_user, "77.12.34");
        settings.set(key::phoneNumber_friend, "88.99.00");
        settings.set(key::user_imatriculation, "NC=12%34");
        settings.set(key::boat, "Plaisance à moteur + de8m");
    }

    void enter()
    {
        app.launchToHome();
        app.goTo(ScreenId::Distress);
    }

    // The first tap only opens the confirmation; the second sends. The distress screen must
    // already be showing.
    void raiseAlarm()
    {
        app.tap("redButton");
        app.tap("envoieDetresse");
    }

    void raiseAlarmOffNoumea()
    {
        fillProfile();
        enter();
        app.position.publish(offNoumea);
        raiseAlarm();
    }

    // Waits for an exact count, not a minimum. Lines pile up over a test, so a test that raises
    // the alarm in a loop clears them before each round.
    bool untilTraced(const std::string& line, int times)
    {
        return app.until([&] { return std::ranges::count(app.debug.lines, line) == times; });
    }
};

TEST_F(Distress, PostsTwiceOverTlsAndOpensOneSms)
{
    LoopbackServer relay(LoopbackServer::Transport::Tls);
    // Without this the connection ends in a security error, as it does for the impostor in the
    // next test.
    trust(relay);
    serveDistressRelay(relay);
    // The host is given bare here, and the requests still have to arrive over TLS. Other tests
    // give a full origin.
    app.config.relayHost = replaceAll(relay.origin(), "https://", "");
    fillProfile();
    enter();
    app.position.publish(offNoumea);
    EXPECT_THAT(app.text("callSixteen"), HasSubstr("16"));
    for (const auto* panel : {"warning_geolocation", "noInfos", "positionWarning", "signalSent"})
        EXPECT_FALSE(app.shows(panel)) << panel;
    app.picture("distress");

    app.tap("redButton");
    EXPECT_EQ(app.text("confirmDetress/longitude"), "166° 27' 0\"");
    app.picture("distress-confirmation");
    // Opening the confirmation must not send anything yet.
    EXPECT_TRUE(relay.requests().empty());
    app.tap("envoieDetresse");

    ASSERT_TRUE(untilTraced("Données envoyées", 2));
    EXPECT_EQ(app.text("relayState"), received);
    ASSERT_EQ(relay.requests().size(), 2U);
    // Both requests have to carry the whole alert, since either may be the only one to arrive. The
    // order of the fields is left free here.
    for (const auto& request : relay.requests()) {
        EXPECT_THAT(split(request.body, "&"),
                    testing::UnorderedElementsAre(
                        "phone=771234", "phoneFriend=889900", "nom=W%C3%A9ma%20%26%20fils",
                        "prenom=H%C3%A9l%C3%A8ne", "imatriculation=NC%3D12%2534",
                        "boat=Plaisance%20%C3%A0%20moteur%20%2B%20de8m", "latitude=-22.276",
                        "longitude=166.45", "myRequest=store_choice"));
    }
    EXPECT_THAT(app.launcher.composed, ElementsAre(testing::FieldsAre("889900", smsText)));
    // The stored number has lost its dots too, not just the copy that was sent.
    EXPECT_EQ(app.settings().text(key::phoneNumber_user), "771234");

    // A fix that comes after sending must not alter the panel, which reports the position the
    // alert carried.
    app.position.publish({-22.5, 166.5});
    EXPECT_EQ(app.text("signalSent/latitude"), "-22° 16' 33.6\"") << "not what went out";
    app.picture("distress-received");
    app.tap("exitDetress");
    EXPECT_EQ(app.screen(), ScreenId::Home);
}

TEST_F(Distress, TheSmsOpensAtOnceAndThePanelOwnsUpWhenTheRelayFails)
{
    // Speaks TLS but is never passed to trust(), so the app should refuse it before any request
    // gets through, as the empty request list confirms at the end.
    LoopbackServer impostor(LoopbackServer::Transport::Tls);
    serveDistressRelay(impostor);
    app.web.fail(relayPath, 500);
    // In order: nobody listening, a relay that answers 500, a certificate that is not trusted, and
    // no relay set. The last has an empty trace, so no trace line is awaited for it.
    const struct {
        std::string host, line, trace;
    } cases[] = {
        {deadOrigin, notReceived, "IOError error line 120."},
        {app.web.origin(), notReceived, "IOError error line 120."},
        {impostor.origin(), notReceived, "Security error line 120."},
        {"", "Aucun relais n’est configuré", ""},
    };
    for (const auto& [host, line, trace] : cases) {
        SCOPED_TRACE(host);
        app.config.relayHost = host;
        app.launcher.composed.clear();
        app.debug.lines.clear();
        raiseAlarmOffNoumea();
        // Checked with no waiting: the SMS must not depend on how the relay fares.
        EXPECT_EQ(app.launcher.composed.size(), 1U);
        EXPECT_TRUE(app.untilText("relayState", line));
        EXPECT_TRUE(trace.empty() || untilTraced(trace, 2));
    }
    EXPECT_TRUE(impostor.requests().empty());
    app.picture("distress-no-relay");
}

TEST_F(Distress, ASilentRelayDelaysNothingAndIsGivenUp)
{
    app.web.hold(relayPath);
    raiseAlarmOffNoumea();
    EXPECT_EQ(app.launcher.composed.size(), 1U);
    // Both requests must have reached the server before the clock moves, or the 15 seconds could
    // run out on a request not yet sent.
    ASSERT_TRUE(app.until([&] { return app.web.requests(relayPath).size() == 2; }));
    EXPECT_THAT(app.text("relayState"), HasSubstr(trying));
    app.picture("distress-trying");

    app.wait(15s);
    EXPECT_EQ(app.text("relayState"), notReceived);
    app.picture("distress-not-received");
}

TEST_F(Distress, ARelayThatAnswersSlowlyIsGivenUpAfterAMinute)
{
    // A byte every 5 s, so the relay never falls silent, of a reply that would take minutes.
    const std::string reply(100, 'x');
    // Shared between this test, which lets bytes out, and the response that waits for them. At one
    // byte every 5 s, 100 bytes would take 500 s, so only a limit on the total time can end the
    // wait.
    const auto valve = std::make_shared<Valve>();
    app.web.respond(relayPath, {.body = reply, .valve = valve});
    raiseAlarmOffNoumea();
    ASSERT_TRUE(app.until([&] { return app.web.requests(relayPath).size() == 2; }));
    // Eleven steps of 5 s make 55 s, and 4 s more make 59 s, still within the limit. The last
    // second reaches 60 s and ends the attempt.
    for (int step = 0; step < 11; ++step) {
        app.wait(5s);
        valve->open(1);
        letEventsPass(); // For the byte to reach both requests.
    }
    app.wait(4s);
    EXPECT_THAT(app.text("relayState"), HasSubstr(trying));

    app.wait(1s);
    EXPECT_EQ(app.text("relayState"), notReceived);
    valve->open(reply.size()); // The server's side ends at once.
}

TEST_F(Distress, OneRequestOfTheTwoIsEnough)
{
    // Fails the first request to arrive, then in a second round the second, so that success does
    // not hang on their order.
    for (const int failing : {1, 2}) {
        // Starts at zero in each round. The handler captures the pointer by value, so copies of it
        // still count together.
        const auto count = std::make_shared<std::atomic_int>();
        app.web.handle(relayPath, [=](const Request&) {
            return Response{.status = ++*count == failing ? 500 : 200};
        });
        app.debug.lines.clear();
        raiseAlarmOffNoumea();
        ASSERT_TRUE(untilTraced("Données envoyées", 1)
                    && untilTraced("IOError error line 120.", 1));
        EXPECT_EQ(app.text("relayState"), received);
    }
}

TEST_F(Distress, AnAlertOutlivesItsScreenAndDoesNotAnswerForTheNext)
{
    app.web.hold(relayPath);
    raiseAlarmOffNoumea();
    ASSERT_TRUE(app.until([&] { return app.web.requests(relayPath).size() == 2; }));
    app.tap("exitDetress");
    app.position.publish({-22.5, 166.5});

    // The order matters here. The first alert's two requests are still held when the route is made
    // to fail, so the second alert gets the errors, and the release then lets the first one's late
    // successes through.
    app.web.fail(relayPath);
    app.goTo(ScreenId::Distress);
    raiseAlarm();
    app.web.release(relayPath);
    ASSERT_TRUE(untilTraced("Données envoyées", 2) && untilTraced("IOError error line 120.", 2));
    // Two successes have come in by now, but they belong to the alert whose screen was left, so
    // this panel must not claim them.
    EXPECT_EQ(app.text("relayState"), notReceived);
    EXPECT_THAT(app.web.requests(relayPath).back().body, HasSubstr("latitude=-22.5&"));
}

TEST_F(Distress, AndroidGetsALinkAndTheUserTheTextWhenNothingOpensIt)
{
    app.config.deviceMaker = "Android";
    // With nothing to open the link, the panel has to give the number and the full text for the
    // user to send by hand.
    app.launcher.hasHandler = false;
    raiseAlarmOffNoumea();

    // Spaces are escaped as %20 and not as a plus sign, and the double spaces of the text survive.
    EXPECT_THAT(app.launcher.links,
                ElementsAre("sms:889900?body=Je%20suis%20en%20danger.%20Voici%20ma%20position%20%3A"
                            "%20Latitude%20%3D%20-22%C2%B0%2016%27%2033.6%22%20%20Longitude%20%3D"
                            "%20166%C2%B0%2027%27%200%22%20%20Appeler%20le%2016%20%21"));
    EXPECT_THAT(app.text("smsState"), testing::AllOf(HasSubstr("pas pu"), HasSubstr("889900")));
    EXPECT_THAT(app.textsIn("signalSent"), HasSubstr(smsText));
    ASSERT_TRUE(app.untilText("relayState", received));
    app.picture("distress-no-sms");
}

TEST_F(Distress, TheConfirmationSaysWhenThePositionIsOld)
{
    fillProfile();
    // Only a stored position exists at this point. It is shown, but with a warning that it is old.
    app.settings().set(key::Userlatitude, -20.5);
    app.settings().set(key::Userlongitude, 164.25);
    enter();
    app.tap("redButton");
    EXPECT_EQ(app.text("confirmDetress/latitude"), "-20° 30' 0\"");
    EXPECT_TRUE(app.untilText("confirmDetress/positionWarning", "ancienne"));
    app.picture("distress-old-position");

    // A live fix replaces the stored one and clears the warning while the confirmation stays open.
    // Five minutes without another bring the warning back, now with the age.
    app.position.publish(offNoumea);
    EXPECT_EQ(app.text("confirmDetress/latitude"), "-22° 16' 33.6\"");
    EXPECT_FALSE(app.shows("confirmDetress/positionWarning"));
    app.wait(5min);
    EXPECT_TRUE(app.untilText("confirmDetress/positionWarning", "il y a 5 min"));

    app.tap("cancelDetresse");
    EXPECT_EQ(app.screen(), ScreenId::Home);
    EXPECT_TRUE(app.launcher.composed.empty());
    EXPECT_TRUE(app.web.requests(relayPath).empty());
}

TEST_F(Distress, EachPanelCoversTheScreenUntilItIsAnswered)
{
    enter();
    // The order is needed: the second opener is the button inside the first panel. Tapping the
    // buttons beneath must neither leave the screen nor close the panel.
    for (const auto& [opener, panel] :
         {std::pair{"redButton", "confirmDetress"}, std::pair{"envoieDetresse", "signalSent"}}) {
        app.tap(opener);
        for (const auto* beneath : {"redButton", "exitDanger"})
            app.tap(beneath);
        EXPECT_EQ(app.screen(), ScreenId::Distress) << panel;
        EXPECT_TRUE(app.shows(panel)) << panel;
    }
    app.tap("exitDetress");
    EXPECT_EQ(app.screen(), ScreenId::Home);
}

TEST_F(Distress, TheSmsSaysHowOldTheFixIsWhenTheScreenWarns)
{
    // Takes the newest message, since earlier ones stay in the list, then leaves and re-enters the
    // screen so that the next call finds the red button free.
    const auto sentText = [&] {
        raiseAlarm();
        const std::string text = app.launcher.composed.back().text;
        app.tap("exitDetress");
        app.goTo(ScreenId::Distress);
        return text;
    };
    const std::string position = "Latitude = -22° 16' 33.6\"  Longitude = 166° 27' 0\"";
    // Makes the panel show the text itself, which can then be compared with the warning. The
    // launcher still records each message, so sentText() works regardless.
    app.launcher.hasHandler = false;
    fillProfile();
    app.settings().set(key::Userlatitude, offNoumea.latitude);
    app.settings().set(key::Userlongitude, offNoumea.longitude);
    enter();
    raiseAlarm();
    EXPECT_THAT(app.textsIn("signalSent"), HasSubstr("ancienne"));
    EXPECT_THAT(app.text("smsText"),
                HasSubstr(position + " (point GPS d'une session précédente)  Appeler le 16 !"));
    app.picture("distress-sms-old-fix");
    app.tap("exitDetress");
    app.goTo(ScreenId::Distress);

    app.position.publish(offNoumea);
    EXPECT_EQ(sentText(), smsText);
    // A fresh fix adds no age to the text. After 12 minutes the age is given in minutes; 3 hours
    // later the fix is 3 h 12 min old and the text says 3 h, in whole hours.
    app.wait(12min);
    EXPECT_THAT(sentText(), HasSubstr(position + " (point GPS d'il y a 12 min)  Appeler"));
    app.wait(3h);
    EXPECT_THAT(sentText(), HasSubstr("(point GPS d'il y a 3 h)"));
}

TEST_F(Distress, NoWarningStandsInTheWayOfTheAlarm)
{
    app.setOnline(false);
    app.permissions.granted.erase(Permission::Location);
    app.permissions.agrees = false;
    app.launchToHome();
    // Drops what the launch asked for, so that the check below sees only the request made by
    // entering this screen.
    app.permissions.requested.clear();
    app.goTo(ScreenId::Distress);
    for (const auto* warning : {"warning_geolocation", "noInfos", "noInternetDanger"})
        EXPECT_TRUE(app.untilShown(warning)) << warning;
    EXPECT_THAT(app.permissions.requested, ElementsAre(Permission::Location));
    app.picture("distress-warnings");

    // With the three warnings up, the same two taps must still work, and the alert is posted even
    // though the app is set offline.
    raiseAlarm();
    ASSERT_TRUE(app.untilText("relayState", received));
    // Unknown fields are sent empty instead of being left out. This compares the whole body, so
    // the order of the fields counts too.
    EXPECT_EQ(app.web.requests(relayPath).front().body,
              "phone=&phoneFriend=&nom=&prenom=&boat=&imatriculation=&latitude=&longitude="
              "&myRequest=store_choice");
    EXPECT_THAT(app.launcher.composed,
                ElementsAre(testing::FieldsAre("", HasSubstr("= inconnue  Longitude = inconnue"))));
    app.picture("distress-nothing-known");
}

TEST_F(Distress, EachWarningLeadsToItsRemedy)
{
    app.setOnline(false);
    fillProfile();
    // One missing number is enough to bring up the noInfos warning.
    app.settings().set(key::phoneNumber_user, "");
    enter();
    // Three warnings, three ways out: this one just closes, noInfos leads to the profile, and the
    // one about location goes home.
    app.tap("noInternetDanger/understand");
    EXPECT_FALSE(app.shows("noInternetDanger"));
    app.tap("noInfos/understand");
    EXPECT_EQ(app.screen(), ScreenId::Profile);

    app.position.setMuted(true);
    app.goTo(ScreenId::Distress);
    app.tap("warning_geolocation/okBtn");
    EXPECT_EQ(app.screen(), ScreenId::Home);

    app.goTo(ScreenId::Distress);
    app.position.publish(offNoumea);
    EXPECT_FALSE(app.shows("warning_geolocation"));

    app.pressBack();
    // A position was published just before, yet without a receiver the warning must come back.
    app.position.supported = false;
    app.goTo(ScreenId::Distress);
    EXPECT_TRUE(app.shows("warning_geolocation")) << "with no receiver at all";
}

} // namespace
} // namespace nautelo::test
