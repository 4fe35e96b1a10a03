/*
 * Tests the storage layer on real temporary folders: private permissions, replacing files by way
 * of a copy and a rename, cleaning up copies that earlier runs left, and JSON stores that survive
 * damage and failed saves. Helper objects inject faults for as long as they live, so the braces
 * around them mark where a fault begins and ends. Some tests use the storage directly, others
 * drive the whole app to see what its user would see. Expected results are mostly read back from
 * the disk, not from memory.
 */
#include "device/DiskFolder.h"
#include "device/JsonStores.h"
#include "support/AppDriver.h"
#include "support/services/MapServer.h"

#include <QFileInfo>

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace nautelo::test {
namespace {

// Only the bits of group and others are checked, so modes 0600 and 0700 both pass and 0640 fails.
// The owner's own rights are not looked at.
bool ownerOnly(const std::string& path)
{
    using std::filesystem::perms;
    const auto granted = std::filesystem::status(path).permissions();
    return (granted & (perms::group_all | perms::others_all)) == perms::none;
}

// The order of the members matters, as `storage` is built from the path of `folder`.
struct StoresTest : testing::Test {
    TemporaryFolder folder;
    DiskFolder storage{QString::fromStdString(folder.path())};
    RecordedOutput debug;
};

TEST_F(StoresTest, ValuesKeepTheirKindFromRunToRunInAPrivateFile)
{
    constexpr Key<std::vector<GeoPoint>> places{"places"};
    // 0.1 + 0.2 is 0.30000000000000004 as a double, so the comparison fails if numbers are stored
    // with fewer than 17 significant digits.
    const std::vector<GeoPoint> points{{-22.276, 166.45}, {0.1 + 0.2, 0}};
    {
        // Nothing here calls save(), so the values must have reached the disk by the time this
        // object is gone. The second object below then has only the file to read them from.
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
    // The folder "maps" does not exist yet and is made by the write. The archive likewise brings
    // folders of its own, and these are checked along with the files.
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

// Builds the name of an unfinished copy: the final path, the marker, the run's token and six
// characters that tell copies apart. `unique` may also be a pattern, as the sync test uses it.
std::string copyOf(const std::string& path, const std::string& token,
                   const std::string& unique = "Ab3dEf")
{
    return path + unfinishedCopyMarker + token + unique;
}

/// Of the shape of this run's token, and not this run's.
std::string anotherRunsToken()
{
    std::string token = runToken();
    // Changing one character keeps the length and form of the token and is certain to make it
    // differ from this run's.
    token.back() = token.back() == '0' ? '1' : '0';
    return token;
}

TEST(Files, ACopyLeftByAnotherRunIsToldByTheEndOfItsNameAndTheWalkStopsWhenCancelled)
{
    const auto other = anotherRunsToken();
    // The flag says whether the clean-up must take the file. A name is left alone if it has this
    // run's token, if anything follows the unique part, or if the token or the unique part is not
    // of the right form. A leading dot in the name does not protect a file.
    const std::pair<std::string, bool> names[] = {
        {copyOf("tidesData.xml", other), true},
        {copyOf(".hidden.json", other, "000000"), true},
        {copyOf("14_013.zip", ""), true}, // made before runs had tokens
        {copyOf("tidesData.xml", runToken()), false},
        {"photo.~nautelo-unfinished~AbCdEf.jpg", false},
        {copyOf("tidesData.xml", other) + ".jpg", false},
        {copyOf("tidesData.xml", "Q7K2M9X4"), false},
        {copyOf("tidesData.xml", other.substr(1)), false},
        {copyOf("tidesData.xml", other, "Ab_dEf"), false},
        {"tidesData.xml.AbCdEf", false}};
    TemporaryFolder folder;
    DiskFolder storage{QString::fromStdString(folder.path())};
    for (const auto& [name, _] : names)
        folder.write("tides/" + name, "half");

    // The cancelled walk goes first, while all files are still there to be removed, so an empty
    // result shows that it stopped.
    EXPECT_THAT(storage.removeUnfinishedCopies(std::atomic<bool>(true)), testing::IsEmpty());
    const auto removed = storage.removeUnfinishedCopies(std::atomic<bool>(false));
    for (const auto& [name, leftOver] : names) {
        // The flag counts as 1 or 0: a leftover must be reported exactly once, other files not at
        // all. In the next check, existence must be the opposite of the flag.
        EXPECT_EQ(std::ranges::count(removed, "tides/" + name), leftOver) << name;
        EXPECT_NE(storage.exists("tides/" + name), leftOver) << name;
    }
}

TEST(Files, AtStartUpOnlyOtherRunsCopiesAreRemovedWhateverTheirTimesAndNoLinkIsFollowed)
{
    using namespace std::chrono;
    const auto other = anotherRunsToken();
    const auto now = system_clock::now();
    // Times that a coarse or a set-back clock gives, and one that only a clock set forward gives.
    const auto startSecond = floor<seconds>(now);
    // The clock's epoch, far older than any run. Together with tomorrow's date it shows that the
    // token decides and not the file's age.
    const system_clock::time_point past{};
    const auto future = now + days(1);
    const std::vector<std::pair<std::string, system_clock::time_point>> leftovers{
        {copyOf("horaires3.xml", other), future},
        {copyOf("stores/myAppSavedData45.json", other, "Rf3Kuc"), now},
        {copyOf("tides/NOUMEA_NUMBO/tidesData.xml", other), past},
        {copyOf("upload/14_013.zip", other, "MnBvCx"), startSecond},
        {copyOf("www/copied.txt", ""), future},
        {copyOf("photos/.notes/x", other, "000000"), now - minutes(1)}};
    // The copies of writes that this run has under way.
    const std::vector<std::pair<std::string, system_clock::time_point>> underWay{
        {copyOf("stores/test.json", runToken(), "UnDrWy"), past},
        {copyOf("tides/NOUMEA_NUMBO/tidesData.xml", runToken()), startSecond},
        {copyOf("upload/14_013.zip", runToken()), now - minutes(1)}};
    // The user's own files, whatever their names, and what a tile set holds.
    const std::vector<std::string> others{"horaires3.xml",
                                          "horaires3.xml.backup",
                                          "horaires3.xml.XkqWbe",
                                          "stores/myAppSavedData45.json.backup",
                                          "stores/test.json.damaged",
                                          "tides/NOUMEA_NUMBO/tidesData.xml.AbCdEf",
                                          "photos/photo.~nautelo-unfinished~AbCdEf.jpg",
                                          "notes.txt",
                                          "www/tileData/9/1/2.png",
                                          "www/tileData2/14/3/4.png"};
    // Reached through links, and so not the app's, even when named as its copies are.
    TemporaryFolder elsewhere;
    // The first two would count as leftovers if the walk went through the link to their folder.
    const std::vector<std::string> linked{copyOf("tidesData.xml", other),
                                          copyOf("forecast.xml", ""), "tidesData.xml.AbCdEf"};
    AppDriver app;
    // Dated by hand, since the app's storage, once reached, starts the clean-up.
    const auto write = [&](const std::string& path, system_clock::time_point time) {
        app.dataFolder.write(path, "half");
        // The time is set after the content, since writing the file would set it to the present.
        std::filesystem::last_write_time(app.dataFolder.path() + '/' + path,
                                         file_clock::from_sys(time));
    };
    for (const auto& [path, time] : leftovers)
        write(path, time);
    for (const auto& [path, time] : underWay)
        write(path, time);
    for (const auto& path : others)
        app.dataFolder.write(path, "{}");
    for (const auto& path : linked)
        elsewhere.write(path, "{}");
    std::filesystem::create_directories(app.dataFolder.path() + "/tides");
    std::filesystem::create_directory_symlink(elsewhere.path(), app.dataFolder.path() + "/tides/X");
    // Here the link itself is named like a leftover, and it points to a file named like one. Both
    // must survive.
    std::filesystem::create_symlink(elsewhere.path() + "/" + linked[0],
                                    app.dataFolder.path() + "/" + copyOf("link", other));
    // Everything above has to be on disk by now, since launching sets off the clean-up.
    app.launch();

    // Off the app's thread, as the walk meets every tile; what it removed is told at its end.
    const auto removed = [&](const std::string& path) {
        return app.debug.has("Removed " + path + ", left by a write cut short");
    };
    // Waiting for one message is enough, because the removals are reported together after the
    // walk. The other paths can then be checked without waiting.
    EXPECT_TRUE(eventually([&] { return removed(leftovers.front().first); }));
    for (const auto& [path, _] : leftovers) {
        EXPECT_FALSE(app.storage().exists(path)) << path;
        EXPECT_TRUE(removed(path)) << path;
    }
    for (const auto& [path, _] : underWay)
        EXPECT_TRUE(app.storage().exists(path)) << path;
    for (const auto& path : others) {
        const auto kept = app.storage().read(path);
        EXPECT_TRUE(kept && *kept == "{}") << path;
    }
    for (const auto& path : linked)
        EXPECT_TRUE(std::filesystem::exists(elsewhere.path() + "/" + path)) << path;
    // is_symlink looks at the link itself, so this fails if the link was removed, even with its
    // target still there.
    EXPECT_TRUE(std::filesystem::is_symlink(app.dataFolder.path() + "/" + copyOf("link", other)));
}

TEST_F(StoresTest, AWriteSyncsItsCopyOnceAndAfterTheRenameItsFolder)
{
    const std::string stores = folder.path() + "/stores";
    const std::string file = stores + "/test.json";
    ASSERT_TRUE(storage.write("stores/test.json", "old"));
    // Created after the first write, so that only the calls of the second are recorded.
    const RecordedSyncs syncs;
    ASSERT_TRUE(storage.write("stores/test.json", "new"));

    const auto lines = syncs.lines();
    // The order is what protects the data. The copy's bytes are synced before the rename gives
    // them the final name, so a crash cannot leave that name on a half-written file; the sync of
    // the folder then makes the rename itself last.
    ASSERT_EQ(lines.size(), 3) << testing::PrintToString(lines);
    const auto copy = lines[0].substr(std::string_view("fdatasync ").size());
    EXPECT_THAT(copy, testing::MatchesRegex(copyOf(file, runToken(), "[A-Za-z0-9]{6}")));
    EXPECT_EQ(lines[1], "rename " + copy + ' ' + file);
    EXPECT_EQ(lines[2], "fsync " + stores);
    EXPECT_EQ(*storage.read("stores/test.json"), "new");
    // The store's file is the only entry, so the copy has gone.
    EXPECT_EQ(storage.list("stores").size(), 1);
    EXPECT_TRUE(ownerOnly(file));
}

TEST_F(StoresTest, AWriteWhoseFolderCannotBeSyncedFailsWithItsFileInPlaceAndNoCopyLeft)
{
    ASSERT_TRUE(storage.write("stores/test.json", "old"));
    {
        // Only folder syncs fail, so the copy is synced and renamed before the fault strikes. A
        // failed write therefore does not mean that the old content is still there: the new bytes
        // are in place, but their rename is not known to be durable.
        const FailingSyncs failing(FailingSyncs::Of::Folders);
        const Status written = storage.write("stores/test.json", "new");
        ASSERT_FALSE(written);
        EXPECT_FALSE(written.error().noRoom);
    }
    EXPECT_EQ(*storage.read("stores/test.json"), "new");
    EXPECT_EQ(storage.list("stores").size(), 1);
}

TEST_F(StoresTest, ADamagedFileIsSetAsideAndNeverOverwritten)
{
    // The cases are an object cut short, valid JSON that is not an object, and 100,000 nested
    // arrays, which could exhaust the stack of a parser that recurses without a limit. Files set
    // aside in earlier rounds remain, so the names go on to "-2" and "-3".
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
        // The store goes on working after the damage: it starts empty, and its save makes a new
        // file under the old name.
        EXPECT_TRUE(store.save());
        ASSERT_TRUE(storage.exists(aside));
        EXPECT_EQ(*storage.read(aside), damaged);
    }
}

TEST(Stores, ThatCouldNotBeReadAreLeftAsTheyAreForTheRunAndReadAtTheNextLaunch)
{
    AppDriver app;
    const std::string path = "stores/myAppSavedData45.json";
    app.settings().set(key::user_name, "Wéma");
    app.launchToHome(Language::English);
    app.quit();
    // Taken after the first run has quit, as the state in which the second run must leave the
    // file.
    const auto stored = fileState(app.dataFolder.path() + "/" + path);
    {
        // Only while the store is opened: later in the run the file could be read again.
        const UnreadableFile unreadable(app.dataFolder.path() + "/" + path);
        app.launch();
    }
    EXPECT_TRUE(app.debug.has(path + ": cannot read " + path
                              + "; left as it is, and not written in this run"));
    app.wait(1s);
    app.tap("language/fr_btn");
    app.goTo(ScreenId::Profile);
    app.type("nom_txt", "Autre");
    app.tap("exitInfos");
    // Leaving the form tries to save. As that fails, the profile stays open with a warning instead
    // of closing as if the name were kept.
    EXPECT_EQ(app.screen(), ScreenId::Profile);
    EXPECT_TRUE(app.shows("saveWarning"));
    app.pressBack();
    // The file has been readable again since the launch, yet saving is still refused. Otherwise
    // the store, which never saw the old values, would overwrite them.
    EXPECT_FALSE(app.settings().save());
    app.quit();
    EXPECT_TRUE(app.debug.has("Store not saved: " + path + " is unreadable and stays as it is"));
    EXPECT_TRUE(fileState(app.dataFolder.path() + "/" + path) == stored);
    EXPECT_EQ(app.storage().list("stores").size(), 1) << "nothing set aside";

    app.launch();
    app.wait(1s);
    ASSERT_TRUE(app.until([&] { return app.screen() == ScreenId::Home; }));
    // The labels are in English, the language chosen in the first run; the French picked in the
    // second run was not stored.
    EXPECT_EQ(app.text("txtHaute") + app.text("txtBasse"), "High :Low :");
    app.goTo(ScreenId::Profile);
    EXPECT_EQ(app.text("nom_txt"), "Wéma");
}

TEST_F(StoresTest, AFailedSaveLeavesTheFileWholeAndTellsWhetherRoomWouldMendIt)
{
    const std::string storesFolder = folder.path() + "/stores";
    const struct {
        // shared_ptr<void> lets three unrelated fault types share one signature and still runs the
        // right destructor, which is what ends the fault.
        std::function<std::shared_ptr<void>()> fault;
        bool noRoom;
    } faults[] = {{[] { return std::make_shared<FullDisk>(); }, true},
                  {[] { return std::make_shared<FailingSyncs>(); }, false},
                  {[&] { return std::make_shared<ReadOnlyFolder>(storesFolder); }, false}};
    JsonStores stores(storage, debug);
    Store& store = stores.open("test");
    for (const auto& [fault, noRoom] : faults) {
        store.set(key::user_name, "Léa");
        ASSERT_TRUE(store.save());
        const auto before = *storage.read("stores/test.json");
        {
            // Lives to the end of this block, so the checks after it run on a healthy disk.
            const auto faulty = fault();
            store.set(key::user_name, "Noé");
            const Status saved = store.save();
            ASSERT_FALSE(saved);
            EXPECT_EQ(saved.error().noRoom, noRoom);
            EXPECT_EQ(debug.lines.back(), "Store not saved: cannot write stores/test.json");
            // Past the size that is held back in memory before it is written.
            EXPECT_FALSE(storage.write("stores/test.json", std::string(1 << 20, ' ')));
        }
        EXPECT_EQ(*storage.read("stores/test.json"), before);
        // No value is set again before this save. The change that could not be written is still
        // pending in the store and goes out now.
        EXPECT_TRUE(store.save());
        EXPECT_THAT(*storage.read("stores/test.json"), testing::HasSubstr("Noé"));
    }
}

TEST_F(StoresTest, AWriteThatAFailedSaveRevertsIsAsStoredAndTheOthersGoWithTheNextSave)
{
    JsonStores stores(storage, debug);
    Store& store = stores.open("test");
    store.set(key::user_name, "Léa");
    ASSERT_TRUE(store.save());
    // The pending changes differ in kind: a new key to keep, a changed key and a new key that are
    // both reverted below.
    store.set(key::theCity, "Thio");
    store.set(key::user_name, "Noé");
    store.set(key::user_prenom, "Jo");
    {
        const ReadOnlyFolder readOnly(folder.path() + "/stores");
        ASSERT_FALSE(store.save());
    }
    // Reverting brings back what was last stored, not merely the value before: the name becomes
    // "Léa" again and user_prenom, which was never stored, becomes unset. The city stays pending.
    store.revert(key::user_name);
    store.revert(key::user_prenom);
    EXPECT_EQ(store.get(key::user_name), "Léa");
    EXPECT_FALSE(store.isSet(key::user_prenom));
    EXPECT_EQ(store.get(key::theCity), "Thio");

    ASSERT_TRUE(store.save());
    // A second set of stores reads the file afresh, so the values checked come from the disk and
    // not from the memory of the first.
    JsonStores nextRun(storage, debug);
    const Store& next = nextRun.open("test");
    EXPECT_EQ(next.get(key::theCity), "Thio");
    EXPECT_EQ(next.get(key::user_name), "Léa");
}

TEST(Files, AreReadToTheirEndWhateverSizeTheyGive)
{
    // This file system gives its files no size.
    const DiskFolder system("/proc/self");
    // Files under /proc report a size of 0, so a reader that trusted the size would return
    // nothing. The checks look for the first line and for one near the end.
    const auto read = system.read("status");
    ASSERT_TRUE(read);
    std::string perused;
    // The lambda replaces the text each time it is called, so a file handed over in several pieces
    // would fail the check on its beginning. The bytes are copied because a view does not own
    // them.
    system.peruse("status", [&](std::string_view bytes) { perused = bytes; });
    for (const auto& bytes : {*read, perused}) {
        EXPECT_TRUE(bytes.starts_with("Name:")) << bytes;
        EXPECT_THAT(bytes, testing::HasSubstr("\nnonvoluntary_ctxt_switches:")) << bytes;
    }
}

TEST(Files, WhatIsNoFileFailsAReadOfItsOwnAtOnceAndAWriteTakesItsPlace)
{
    TemporaryFolder folder;
    const DiskFolder storage(QString::fromStdString(folder.path()));
    const auto at = [&](const char* name) { return folder.path() + "/" + name; };
    ASSERT_EQ(::mkfifo(at("fifo").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(at("written fifo").c_str(), 0600), 0);
    // A writer that sends nothing: a read of this FIFO would wait for ever.
    const int writer = ::open(at("written fifo").c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    // Opening the FIFO for reading and writing succeeds at once, whereas a non-blocking open for
    // writing alone fails while there is no reader. The descriptor stays open through the reads,
    // so a reader would never meet an end of file.
    ASSERT_GE(writer, 0);
    std::filesystem::create_symlink("/dev/zero", at("zero"));
    std::filesystem::create_directory(at("folder"));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{.sun_family = AF_UNIX};
    // Leaves the last byte of the zeroed array alone, because std::string::copy adds no
    // terminating null.
    at("socket").copy(address.sun_path, sizeof(address.sun_path) - 1);
    ASSERT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);

    const std::tuple<const char*, const char*, NotAFile> cases[] = {
        {"fifo", "a FIFO", NotAFile::Special},    {"written fifo", "a FIFO", NotAFile::Special},
        {"zero", "a device", NotAFile::Special},  {"socket", "a socket", NotAFile::Special},
        {"folder", "a folder", NotAFile::Folder},
    };
    for (const auto& [name, what, kind] : cases) {
        const auto read = storage.read(name);
        ASSERT_FALSE(read) << name;
        EXPECT_EQ(read.error().message,
                  std::string("cannot read ") + name + ": " + what + " is there, not a file");
        // The kind separates a folder from the special files. `missing` stays false, since
        // something does bear the name.
        EXPECT_EQ(read.error().notAFile, kind) << name;
        EXPECT_FALSE(read.error().missing) << name;
        bool shown = false;
        storage.peruse(name, [&](std::string_view) { shown = true; });
        EXPECT_FALSE(shown) << name;
    }
    ::close(writer);
    ::close(socket);

    // A write replaces the name, and never writes through it, not even when it is empty.
    std::filesystem::create_symlink(at("nowhere"), at("dangling"));
    DiskFolder writable(QString::fromStdString(folder.path()));
    for (const char* name : {"fifo", "zero", "dangling"}) {
        // The empty text comes first, so it is the write that meets the FIFO, device or link.
        // "week" then replaces an ordinary file.
        for (const std::string& bytes : {std::string(), std::string("week")}) {
            ASSERT_TRUE(writable.write(name, bytes)) << name;
            EXPECT_EQ(std::filesystem::symlink_status(at(name)).type(),
                      std::filesystem::file_type::regular)
                << name;
            EXPECT_EQ(*writable.read(name), bytes) << name;
        }
    }
    // Writing through the dangling link would have created its target.
    EXPECT_FALSE(std::filesystem::exists(at("nowhere")));
}

TEST(Files, AReadEndsAtTheLargestFileThatTheAppReads)
{
    TemporaryFolder folder;
    const DiskFolder storage(QString::fromStdString(folder.path()));
    // Sparse, so that it takes no room.
    std::filesystem::resize_file(folder.write("archive.zip", ""), largestFileBytes + 1);
    // The file is one byte over the limit. It is refused as a whole, and peruse below shows none
    // of it, so a caller never takes a cut-off file for a complete one.
    const auto read = storage.read("archive.zip");
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error().message, "cannot read archive.zip: larger than 256 MiB");
    bool shown = false;
    storage.peruse("archive.zip", [&](std::string_view) { shown = true; });
    EXPECT_FALSE(shown);
}

TEST(Files, ARenameNeverTakesANameInUseNorCopies)
{
    TemporaryFolder folder;
    DiskFolder storage(QString::fromStdString(folder.path()));
    const auto at = [&](const std::string& name) { return folder.path() + "/" + name; };
    // What holds the new name, made anew for each case.
    const std::pair<const char*, std::function<void(const std::string&)>> holders[] = {
        {"nothing", [](const std::string&) {}},
        {"a file", [&](const std::string& name) { folder.write(name, "theirs"); }},
        {"a folder", [](const std::string& name) { std::filesystem::create_directory(name); }},
        {"a link",
         [&](const std::string& name) {
             std::filesystem::create_symlink(folder.write("target", "theirs"), name);
         }},
        {"a dangling link",
         [&](const std::string& name) { std::filesystem::create_symlink(at("nowhere"), name); }},
    };
    for (const bool native : {true, false}) {
        // While this object lives, the system's rename that refuses a taken name is unavailable,
        // and storage.rename has to manage without it. In the first pass it is null and changes
        // nothing.
        const auto fallback = native ? nullptr : std::make_unique<NoRenameWithoutReplacing>();
        if (fallback) {
            EXPECT_NE(
                ::renameat2(AT_FDCWD, at("a").c_str(), AT_FDCWD, at("b").c_str(), RENAME_NOREPLACE),
                0);
            EXPECT_EQ(errno, EINVAL) << "the file system knows a rename that refuses a taken name";
        }
        for (const bool isFolder : {false, true}) {
            for (const auto& [heldBy, hold] : holders) {
                const std::string row = std::string(isFolder ? "a folder" : "a file") + " over "
                                        + heldBy + (native ? "" : ", by the fallback");
                // Each combination starts from an empty folder, because the one before leaves its
                // own "old", "new" or "target" behind.
                std::filesystem::remove_all(folder.path());
                std::filesystem::create_directory(folder.path());
                ASSERT_TRUE(storage.write(isFolder ? "old/entry" : "old", "ours")) << row;
                hold(at("new"));
                // symlink_status does not follow links, so a dangling link counts as something
                // that holds the name. exists() would call the name free.
                const auto before = std::filesystem::symlink_status(at("new")).type();

                const Status renamed = storage.rename("old", "new");
                const bool wasFree = before == std::filesystem::file_type::not_found;
                EXPECT_EQ(static_cast<bool>(renamed), wasFree) << row;
                if (wasFree) {
                    EXPECT_EQ(*storage.read(isFolder ? "new/entry" : "new"), "ours") << row;
                    EXPECT_FALSE(std::filesystem::exists(at("old"))) << row;
                    continue;
                }
                // `taken` tells the caller that the name is in use, as distinct from other
                // failures. The old entry and the holder must both be as they were.
                EXPECT_TRUE(renamed.error().taken) << row;
                EXPECT_EQ(renamed.error().message, "cannot rename old: new exists") << row;
                EXPECT_EQ(std::filesystem::symlink_status(at("new")).type(), before) << row;
                EXPECT_EQ(*storage.read(isFolder ? "old/entry" : "old"), "ours") << row;
                EXPECT_FALSE(std::filesystem::exists(at("nowhere"))) << row;
                // Only the case with a working link makes this file. Its text shows that the
                // rename did not write through the link.
                if (std::filesystem::exists(at("target"))) {
                    EXPECT_EQ(*storage.read("target"), "theirs") << row;
                }
            }
        }
    }
}

TEST(Files, AFolderIsMadeWhereNothingIsAndTakenWhereOneIs)
{
    TemporaryFolder folder;
    folder.write("file", "bytes");
    std::filesystem::create_symlink(folder.path() + "/nowhere", folder.path() + "/link");
    // The empty path is the temporary folder itself, which already exists and is accepted. The
    // others fail because a file bears the name, a file stands where a parent is needed, or a
    // dangling link holds the name.
    const std::pair<const char*, bool> cases[] = {{"", true},
                                                  {"new/and/deeper", true},
                                                  {"file", false},
                                                  {"file/below", false},
                                                  {"link", false}};
    for (const auto& [path, made] : cases) {
        const auto fullPath = folder.path() + "/" + path;
        EXPECT_EQ(makePrivateFolder(QString::fromStdString(fullPath)), made) << path;
        // is_directory follows links, so for "link" this also shows that no folder was made at the
        // link's target.
        EXPECT_EQ(std::filesystem::is_directory(fullPath), made) << path;
    }
    // The folder in the middle of the path is checked, since one made on the way must be as
    // private as the last.
    EXPECT_TRUE(ownerOnly(folder.path() + "/new/and"));
}

} // namespace
} // namespace nautelo::test
