/*
 * Cloud saves are tested against an ordinary folder that stands for the synchronised storage, so a
 * test can damage, add or rename slot files by hand. The fixture turns each asynchronous call into
 * a plain one: open, read and commit start the request, and outcome steps the driver and hands
 * back the status. They share slot and content, so open must come before read or commit. Most
 * tests start with connect, which creates the folder and signs in.
 */
#include <charconv>

#include <gtest/gtest.h>

#include "platform/services/Cloud.h"
#include "support/Driver.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace support;
using enum CloudStatus;

/// Content that begins with a number has come that far; any other does not load.
std::optional<int64_t> progressOf(const Bytes& content) {
    int64_t progress = 0;
    const std::string_view text = textOf(content);
    // Only the leading digits count, so "900x" gives 900, while empty text or a number too large
    // for 64 bits gives nothing.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), progress);
    return error == std::errc() ? std::optional(progress) : std::nullopt;
}

class CloudFolder : public testing::Test {
protected:
    bool signIn() {
        cloud().signIn({});
        driver.step();
        return cloud().isSignedIn();
    }

    CloudStatus open(const std::string& name = "save") {
        cloud().open(name, &progressOf, {forever, [this](CloudStatus result, const CloudSlot& opened) {
                                             status = result;
                                             slot = opened;
                                         }});
        return outcome();
    }

    CloudStatus read() {
        cloud().read(slot, {forever, [this](CloudStatus result, const Bytes& bytes) {
                                status = result;
                                content = textOf(bytes);
                            }});
        return outcome();
    }

    CloudStatus commit(std::string_view text, double playedSeconds = 1) {
        cloud().commit(slot, {playedSeconds, "Saved"}, Bytes(text.begin(), text.end()),
                       {forever, [this](CloudStatus result, const CloudSlot&) { status = result; }});
        return outcome();
    }

    CloudStatus outcome() {
        // A status already set here means that the callback ran before the call returned. One step
        // must then deliver it, or value() throws.
        EXPECT_FALSE(status) << "The result came inside the call";
        driver.step();
        return std::exchange(status, std::nullopt).value();
    }

    void connect() {
        fs::create_directory(folder);
        // A failed ASSERT leaves only connect, not the test that called it.
        ASSERT_TRUE(signIn());
        ASSERT_EQ(open(), Success);
    }

    const Path folder = testDataFolder() / "synced";
    Driver driver{{.scene = kEmptyScene, .settings = R"({"cloud": {"folder": "synced"}})"}};
    std::optional<CloudStatus> status;
    CloudSlot slot;
    // A starting value that no slot holds, so that reading an empty slot can be told from not
    // reading at all.
    std::string content = "unread";
};

TEST_F(CloudFolder, NobodySignsInWhileItIsMissingAndAnotherMachinesPlayerIsTakenOver) {
    EXPECT_FALSE(signIn());
    EXPECT_EQ(open(), AuthenticationError);
    // The failed attempts must not create the folder themselves.
    EXPECT_FALSE(fs::exists(folder));

    writeFile(folder / "player-id", "abc123\n");
    EXPECT_TRUE(signIn());
    // The line break after the id in the file is not part of it.
    EXPECT_EQ(cloud().playerId(), "abc123");
    EXPECT_EQ(open("../save"), BadInputError);
}

TEST_F(CloudFolder, ANewSlotIsEmptyAndACommitClosesIt) {
    connect();
    EXPECT_EQ(read(), Success);
    EXPECT_EQ(content, "");
    EXPECT_EQ(commit("first"), Success);
    EXPECT_FALSE(slot.isOpen());
    EXPECT_EQ(commit("second"), BadInputError);

    open();
    EXPECT_EQ(read(), Success);
    EXPECT_EQ(content, "first");
}

TEST_F(CloudFolder, ADamagedSlotIsRefused) {
    connect();
    commit("progress");
    const std::string whole = readFile(folder / "save.slot");
    // The last byte lost, the first one changed, and nothing left. An empty file counts as damage,
    // whereas a missing one opens as a new slot.
    for (const std::string& damaged : {whole.substr(0, whole.size() - 1), "x" + whole.substr(1), std::string()}) {
        writeFile(folder / "save.slot", damaged);
        open();
        EXPECT_EQ(read(), InternalError);
    }
}

TEST_F(CloudFolder, OfConflictingCopiesThatLoadTheFurthestWinsOnce) {
    connect();
    // Progress and played time disagree on purpose: "far" has the highest number but the shortest
    // time, and "junk" has the longest time but no number.
    const std::tuple<const char*, const char*, double> copies[] = {
        {"far", "900", 5}, {"near", "5", 900}, {"junk", "junk", 1e9}, {"own", "60", 60}};
    for (const auto& [name, text, playedSeconds] : copies) {
        commit(text, playedSeconds);
        fs::copy_file(folder / "save.slot", testFolder() / name);
        // A commit closes the slot, so it is opened again for the next round. After the loop
        // save.slot holds "60".
        open();
    }
    fs::rename(testFolder() / "near", folder / "save (conflict 1).slot");
    fs::rename(testFolder() / "junk", folder / "save (conflict 2).slot");
    fs::rename(testFolder() / "far", folder / "save (conflict 3).slot");
    open();
    read();
    EXPECT_EQ(content, "900");
    // The copy that does not load is left in place instead of being deleted.
    EXPECT_TRUE(fs::exists(folder / "save (conflict 2).slot"));

    // Lower than the 900 that won before. It must stay, which shows that the settled copies are
    // not weighed again.
    commit("1", 1);
    open();
    read();
    EXPECT_EQ(content, "1");
}

}  // namespace
}  // namespace platform
