#include "device/JsonStores.h"
#include "support/AppDriver.h"

#include <QQuickWindow>
#include <QtTest/QTest>

namespace nautelo::test {
namespace {

struct Profile : AppTest {
    /// What a run that started now would read.
    std::string onDisk(key::Text key)
    {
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
    EXPECT_EQ(app.property("chooseBoat", "currentIndex"), "-1");

    // A digit mended in the middle of a number stays where it was typed.
    app.tap("phoneAmis_txt");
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
    app.pick("chooseBoat", "Va'a");
    app.pressBack();

    EXPECT_EQ(app.screen(), ScreenId::Home);
    EXPECT_EQ(app.settings().text(key::user_name), "Wéma");
    EXPECT_EQ(onDisk(key::boat), "Va'a");
}

TEST_F(Profile, ThatCannotBeStoredSaysSoAndStaysOnTheForm)
{
    app.launchToHome();
    app.goTo(ScreenId::Profile);
    ASSERT_TRUE(app.storage().remove("stores") && app.storage().write("stores", "in the way"));
    app.type("nom_txt", "Wéma");
    app.type("phoneTxt", "771234");
    app.tap("exitInfos");
    EXPECT_EQ(app.screen(), ScreenId::Profile);
    EXPECT_THAT(app.text("saveWarning"), testing::HasSubstr("n’ont pas pu être enregistrées"));
    app.picture("profile-not-saved");

    ASSERT_TRUE(app.storage().remove("stores"));
    app.tap("exitInfos");
    EXPECT_EQ(app.screen(), ScreenId::Home);
    EXPECT_EQ(onDisk(key::user_name), "Wéma");
    EXPECT_EQ(onDisk(key::phoneNumber_user), "77.12.34");
}

} // namespace
} // namespace nautelo::test
