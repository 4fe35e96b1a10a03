#include "device/DiskFolder.h"
#include "device/JsonStores.h"
#include "support/AppDriver.h"
#include "support/services/MapServer.h"

#include <filesystem>

namespace nautelo::test {
namespace {

bool ownerOnly(const std::string& path)
{
    using std::filesystem::perms;
    const auto granted = std::filesystem::status(path).permissions();
    return (granted & (perms::group_all | perms::others_all)) == perms::none;
}

struct StoresTest : testing::Test {
    TemporaryFolder folder;
    DiskFolder storage{QString::fromStdString(folder.path())};
    RecordedOutput debug;
};

TEST_F(StoresTest, ValuesKeepTheirKindFromRunToRunInAPrivateFile)
{
    constexpr Key<std::vector<GeoPoint>> places{"places"};
    const std::vector<GeoPoint> points{{-22.276, 166.45}, {0.1 + 0.2, 0}};
    {
        JsonStores stores(storage, debug);
        stores.open("test").set(key::French, false);
        stores.open("test").set(key::numberAppOpen, 3);
        stores.open("test").set(key::user_name, "Noé \"N\"");
        stores.open("test").set(places, points);
    }
    JsonStores stores(storage, debug);
    const Store& store = stores.open("test");
    EXPECT_EQ(store.get(key::French), false);
    EXPECT_EQ(store.get(key::English), std::nullopt);
    EXPECT_EQ(store.get(key::numberAppOpen), 3);
    EXPECT_EQ(store.get(key::user_name), "Noé \"N\"");
    EXPECT_EQ(store.get(places), points);

    for (const char* path : {"/stores", "/stores/test.json"})
        EXPECT_TRUE(ownerOnly(folder.path() + path)) << path;
}

TEST(Files, WhatTheAppWritesOrUnpacksIsForItsOwnerOnly)
{
    AppDriver app;
    ASSERT_TRUE(app.storage().write("maps/set.zip", zipArchive({{"9/001/0.png", "tile"}})));
    ASSERT_TRUE(app.storage().write("empty", ""));
    std::optional<Status> unzipped;
    const auto job = app.platform().backgroundFiles.unzip(
        "maps/set.zip", "tiles", {}, [&](const Status& status) { unzipped = status; });
    ASSERT_TRUE(app.until([&] { return unzipped.has_value(); }));
    ASSERT_TRUE(*unzipped);

    for (const char* path :
         {"/maps", "/maps/set.zip", "/empty", "/tiles/9/001", "/tiles/9/001/0.png"})
        EXPECT_TRUE(ownerOnly(app.dataFolder.path() + path)) << path;
}

TEST_F(StoresTest, ADamagedFileIsSetAsideAndNeverOverwritten)
{
    const std::pair<std::string, const char*> cases[] = {
        {R"({"user_name": "No)", "stores/test.json.damaged"},
        {"[1, 2]", "stores/test.json.damaged-2"},
        {"{\"a\":" + std::string(100000, '['), "stores/test.json.damaged-3"}};
    for (const auto& [damaged, aside] : cases) {
        folder.write("stores/test.json", damaged);
        JsonStores stores(storage, debug);
        Store& store = stores.open("test");
        EXPECT_FALSE(store.isSet(key::user_name));
        store.set(key::user_name, "Léa");
        EXPECT_TRUE(store.save());
        ASSERT_TRUE(storage.exists(aside));
        EXPECT_EQ(*storage.read(aside), damaged);
    }
}

TEST_F(StoresTest, ASaveThatTheDiskRefusesFailsAndLeavesTheFileWhole)
{
    const std::function<std::shared_ptr<void>()> faults[] = {
        [] { return std::make_shared<FullDisk>(); },
        [] { return std::make_shared<FailingSyncs>(); }};
    JsonStores stores(storage, debug);
    Store& store = stores.open("test");
    for (const auto& fault : faults) {
        store.set(key::user_name, "Léa");
        ASSERT_TRUE(store.save());
        const auto before = *storage.read("stores/test.json");
        {
            const auto faulty = fault();
            store.set(key::user_name, "Noé");
            EXPECT_FALSE(store.save());
            EXPECT_EQ(debug.lines.back(), "Store not saved: cannot write stores/test.json");
            // Past the size that is held back in memory before it is written.
            EXPECT_FALSE(storage.write("stores/test.json", std::string(1 << 20, ' ')));
        }
        EXPECT_EQ(*storage.read("stores/test.json"), before);
        EXPECT_TRUE(store.save());
        EXPECT_THAT(*storage.read("stores/test.json"), testing::HasSubstr("Noé"));
    }
}

} // namespace
} // namespace nautelo::test
