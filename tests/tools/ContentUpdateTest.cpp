/*
 * Runs content updates against a local HTTP server and checks which text the asset system then
 * serves. The fixture packs an edition with the news text "old" into the installed folder and one
 * with "new" into the folder that the server publishes, and points the asset system and the
 * settings at them. Tests damage or replace files on either side, go through update() and read the
 * result back with news(). Mounting again stands for a later run of the program.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Bundles.h"
#include "platform/assets/Assets.h"
#include "platform/assets/BundleProvider.h"
#include "platform/assets/ContentUpdate.h"
#include "platform/assets/Edition.h"
#include "platform/host/Frame.h"
#include "platform/services/Digest.h"
#include "platform/services/Http.h"
#include "platform/services/Settings.h"
#include "support/HttpServer.h"
#include "support/TestFolder.h"

namespace {

using namespace platform;

constexpr int kMaxFrames = 100;

// Only the news text differs between calls, so rest.bundle keeps its content and an update has one
// bundle to fetch. The label takes in files from both bundles.
void packInto(const Path& folder, const std::string& news) {
    pack::Content content;
    content.addSource("bundles.xml", R"(<bundles><bundle name="news" offset="235" match="news.*"/>
        <bundle name="rest" match="*"/><label name="texts" match="*.txt"/></bundles>)",
                      "");
    content.addSource("news.txt", news, "");
    content.addSource("rules.txt", "rules", "");
    content.addSource("tree.xml", "<a b='c'>d</a>", "");
    pack::writeBundles(content, folder);
}

void await(const Request& request) {
    for (int frame = 0; frame < kMaxFrames && !request.isDone(); ++frame) {
        // The long wait for transfers happens here, so that the frame limit is not used up while a
        // download is under way.
        HttpRequest::waitForAll(std::chrono::seconds(20));
        HttpRequest::completeFinished();
        runFrame(1.0f / 60, nullptr);
    }
    ASSERT_TRUE(request.isDone());
}

// Keeps the size and changes one bit, so only a check of the content can notice. The file must not
// be empty.
void flipLastByte(const Path& file) {
    Bytes bytes = Files::read(file, support::kAnySize).value();
    bytes.back() ^= 1;
    ASSERT_TRUE(Files::write(file, bytes));
}

class PackedContent : public testing::Test {
protected:
    PackedContent() {
        packInto(installed, "old");
        packInto(published, "new");
        Files::setDataFolder(root / "data");
        assets().setFolder(installed);
        server.serveFolder(published);
        useServer(server.url());
    }

    static void useServer(const std::string& url) { settings().parse(R"({"content": {"url": ")" + url + "\"}}"); }
    static std::string news() { return assets().load("news.txt")->asset.as<Document>()->text(); }

    /// Whether an update was found and installed.
    static bool update() {
        const auto check = checkForCatalogUpdates();
        await(*check);
        // False does not tell apart an empty list of changes from a download that failed.
        if (check->changedCatalogs.empty()) return false;
        const auto download = updateCatalogs(check->changedCatalogs);
        await(*download);
        return download->succeeded();
    }

    const Path root = support::testFolder();
    const Path installed = root / "installed";
    const Path published = root / "published";
    support::HttpServer server;
};

TEST_F(PackedContent, LabelsSpanBundlesAndTreesReadAsText) {
    const auto texts = assets().loadLabel("texts");
    await(*texts);
    ASSERT_EQ(texts->labelled.size(), 2u);
    EXPECT_EQ(texts->labelled[1]->address(), "rules.txt");
    EXPECT_EQ(assets().get<Document>("tree.xml")->text(), "<a b=\"c\">d</a>");
}

TEST_F(PackedContent, AMissingOrDamagedFileIsNamedAtMounting) {
    const auto expectRefusal = [](const std::string& message) {
        EXPECT_THAT([] { assets().mount(); }, testing::ThrowsMessage<std::exception>(testing::EndsWith(message)));
    };
    // Each file is damaged at full length, then cut to 10 bytes, then removed. The folder is
    // packed anew afterwards, so that the next file is tried alone.
    for (const std::string name : {"catalog.bin", "news.bundle", "rest.bundle"}) {
        flipLastByte(installed / name);
        expectRefusal(name + " is damaged");
        std::filesystem::resize_file(installed / name, 10);
        expectRefusal(name + " is damaged");
        Files::remove(installed / name);
        expectRefusal(name + " is missing");
        packInto(installed, "old");
    }
    // This bundle is whole but belongs to the other edition, so it must fail against the installed
    // catalog.
    std::filesystem::copy(published / "news.bundle", installed, std::filesystem::copy_options::overwrite_existing);
    expectRefusal("news.bundle is damaged");
}

TEST_F(PackedContent, AnUpdateFetchesOnlyWhatChangedAndServesLaterLoadsAndRuns) {
    EXPECT_EQ(news(), "old");
    EXPECT_TRUE(update());
    EXPECT_EQ(news(), "new");
    for (const auto& request : server.requests()) EXPECT_NE(request.path, "/rest.bundle");
    EXPECT_FALSE(update());

    assets().mount();
    EXPECT_EQ(news(), "new");
}

TEST_F(PackedContent, ACachedUpdateIsDroppedWhenDamagedOrWhenTheInstalledContentChanges) {
    ASSERT_TRUE(update());
    flipLastByte(Edition::cachedBundleFile(assets().edition().catalog.bundles.front()));
    assets().mount();
    EXPECT_EQ(news(), "old");

    ASSERT_TRUE(update());
    // The cached update was made for the earlier installed content, so it must not hide the newer
    // one.
    packInto(installed, "newest");
    assets().mount();
    EXPECT_EQ(news(), "newest");
}

TEST_F(PackedContent, ADeadOrLyingServerChangesNothing) {
    // Writes the matching hash beside the altered catalog, so that the catalog passes as a whole
    // and the entry itself has to be refused.
    const auto publishAltered = [&](const std::function<void(Catalog::Entry&)>& alter) {
        Catalog catalog = Edition::installedIn(published).catalog;
        alter(catalog.bundles.front());
        const Bytes bytes = catalog.encode();
        ASSERT_TRUE(Files::write(published / "catalog.bin", bytes));
        ASSERT_TRUE(Files::writeText(published / "catalog.hash", sha256Hex(textOf(bytes))));
    };
    // Repacking undoes the faults in the files but not a changed url, so the two that call
    // useServer must stay last. The hash of 64 letters has the length of a SHA-256 digest in hex,
    // and "x/../news" is refused though it leads back to news.
    const std::function<void()> faults[] = {
        [&] { flipLastByte(published / "catalog.bin"); },
        [&] { flipLastByte(published / "news.bundle"); },
        [&] { Files::remove(published / "news.bundle"); },
        [&] { publishAltered([](auto& entry) { entry.options.hash = std::string(64, 'a'); }); },
        [&] { publishAltered([](auto& entry) { entry.name = "x/../news"; }); },
        [&] { publishAltered([](auto& entry) { entry.addresses.push_back("promised.txt"); }); },
        [&] { useServer(support::HttpServer::refusingUrl()); },
        [&] { useServer(""); },
    };
    for (const auto& fault : faults) {
        packInto(published, "new");
        fault();
        EXPECT_FALSE(update()) << "fault " << &fault - faults;
        EXPECT_EQ(news(), "old");
        // Mounting again shows that the failed update left nothing behind that a later run would
        // pick up.
        assets().mount();
        EXPECT_EQ(news(), "old");
    }
}

TEST_F(PackedContent, ASingleBundleIsDownloadedOnlyWithTheRightHash) {
    const Catalog::Entry entry = Edition::installedIn(published).catalog.bundles.back();
    BundleLocation location{server.url("/rest.bundle"), entry.options};
    const auto good = downloadBundle(location);
    // Changed after the first download has started, which must still succeed with the right hash.
    location.options->hash = sha256Hex("something else");
    const auto bad = downloadBundle(location);
    await(*good);
    await(*bad);
    EXPECT_TRUE(good->bundle->contains("rules.txt"));
    EXPECT_FALSE(bad->succeeded() || bad->bundle);
}

}  // namespace
