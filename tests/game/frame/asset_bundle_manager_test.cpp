/*
 * Checks how packs are downloaded, compared with the manifest's hashes, cached and released,
 * against a small made-up server whose replies each test can spoil. A launch reads the config,
 * then the manifest, then the main packs, whose database tells which pack holds which picture;
 * level packs come on demand. The cache outlives a second launch within a test, which is how
 * restarts are tried. The last test does the same with the game's own packs and a cache on disk.
 */
#include "game/frame/asset_bundle_manager.h"

#include <gmock/gmock.h>

#include "engine/core/json.h"
#include "game/data/level_data.h"
#include "game/frame/asset_bundle_manifest.h"
#include "game/frame/resource_manager.h"
#include "platform/desktop/file_pack_cache.h"
#include "support/fake_services.h"
#include "support/game_driver.h"
#include "support/offline_game.h"
#include "support/temporary_folder.h"
#include "support/test_http.h"
#include "support/test_packs.h"
#include "support/test_storage.h"

namespace keeneye {
namespace {

using platform::Reply;

// main is listed twice and must be loaded once, and the group with hall lacks EnabledInBuild and
// so is left out of the main packs.
constexpr const char* kConfig = R"({"AndroidProductionServerURL": "http://game.test",
    "AndroidProductionBundleURL": "http://packs.test/", "BundlesDownloadingOrder": {
    "BundlesForDownloadMain": [{"EnabledInBuild": true, "Bundles": ["main", "main"]}, {"Bundles": ["hall"]}],
    "BundlesForDownloadBackground": [{"EnabledInBuild": true, "Bundles": ["hall"]}]}})";

// In the raw literal the doubled backslash is JSON's escape for a single one. The picture plain
// has no pack, escape has a name that leaves the folder, and unlisted names a pack that the
// manifest does not have.
constexpr const char* kDatabase =
    R"({"Pictures": [{"Id": "hall", "Path": "Pictures\\note", "Bundle": "hall", "Type": 2},
    {"Id": "plain", "Path": "plain"}, {"Id": "escape", "Bundle": "../escape"}, {"Id": "unlisted", "Bundle": "unlisted"}]})";

struct ContentPacks : testing::Test, OfflineGame {
    ContentPacks() {
        platform.http.Intercept("main_config.json", Reply::With(200, kConfig));
        Publish("main", {{"all.json", kDatabase}});
        Publish("hall", {{"note.txt", "first"}});
    }

    static std::string Url(const std::string& name) { return "http://packs.test/android-1.0.0/" + name; }
    std::size_t Downloads(const std::string& name) { return platform.http.Requests(Url(name)).size(); }
    // Answers a single request; later ones get the lasting reply from Publish again.
    void AnswerOnce(const std::string& name, Reply reply) { platform.http.Intercept(Url(name), std::move(reply), 1); }

    // Publishes the manifest anew with each pack, so that the hash in it always fits the bytes
    // served. A change made to the manifest by hand reaches the server only with the next call.
    void Publish(const std::string& name, const Pack::Files& files) {
        published[name] = ZipPack(name, files);
        manifest["packs"][name] = VersionHash(published[name]);
        platform.http.Intercept(Url(name), Reply::With(200, published[name]));
        platform.http.Intercept(
            Url("android"),
            Reply::With(200, ZipPack("android", {{"assetbundlemanifest.json", json::Write(manifest)}})));
    }

    void Launch() {
        // The built-in list knows nothing but where the full database lies, in the main pack.
        Start({}, R"({"Promos": [{"Id": "main_resource_database", "Path": "all", "Bundle": "main", "Type": 5}]})");
        WaitUntil([] { return Entry::Config() != nullptr; });
        Entry::Bundles().Initialize("");
    }
    void Load() {
        Launch();
        // The entry hall exists only in the database inside the main pack, so finding it proves
        // that the pack was loaded and read.
        WaitUntil([] { return Entry::Resources().GetBaseResource<BaseResourceData>("hall", true) != nullptr; });
    }

    static LevelStaticData Level(const std::vector<std::string>& pictures) {
        // Starts with one empty round, which the loop below fills through index 0.
        LevelStaticData level{.Rounds = {{}}};
        for (const std::string& id : pictures) level.Rounds[0].Pictures.push_back({.ResourceID = id});
        return level;
    }
    void Preload(const std::vector<std::string>& pictures = {"hall"}) {
        bool done = false;
        Entry::Bundles().PreloadLevel(Level(pictures), [&](const auto&) { done = true; });
        WaitUntil([&] { return done; });
    }
    static std::string Note() { return Entry::Resources().GetResource<TextAsset>("hall")->Text; }

    Json manifest;
    std::map<std::string, std::string> published;
    platform::MemoryPackCache& cache = platform.storage->packCache;
};

