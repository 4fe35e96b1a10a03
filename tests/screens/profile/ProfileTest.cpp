/*
 * Checks what becomes of profile entries that are saved, dropped or impossible to store. Two
 * readings serve as evidence: app.settings() is what the running app holds, and onDisk is what a
 * new run would find. A craft type is written as soon as it is picked, while the texts wait for a
 * close. Storage trouble comes from guard objects, ReadOnlyFolder and FullDisk, and lasts as long
 * as the block they stand in, so the order of blocks and taps is what each failure test is about.
 */
#include "device/JsonStores.h"
#include "support/AppDriver.h"

#include <QQuickWindow>
#include <QtTest/QTest>

#include <functional>
#include <utility>
#include <vector>

namespace nautelo::test {
namespace {

struct Profile : AppTest {
    /// What a run that started now would read.
    std::string onDisk(key::Text key)
    {
        // The stores are opened afresh on each call, so nothing held in the app's memory can hide
        // a save that did not happen. A key that was never stored reads as empty text.
        return JsonStores(app.storage(), app.debug).open(settingsStoreName).text(key);
    }
};

TEST_F(Profile, IsOnDiskAsSoonAsItIsSavedAndShowsAgain)
{
    app.launchToHome();
    app.goTo(ScreenId::Profile);
    EXPECT_EQ(app.text("chooseBoat"), "Choisir un type de flotteur");
    app.picture("profile-empty");

    app.type("nom_txt", "Wéma");
    app.type("prenom_txt", "Hélène");
    app.type("phoneTxt", "7a7 12-3456");
    app.type("phoneAmis_txt", "889900");
    app.type("imatriculation_txt", "NC 1234");
    // Only digits are kept, in pairs, and no more than six: 7a7 12-3456 holds eight, so 5 and 6
    // are dropped.
    EXPECT_EQ(app.text("phoneTxt"), "77.12.34");
    app.tap("chooseBoat");
    app.picture("profile-craft-types");
    app.tap("dropDownList/Petite Pêche professionnelle");
    app.picture("profile");
    app.tap("exitInfos");

    EXPECT_EQ(app.screen(), ScreenId::Home);
    EXPECT_EQ(onDisk(key::user_name), "Wéma");
    EXPECT_EQ(onDisk(key::user_prenom), "Hélène");
    EXPECT_EQ(onDisk(key::phoneNumber_user), "77.12.34");
    EXPECT_EQ(onDisk(key::phoneNumber_friend), "88.99.00");
    EXPECT_EQ(onDisk(key::user_imatriculation), "NC 1234");

    app.goTo(ScreenId::Profile);
    EXPECT_EQ(app.text("prenom_txt"), "Hélène");
    EXPECT_EQ(app.text("chooseBoat"), "Petite Pêche professionnelle");
    // The box shows the stored name without any row being selected.
    EXPECT_EQ(app.property("chooseBoat", "currentIndex"), "-1");

    // A digit mended in the middle of a number stays where it was typed.
    app.tap("phoneAmis_txt");
    // The field starts as 88.99.00. The two deletes take away both 8s, then 7 and 6 go in at the
    // front. Were the cursor thrown to the end whenever the number is regrouped, they would land
    // behind the zeros.
    for (const auto key : {Qt::Key_Home, Qt::Key_Delete, Qt::Key_Delete, Qt::Key_7, Qt::Key_6})
        QTest::keyClick(&app.window(), key);
    EXPECT_EQ(app.text("phoneAmis_txt"), "76.99.00");
}

TEST_F(Profile, BackDropsTheTextsButKeepsTheCraftType)
{
    app.settings().set(key::user_name, "Wéma");
    app.launchToHome();
    app.goTo(ScreenId::Profile);
    app.type("nom_txt", "Autre");
    // Picking stores the type at once, so going back afterwards drops only the typed name.
    app.pick("chooseBoat", "Va'a");
    app.pressBack();

    EXPECT_EQ(app.screen(), ScreenId::Home);
    EXPECT_EQ(app.settings().text(key::user_name), "Wéma");
    EXPECT_EQ(onDisk(key::boat), "Va'a");
}

TEST_F(Profile, ThatCannotBeStoredSaysSoAndOffersTheStorageHintOnlyForAFullDisk)
{
    const std::string notSaved =
        "Vos informations n’ont pas pu être enregistrées sur cet appareil.";
    app.launchToHome();
    // The folder must exist before ReadOnlyFolder can be applied to it.
    ASSERT_TRUE(app.storage().makeFolder("stores"));
    app.goTo(ScreenId::Profile);
    app.type("nom_txt", "Wéma");
    app.type("phoneTxt", "771234");
    {
        const ReadOnlyFolder readOnly(app.dataFolder.path() + "/stores");
        app.pick("chooseBoat", "Kayak");
        app.tap("exitInfos");
    }
    EXPECT_EQ(app.screen(), ScreenId::Profile);
    EXPECT_EQ(app.text("saveWarning"), notSaved);
    // The typed name stays in its field, so the user can try again without retyping.
    EXPECT_EQ(app.text("nom_txt"), "Wéma");
    app.picture("profile-not-saved");

    {
        const FullDisk full;
        // A second exitInfos that fails still keeps the screen open, unlike a second closeAll. The
        // hint about space is added because this time the disk is full.
        app.tap("exitInfos");
    }
    EXPECT_EQ(app.screen(), ScreenId::Profile);
    EXPECT_EQ(app.text("saveWarning"),
              notSaved + " Libérez de l’espace de stockage, puis réessayez.");
    app.picture("profile-not-saved-full-disk");

    // Storage works again, so this one tap stores everything, including the Kayak whose own save
    // had failed.
    app.tap("exitInfos");
    EXPECT_EQ(app.screen(), ScreenId::Home);
    EXPECT_EQ(onDisk(key::user_name), "Wéma");
    EXPECT_EQ(onDisk(key::phoneNumber_user), "77.12.34");
    EXPECT_EQ(onDisk(key::boat), "Kayak");
}

TEST_F(Profile, ReopenedAfterAFailedSaveShowsWhatIsStored)
{
    app.settings().set(key::user_name, "Wéma");
    app.launchToHome();
    ASSERT_TRUE(app.storage().makeFolder("stores"));
    app.goTo(ScreenId::Profile);
    {
        const ReadOnlyFolder readOnly(app.dataFolder.path() + "/stores");
        app.pick("chooseBoat", "Kayak");
        EXPECT_TRUE(app.shows("saveWarning"));
        app.type("nom_txt", "Autre");
        app.type("phoneTxt", "771234");
        app.tap("exitInfos");
        app.pressBack();
    }
    // Reopening reads from what is stored: the unsaved name, number and craft type are gone, and
    // so is the warning.
    app.goTo(ScreenId::Profile);
    EXPECT_EQ(app.text("nom_txt"), "Wéma");
    EXPECT_EQ(app.text("phoneTxt"), "");
    EXPECT_EQ(app.text("chooseBoat"), "Choisir un type de flotteur");
    EXPECT_FALSE(app.shows("saveWarning"));
    EXPECT_EQ(onDisk(key::user_name), "Wéma");

    // Nor does the alert take them for kept.
    EXPECT_EQ(app.settings().text(key::user_name), "Wéma");
    EXPECT_FALSE(app.settings().isSet(key::boat));
    EXPECT_FALSE(app.settings().isSet(key::phoneNumber_user));
}

TEST_F(Profile, ASaveThatWorksAfterOneThatFailedTakesTheWarningAway)
{
    app.launchToHome();
    ASSERT_TRUE(app.storage().makeFolder("stores"));
    app.goTo(ScreenId::Profile);
    const std::string stores = app.dataFolder.path() + "/stores";
    // Each failure is a function so that its guard ends on return. The pick that follows then
    // meets working storage.
    const std::vector<std::pair<std::string, std::function<void()>>> failures{
        {"read-only folder",
         [&] {
             const ReadOnlyFolder readOnly(stores);
             app.pick("chooseBoat", "Kayak");
         }},
        {"full disk",
         [&] {
             const FullDisk full;
             app.pick("chooseBoat", "Kayak");
         }},
    };
    for (const auto& [failure, pickThatFails] : failures) {
        // Names the kind of failure in any message from this round.
        SCOPED_TRACE(failure);
        pickThatFails();
        ASSERT_TRUE(app.shows("saveWarning"));
        // Storing another type than Kayak also gives the next round's failing pick a change to
        // write.
        app.pick("chooseBoat", "Va'a");
        EXPECT_FALSE(app.shows("saveWarning"));
        EXPECT_EQ(app.screen(), ScreenId::Profile);
        EXPECT_EQ(onDisk(key::boat), "Va'a");
    }
    app.picture("profile-saved-after-a-failure");
}

TEST_F(Profile, ASecondCloseThatCannotSaveLeavesWithWhatStorageHolds)
{
    app.settings().set(key::user_name, "Wéma");
    app.launchToHome();
    ASSERT_TRUE(app.storage().makeFolder("stores"));
    app.goTo(ScreenId::Profile);
    app.type("nom_txt", "Autre");
    app.type("phoneTxt", "771234");
    {
        const ReadOnlyFolder readOnly(app.dataFolder.path() + "/stores");
        app.pick("chooseBoat", "Kayak");
        // The first failed close warns and stays. The second leaves, giving up what could not be
        // stored, so the user is not shut in.
        app.tap("closeAll");
        EXPECT_EQ(app.screen(), ScreenId::Profile);
        EXPECT_TRUE(app.shows("saveWarning"));
        app.tap("closeAll");
    }
    EXPECT_EQ(app.screen(), ScreenId::Home);
    // Neither the run nor a run that started now takes for kept what was not.
    JsonStores disk(app.storage(), app.debug);
    // disk has a name because the store taken from it must outlive the loop. Both readings must
    // show the old name and no trace of the number or the type.
    for (const Store* store : {&app.settings(), &disk.open(settingsStoreName)}) {
        EXPECT_EQ(store->text(key::user_name), "Wéma");
        EXPECT_FALSE(store->isSet(key::phoneNumber_user));
        EXPECT_FALSE(store->isSet(key::boat));
    }

    // With storage back, a close saves and leaves as it always did.
    app.goTo(ScreenId::Profile);
    app.type("nom_txt", "Autre");
    app.tap("closeAll");
    EXPECT_EQ(app.screen(), ScreenId::Home);
    EXPECT_EQ(onDisk(key::user_name), "Autre");
}

TEST_F(Profile, AfterASaveThatWorksAFailedCloseStaysOnceMore)
{
    app.launchToHome();
    ASSERT_TRUE(app.storage().makeFolder("stores"));
    app.goTo(ScreenId::Profile);
    app.type("nom_txt", "Wéma");
    {
        const ReadOnlyFolder readOnly(app.dataFolder.path() + "/stores");
        app.tap("closeAll");
        ASSERT_EQ(app.screen(), ScreenId::Profile);
    }
    // A save that works makes the next failed close count as a first one again. Without that, the
    // closeAll on the full disk would follow the failed one above and leave at once.
    app.pick("chooseBoat", "Va'a");
    ASSERT_FALSE(app.shows("saveWarning"));
    {
        const FullDisk full;
        app.tap("closeAll");
        ASSERT_EQ(app.screen(), ScreenId::Profile);
        EXPECT_TRUE(app.shows("saveWarning"));
        app.tap("closeAll");
    }
    EXPECT_EQ(app.screen(), ScreenId::Home);
    EXPECT_EQ(onDisk(key::boat), "Va'a");
    // The successful pick wrote only the craft type. The name was part of closes that all failed,
    // so it never reached the disk.
    EXPECT_EQ(onDisk(key::user_name), "");
}

} // namespace
} // namespace nautelo::test
