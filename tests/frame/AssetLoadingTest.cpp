/*
 * Covers loading through the address-based asset layer, from single objects, scenes and bundles to
 * UI packages with dependencies and content updates from a server. The first fixture keeps one
 * driver running on an empty scene and steps it until no load is in flight. The second publishes
 * an altered catalog on a local server, starts a game against it and looks at which content is
 * used and which files stay on disk. Load counts are compared throughout, since whatever is loaded
 * has to be given back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/config/GlobalConfigManager.h"
#include "data/config/ShopCfg.h"
#include "frame/assets/AddressableMgr.h"
#include "frame/assets/AddressableUpdate.h"
#include "frame/assets/AssetBundleOffsetProvider.h"
#include "frame/assets/SyncAddressables.h"
#include "frame/assets/SyncBundleProvider.h"
#include "frame/assets/UIManager.h"
#include "platform/assets/Assets.h"
#include "platform/assets/Bundle.h"
#include "platform/assets/Edition.h"
#include "platform/scene/Scene.h"
#include "platform/services/Digest.h"
#include "platform/ui/Package.h"
#include "support/Driver.h"
#include "support/Failures.h"
#include "support/HttpServer.h"
#include "support/Process.h"
#include "support/game/Objects.h"

namespace GameWorld {
namespace {

using support::Driver;
using testing::ElementsAre;

constexpr const char* kSpark = "Effect/Test/Spark.prefab";
constexpr const char* kTable = "GameCfg/ShopCfg.json";

class AssetLoading : public testing::Test {
protected:
    // Loads are made only after the asset layer reports that it is ready, so each test body can
    // start with one.
    AssetLoading() { driver.stepUntil(&SyncAddressables::Ready); }

    Value load(const std::string& address) {
        // A failed load answers with an empty value, so this text marks the other case, in which
        // the callback never ran.
        Value loaded = "no answer";
        AssetProxy::Load(address, {}, {forever, [&](const Value& object, const Value&) { loaded = object; }});
        settle();
        return loaded;
    }

    void settle() {
        EXPECT_TRUE(driver.stepUntil([] { return AddressableMgr::tasksInFlight() == 0; }));
    }

    Ref<BundleRequest> ask(BundleProvider& provider, BundleLocation location) {
        const auto request = makeRef<BundleRequest>(std::move(location));
        provider.Provide(request);
        // A request is also done when it has failed, so callers still have to check succeeded().
        EXPECT_TRUE(driver.stepUntil([&] { return request->isDone(); }));
        return request;
    }

    Driver driver{{.scene = support::kEmptyScene}};
};

TEST_F(AssetLoading, TemplatesComeAliveAndEverythingGoesBack) {
    const Handle<Node> spark = load(kSpark).handle<Node>();
    const Ref<Document> table = load(kTable).ref<Document>();
    const Handle<Node> handmade = Node::create("Handmade");
    ASSERT_TRUE(spark && table);
    EXPECT_EQ(assets().loadCount(kTable), 1);

    // Destroy takes a loaded node, a loaded document, a node that never came from an asset and an
    // empty value, and has to cope with each.
    for (const Value& object : {Value(spark), Value(table), Value(handmade), Value()}) AssetProxy::Destroy(object);
    driver.step();
    EXPECT_FALSE(spark || handmade);
    // Both counts return to 0, so destroying the objects also released the assets behind them.
    EXPECT_EQ(assets().loadCount(kSpark) + assets().loadCount(kTable), 0);

    const support::ExpectFailure missing("Nothing");
    EXPECT_TRUE(load("Nothing.prefab").isNone());
    EXPECT_TRUE(load("Nothing.json").isNone());
}

TEST_F(AssetLoading, TheEleventhLoadWaitsAndLaterOnesQueueBehindIt) {
    std::vector<int> order;
    // Declared before it is assigned, because the lambda refers to note itself when it starts load
    // 12.
    LoadCallback note;
    note = {forever, [&](const Value&, const Value& number) {
                order.push_back(number.toInt());
                // Load 12 is asked for while the first one is being answered and 11 may still be
                // waiting. It must not take the freed slot ahead of 11.
                if (number.toInt() == 1) AssetProxy::Load(kSpark, 12, note);
            }};
    for (int number = 1; number <= 11; ++number) AssetProxy::Load(kSpark, number, note);
    // Ten loads run at once, so of the eleven requested one has to wait.
    EXPECT_EQ(AddressableMgr::tasksInFlight(), 10);
    EXPECT_EQ(AddressableMgr::tasksWaiting(), 1);
    settle();
    EXPECT_THAT(order, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12));
}

TEST_F(AssetLoading, ADeadOrThrowingCallerLeavesNothingBehind) {
    Node& caller = Node::create("Caller");
    AssetProxy::Load(kSpark, {}, {caller, [] {}});
    // The caller dies while its load is under way. Nobody is left to take the object, so the load
    // count has to fall back to 0 without help.
    caller.destroyNow();
    const support::ExpectFailure thrown("Oops");
    AssetProxy::Load(kTable, {}, {forever, [] { fail("Oops"); }});
    settle();
    EXPECT_EQ(assets().loadCount(kSpark), 0);
}

TEST_F(AssetLoading, ScenesReportSuccessAndFailure) {
    std::vector<std::string> heard;
    const DataCallback done{forever, [&](const Value& data) { heard.push_back(data.as<std::string>()); }};
    const DataCallback failed{forever, [&](const Value& data) { heard.push_back("no " + data.as<std::string>()); }};
    const support::ExpectFailure missing("Nowhere");
    AssetProxy::LoadScene("Shed", "load", done, failed);
    AssetProxy::LoadScene("Nowhere", "load", done, failed);
    settle();
    EXPECT_TRUE(scenes().find("Shed"));
    AssetProxy::UnloadScene("Nowhere", "unload", done, failed);
    AssetProxy::UnloadScene("Shed", "unload", done, failed);
    driver.step();
    EXPECT_FALSE(scenes().find("Shed"));
    // Each callback gets back the data passed with its request. The failure of the unknown scene
    // is heard before the real unload, in the order of the calls.
    EXPECT_THAT(heard, ElementsAre("load", "no load", "no unload", "unload"));
}

TEST_F(AssetLoading, TheShaderLabelLoadsEveryShaderButHandsNoneOver) {
    const support::LogRecord log;
    Value answer = "no answer";
    // The address is empty and only the label selects what is loaded.
    AddressableMgr::loadAsset("", "shader", AddressableMgr::kAssetMode, {},
                              {forever, [&](const Value& object, const Value&) { answer = object; }});
    settle();
    EXPECT_TRUE(answer.isNone());
    EXPECT_EQ(log.count("curShader === Unlit/ScreenFade"), 1);
    // Without a shader name the text matches every such log line, so there must be exactly one for
    // each labelled address.
    EXPECT_EQ(log.count("curShader === "), countOf(assets().addressesLabelled("shader")));
}

TEST_F(AssetLoading, TheCatalogWatchRunsOutOverAllChecksTogether) {
    const support::LogRecord log;
    clocks().setTimeScale(120);  // Two seconds in each frame.
    AddressableUpdate& update = Node::create("Update").addComponent<AddressableUpdate>();
    // Five frames are about ten game seconds, yet nothing times out, because the watch runs only
    // after StartCheckUpdate.
    driver.step(5);
    EXPECT_EQ(log.count("Connect Timed Out"), 0);

    update.StartCheckUpdate();
    driver.step(5);
    // The limit is reported once for all the checks together, and not again in the frames after
    // it.
    EXPECT_EQ(log.count("Connect Timed Out"), 1);
    EXPECT_EQ(log.count("检测时长"), 1);
}

TEST_F(AssetLoading, OnlyOpenOrSynchronousBundlesAnswerWithinTheCall) {
    EXPECT_TRUE(AssetProxy::LoadConfig(kTable));
    // The same call finds nothing at first and succeeds two frames later, so callers must be ready
    // for an empty answer. The table above is there at once.
    EXPECT_FALSE(SyncAddressables::LoadAsset(kSpark));
    driver.step(2);
    EXPECT_TRUE(SyncAddressables::LoadAsset(kSpark));
}

TEST_F(AssetLoading, OnlyTheOffsetProviderSkipsThePrefix) {
    const std::string file = assets().folder() / "effects.bundle";
    AssetBundleOffsetProvider offset;
    SyncBundleProvider sync;
    EXPECT_TRUE(ask(offset, {.id = file})->succeeded());
    // This provider reads from the first byte, meets the prefix and fails on the very file that
    // the other one has just opened.
    EXPECT_FALSE(ask(sync, {.id = file})->succeeded());
    EXPECT_EQ(ask(offset, {.id = "gone"})->error(), "Invalid path in AssetBundleProvider: 'gone'.");

    // Initialising with another type changes how the provider reads, so the file it opened before
    // is now refused.
    ASSERT_TRUE(offset.Initialize("offset", R"({"type": "Unscrambler"})"));
    EXPECT_FALSE(ask(offset, {.id = file})->succeeded());
}

TEST_F(AssetLoading, ADownloadedBundleServesOneMoreRequest) {
    support::HttpServer server;
    server.serveFolder(assets().folder());
    const Catalog::Entry& tables =
        *std::ranges::find(assets().edition().catalog.bundles, "tables", &Catalog::Entry::name);
    SyncBundleProvider sync;
    // The total number of downloads after each request: the first fetches the bundle, the second
    // is served by what was kept, and the third has to fetch again.
    for (const size_t downloads : {1, 1, 2}) {
        EXPECT_TRUE(ask(sync, {server.url("/" + tables.fileName()), tables.options})->succeeded());
        EXPECT_EQ(server.requests().size(), downloads);
    }
    EXPECT_FALSE(ask(sync, {server.url("/gone.bundle"), tables.options})->succeeded());
}

TEST_F(AssetLoading, APackageCallsBackInOrderOnceAllThatItNeedsIsThere) {
    std::vector<int> order;
    const DataCallback note{forever, [&](const Value& number) {
                                // Checked in every callback, including the one for the absent
                                // package: no caller may hear back before the deepest dependency
                                // is present.
                                EXPECT_TRUE(ui::findPackage("UIAudios"));
                                order.push_back(number.toInt());
                            }};
    UIManager::LoadUI("TestOuter", note, 1);
    UIManager::LoadUI("TestOuter", note, 2);
    // This one finds its dependency added, but not yet what that depends on.
    ASSERT_TRUE(driver.stepUntil([] { return ui::findPackage("TestMiddle") != nullptr; }));
    UIManager::LoadUI("TestOther", note, 3);
    settle();
    // The package is already loaded, so the callback runs inside this call; nothing settles before
    // the order is checked.
    UIManager::LoadUI("TestOuter", note, 4);
    EXPECT_THAT(order, ElementsAre(1, 2, 3, 4));
    // Three requests named this package, but they share a single load.
    EXPECT_EQ(assets().loadCount(ui::packageAddress("TestOuter")), 1);

    const support::ExpectFailure missing("Absent");
    UIManager::LoadUI("Absent", note, 5);
    settle();
    // A missing package still calls back, so a caller that waits for it is not left hanging.
    EXPECT_EQ(order.back(), 5);
}

/// A content server whose catalog has one more bundle than ours; the last bundle that names an address serves it.
class CatalogUpdate : public testing::Test {
protected:
    CatalogUpdate() { publish({{"news.txt", "Ripe!"}}); }

    /// Serves our catalog with one more bundle, of these texts by address, after `alter` has changed our bundles.
    void publish(const std::map<std::string, std::string>& texts, const std::function<void(Catalog&)>& alter = {}) {
        Bundle::Entries entries;
        for (const auto& [address, text] : texts) entries[address] = {.bytes = bytesOf(text)};
        patch = Bundle::encode(entries);
        catalog = Catalog::decode(Files::read(assets().folder() / Catalog::kFileName, support::kAnySize).value());
        // Our bundles are altered before the new one is added, so alter never sees the news
        // bundle.
        if (alter) alter(catalog);
        std::vector<std::string> addresses;
        for (const auto& [address, text] : texts) addresses.push_back(address);
        // Hash, checksum and size are computed from the patch itself, so the bundle passes
        // verification and only its contents can be at fault. It goes last so that its texts win
        // over ours at the same address.
        catalog.bundles.push_back(
            {.name = "news",
             .provider = "SyncBundleProvider",
             .options = {sha256Hex(textOf(patch)), Bundle::fromBytes(patch)->crc(), countOf(patch)},
             .addresses = addresses});
        // Encoded only after the last change, because the published hash has to match these exact
        // bytes.
        const std::string encoded(textOf(catalog.encode()));
        server.answer("/catalog.hash", sha256Hex(encoded));
        server.answer("/catalog.bin", encoded);
        server.answer("/news.bundle", std::string(textOf(patch)));
    }

    /// Starts the real game, and answers whether the news arrives.
    static bool updatesFrom(const std::string& url) {
        Driver driver({.settings = R"({"content": {"url": ")" + url + "\"}}"});
        const bool isUpdated = driver.stepUntil([] { return assets().contains("news.txt"); }, 2);
        // Whatever became of the update, the shop table must still load.
        EXPECT_TRUE(AssetProxy::LoadConfig(kTable));
        return isUpdated;
    }

    /// The files that content updates have left in the data folder.
    static std::vector<std::string> keptFiles() {
        std::vector<std::string> files;
        // If the folder does not exist, the error is swallowed and the loop does not run, which
        // gives an empty list.
        std::error_code ignored;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Edition::cacheFolder(), ignored)) {
            if (entry.is_regular_file()) files.push_back(entry.path().filename());
        }
        return files;
    }

    Bytes patch;
    Catalog catalog;
    support::HttpServer server;
};

TEST_F(CatalogUpdate, ANewerCatalogIsFetchedAndUsed) {
    ASSERT_TRUE(updatesFrom(server.url()));
    EXPECT_EQ(AssetProxy::LoadConfig("news.txt"), "Ripe!");
}

TEST_F(CatalogUpdate, ADeadServerChangesNothing) {
    EXPECT_FALSE(updatesFrom(support::HttpServer::refusingUrl()));
}

TEST_F(CatalogUpdate, ASlowServerHoldsNothingUp) {
    server.hang();
    EXPECT_FALSE(updatesFrom(server.url()));
}

TEST_F(CatalogUpdate, ALyingServerChangesNothing) {
    // The catalog still carries the hash of the real patch, so this body does not match it.
    server.answer("/news.bundle", "Rotten!");
    EXPECT_FALSE(updatesFrom(server.url()));
    // The last request was for the bundle, which shows that the update got past the catalog and
    // was refused for what it downloaded.
    EXPECT_EQ(server.requests().back().path, "/news.bundle");
}

// An update is read whole, as the game reads it, before it is kept: a sealed one with a malformed table, or one that
// drops what the game needs, is refused, and what it downloaded goes with it.
TEST_F(CatalogUpdate, AnUpdateThatTheGameCannotReadIsRefusedAndLeavesNothing) {
    // Takes the shop table out of every one of our bundles, so that no bundle serves an address
    // the game needs.
    const auto dropShop = [](Catalog& ours) {
        for (Catalog::Entry& entry : ours.bundles) std::erase(entry.addresses, kTable);
    };
    // Labels an address that no bundle holds.
    const auto labelNothing = [](Catalog& ours) { ours.labels["shader"].push_back("Nowhere.shader"); };
    // Each case pairs texts for the extra bundle with a change to our own. All of them carry
    // news.txt, because its arrival is how updatesFrom recognises an accepted update.
    const std::pair<std::map<std::string, std::string>, std::function<void(Catalog&)>> lies[] = {
        {{{"news.txt", "Rotten"}, {kTable, R"({"box": {"list": [)"}}, {}},
        {{{"news.txt", "Rotten"}, {kTable, R"({"box": 7})"}}, {}},
        {{{"news.txt", "Rotten"}, {"GameCfg/language0.json", R"({"save_failed": [1]})"}}, {}},
        {{{"news.txt", "Rotten"}, {"GameCfg/ItemCfg.txt", "1001\tnot a number"}}, {}},
        {{{"news.txt", "Rotten"}, {"Effect/Test/Spark.prefab", "<scene/>"}}, {}},
        {{{"news.txt", "Rotten"}}, dropShop},
        {{{"news.txt", "Rotten"}}, labelNothing},
    };
    for (const auto& [texts, alter] : lies) {
        publish(texts, alter);
        // Every case starts the game in a process of its own, so what one start leaves in memory
        // cannot affect the next.
        support::inOwnProcess([&] {
            EXPECT_FALSE(updatesFrom(server.url()));
            EXPECT_TRUE(keptFiles().empty()) << testing::PrintToString(keptFiles());
        });
        EXPECT_EQ(server.requests().back().path, "/news.bundle");
    }
}

// An update that an earlier edition of the game kept, and that this one cannot read, is dropped at the start, and the
// content that came with the game is used; downloads that a stopped update staged go too.
TEST_F(CatalogUpdate, AKeptUpdateThatFailsToLoadIsDroppedAtTheStart) {
    // The folder has to be set before the files below are written, as the cache and staging paths
    // lie inside it.
    Files::setDataFolder(support::testDataFolder());
    // The names are checked against the items of the content that came with the game.
    publish({{"news.txt", "Rotten"},
             {"GameCfg/ItemNameCfg0.txt", "101\tPea shooter\tIt shoots."},
             {kTable, R"({"box": {"list": [)"}});
    const Path installedCatalog = assets().folder() / Catalog::kFileName;
    const std::string installedId = sha256Hex(textOf(Files::read(installedCatalog, support::kAnySize).value()));
    // The kept catalog is filed under the hash of the installed catalog, not its own, which ties
    // the update to the content it was made for.
    ASSERT_TRUE(Files::write(Edition::cacheFolder() / (installedId + ".catalog"), catalog.encode()));
    ASSERT_TRUE(Files::write(Edition::bundleFileIn(Edition::cacheFolder(), catalog.bundles.back()), patch));
    // A leftover in the staging folder stands for a download that was cut short.
    ASSERT_TRUE(Files::write(Edition::stagingFolder() / "left.bundle", patch));

    const support::LogRecord log;
    // The game starts only now, with all three files in place, because kept updates are examined
    // at the start. The log record is already listening by then.
    Driver driver;
    EXPECT_FALSE(assets().contains("news.txt"));
    EXPECT_EQ(log.count("Dropping the cached content update"), 1);
    EXPECT_TRUE(keptFiles().empty()) << testing::PrintToString(keptFiles());
    // The kept update held a cut-off shop table, so a readable one must come from the installed
    // content.
    EXPECT_TRUE(GlobalConfigManager::ShopCfg());
}

}  // namespace
}  // namespace GameWorld