TEST_F(ContentPacks, StartUpLoadsTheEnabledMainPacksAndTheNextOneOnlyWhatChanged) {
    Publish("retired", {{"a.txt", ""}});
    Load();
    EXPECT_EQ(Entry::Bundles().MainBundles(), std::vector<std::string>{"main"});
    EXPECT_EQ(Entry::Bundles().LoadProgress(), 1);
    // Start-up leaves hall alone although the background list names it; the preload below is what
    // fetches it.
    EXPECT_EQ(Downloads("hall"), 0u);
    Preload();
    cache.Write("retired", "old", "file");

    // Must come before Publish, which sends out the manifest without this pack.
    manifest["packs"].erase("retired");
    Publish("hall", {{"note.txt", "second"}});
    Load();
    EXPECT_TRUE(cache.Versions("hall").empty() && cache.Versions("retired").empty());
    Preload();
    EXPECT_EQ(Note(), "second");
    // Counted over both launches: the second took main from the cache because its hash had not
    // changed.
    EXPECT_EQ(Downloads("main"), 1u);
}

TEST_F(ContentPacks, AnEmptyMainListCountsAsLoaded) {
    platform.http.Intercept("main_config.json", Reply::With(200, R"({"AndroidProductionServerURL": "http://game.test",
                                                "AndroidProductionBundleURL": "http://packs.test/"})"));
    Launch();
    // With no packs to wait for, progress must reach 1 and not stay at nothing out of nothing.
    WaitUntil([] { return Entry::Bundles().LoadProgress() == 1; });
}

TEST_F(ContentPacks, ABadDownloadIsNeitherCachedNorCountedAndIsTriedAgain) {
    Load();
    ExpectError("An error was occured");
    ExpectError("Bundle with name: hall wasn't loaded.");
    const std::string& whole = published["hall"];
    // The 500 carries the right bytes, so its status alone must condemn it. The last reply is a
    // sound archive with other content, which only the hash gives away.
    for (const Reply& bad : {Reply::NoNetwork(), Reply::With(500, whole), Reply::With(200, whole.substr(0, 40)),
                             Reply::With(200, ZipPack("hall", {{"note.txt", "forged"}}))}) {
        platform.http.ClearRequests();
        // Both bad answers are used up within half a second, and the next attempt, inside the
        // following second, gets the good pack.
        platform.http.Intercept(Url("hall"), bad, 2);
        Entry::Bundles().PreloadLevel(Level({"hall"}));
        Advance(0.5s);
        EXPECT_EQ(Downloads("hall"), 2u);
        EXPECT_LT(Entry::Bundles().GetLoadingProgressForBundle("hall"), 1);
        EXPECT_TRUE(cache.Versions("hall").empty());
        Advance(1s);
        // Stops the test here if the pack is missing, since Note would follow a null pointer.
        ASSERT_EQ(Entry::Bundles().GetLoadingProgressForBundle("hall"), 1);
        EXPECT_EQ(Note(), "first");
        // The next reply needs a fresh start: unloading has to give up the pack and its cached
        // copy, or there would be no download to spoil.
        Entry::Bundles().UnloadLevel(Level({"hall"}));
    }
}

TEST_F(ContentPacks, APackIsNotCountedAsLoadedBeforeItHasBeenCheckedNorAfterItFailedTheCheck) {
    Load();
    ExpectError("An error was occured");
    ExpectError("Bundle with name: hall wasn't loaded.");
    Reply forged = Reply::With(200, ZipPack("hall", {{"note.txt", "forged"}}));
    // The reply is kept back until Release, which separates the time before the check from the
    // time after it.
    forged.held = true;
    AnswerOnce("hall", forged);
    Entry::Bundles().PreloadLevel(Level({"hall"}));
    Step(2);
    EXPECT_LT(Entry::Bundles().GetLoadingProgressForBundle("hall"), 1);
    platform.http.Release();
    // The whole pack has now arrived and been refused, and progress must still be short of 1.
    Step();
    EXPECT_LT(Entry::Bundles().GetLoadingProgressForBundle("hall"), 1);
    Advance(1s);
    EXPECT_EQ(Note(), "first");
}

TEST_F(ContentPacks, ADamagedCopyIsFetchedAgainAndAFullDiskIsNoObstacle) {
    Load();
    // Cuts the cached files to 50 bytes, so that they no longer match their versions.
    for (const char* name : {"main", "android"}) cache.packs[name].begin()->second.resize(50);
    // A pack that cannot be stored must still be usable from memory.
    cache.diskFull = true;
    Load();
    EXPECT_EQ(Downloads("main"), 2u);
}

TEST_F(ContentPacks, TheManifestIsFetchedAgainEverySecondUntilItIsOne) {
    ExpectError("An error was occured");
    // A sound archive, but without a manifest in it.
    AnswerOnce("android", Reply::With(200, published["hall"]));
    AnswerOnce("android", Reply::With(404));
    Launch();
    bool loaded = false;
    Entry::Bundles().LoadInitialBundles([&] { loaded = true; });
    Advance(1.9s);
    // The attempts fall at about 0, 1 and 2 seconds, so two are over by 1.9 and the third, which
    // succeeds, by 2.4.
    EXPECT_EQ(Downloads("android"), 2u);
    EXPECT_TRUE(cache.packs.empty());
    Advance(0.5s);
    EXPECT_TRUE(loaded);
}

TEST_F(ContentPacks, TwoLevelsShareOneDownload) {
    Load();
    Entry::Bundles().PreloadLevel(Level({"hall"}));
    // The first preload is still under way, so this one has to join it. Naming hall twice adds no
    // download, and plain needs no pack.
    Preload({"plain", "hall", "hall"});
    EXPECT_EQ(Note(), "first");
    EXPECT_EQ(Downloads("hall"), 1u);
}

TEST_F(ContentPacks, WhatNothingHoldsOfAPackLeavesAtTheTenSecondUnloadAndCanBeReadAgain) {
    Load();
    Preload();
    // A weak pointer does not keep the note alive; a shared one would hold it past the unload.
    const std::weak_ptr note = Entry::Resources().GetResource<TextAsset>("hall");
    ASSERT_FALSE(note.expired());
    Advance(10.1s);
    EXPECT_TRUE(note.expired());
    EXPECT_EQ(Note(), "first");
}

TEST_F(ContentPacks, UnsafeAndUnknownNamesAreNeverFetchedAndHoldUpNoOther) {
    // The manifest does list this pack with a fitting hash, so only its name can rule it out.
    Publish("../escape", {{"a.txt", ""}});
    Load();
    for (const char* name : {"../escape", "unlisted", "nameless"}) ExpectError(name);
    // hall comes last, so the three bad names must neither stop the loop nor keep the callback
    // from being called.
    Preload({"escape", "unlisted", "nameless", "hall"});
    EXPECT_EQ(Downloads("../escape") + Downloads("unlisted"), 0u);
    EXPECT_EQ(Note(), "first");
}

TEST_F(ContentPacks, WithoutANetworkAWarningStaysUpUntilItIsBack) {
    platform.http.Intercept("/api/version/", Reply::Stall());  // Or start-up would show a warning of its own.
    Load();
    platform.device.reachable = false;
    Entry::Bundles().PreloadLevel(Level({"hall"}));
    // Confirming closes the warning, but it has to return while the network is away, and as a
    // single window.
    TapWhenReady("Inform/confirm");
    Advance(1s);
    EXPECT_EQ(FindAll("Inform").size(), 1u);

    platform.device.reachable = true;
    Advance(0.1s);
    EXPECT_FALSE(Shows("Inform"));
    EXPECT_EQ(Note(), "first");
}

TEST(ContentServer, ItsPacksAreKeptOnDiskByVersionAndTheNextStartFetchesOnlyTheManifest) {
    const TemporaryFolder folder;
    platform::FilePackCache cache{folder.path};
    GameDriver game{PlayerAtLevel(2).NotLaunched()};
    const platform::Platform& on = game.platform.platform;
    // Takes over each service of the test platform except the cache, which is now the one on disk.
    const platform::Platform onDisk{on.clock, on.console,     on.window, on.graphics,   on.audio,
                                    on.http,  on.preferences, cache,     on.keptReports};
    const auto fetched = [&] {
        std::vector<std::string> names;
        for (const auto& request : game.platform.http.Requests("/packs/"))
            names.push_back(request.url.substr(request.url.rfind('/') + 1));
        return names;
    };
    game.Launch(onDisk);
    game.FinishLoading();

    const std::vector<std::string> manifestVersions = cache.Versions("android");
    ASSERT_EQ(manifestVersions.size(), 1u);
    const auto manifest =
        Pack::Open(*cache.Read("android", manifestVersions[0]))->Load<AssetBundleManifest>("assetbundlemanifest");
    ASSERT_TRUE(manifest);
    std::vector<std::string> expected = {"android"};
    for (const std::string& name : fetched()) {
        // The manifest does not list itself, so looking it up below would throw.
        if (name == "android") continue;
        expected.push_back(name);
        const std::string& version = manifest->Packs.at(name);
        // Exactly one version may be left on disk, and the bytes read back must hash to the name
        // they are kept under.
        EXPECT_EQ(cache.Versions(name), std::vector{version}) << name;
        EXPECT_EQ(VersionHash(cache.Read(name, version).value()), version) << name;
    }
    EXPECT_THAT(fetched(), testing::IsSupersetOf(Entry::Bundles().MainBundles()));
    // The 1 stands for the manifest; anything beyond it and the main packs is a picture.
    EXPECT_GT(fetched().size(), Entry::Bundles().MainBundles().size() + 1) << "No picture was fetched";

    game.Quit();
    // Forgets the first run's requests, so that the list below belongs to the second start alone.
    game.platform.http.ClearRequests();
    game.Launch(onDisk);
    game.FinishLoading();
    EXPECT_EQ(fetched(), std::vector<std::string>{"android"});
    game.Quit();
}

}  // namespace
}  // namespace keeneye
