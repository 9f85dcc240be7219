#include <gtest/gtest.h>

#include "platform/services/Cloud.h"
#include "support/Driver.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace support;
using enum CloudStatus;

class CloudFolder : public testing::Test {
protected:
    bool signIn() {
        cloud().signIn({});
        driver.step();
        return cloud().isSignedIn();
    }

    CloudStatus open(const std::string& name = "save") {
        cloud().open(name, {forever, [this](CloudStatus result, const CloudSlot& opened) {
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
        EXPECT_FALSE(status) << "The result came inside the call";
        driver.step();
        return std::exchange(status, std::nullopt).value();
    }

    void connect() {
        fs::create_directory(folder);
        ASSERT_TRUE(signIn());
        ASSERT_EQ(open(), Success);
    }

    const Path folder = testDataFolder() / "synced";
    Driver driver{{.scene = kEmptyScene, .settings = R"({"cloud": {"folder": "synced"}})"}};
    std::optional<CloudStatus> status;
    CloudSlot slot;
    std::string content = "unread";
};

TEST_F(CloudFolder, NobodySignsInWhileItIsMissingAndAnotherMachinesPlayerIsTakenOver) {
    EXPECT_FALSE(signIn());
    EXPECT_EQ(open(), AuthenticationError);
    EXPECT_FALSE(fs::exists(folder));

    writeFile(folder / "player-id", "abc123\n");
    EXPECT_TRUE(signIn());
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
    for (const std::string& damaged : {whole.substr(0, whole.size() - 1), "x" + whole.substr(1), std::string()}) {
        writeFile(folder / "save.slot", damaged);
        open();
        EXPECT_EQ(read(), InternalError);
    }
}

TEST_F(CloudFolder, TheLongestPlayedOfConflictingCopiesWinsOnce) {
    connect();
    const std::pair<const char*, double> copies[] = {{"long", 900}, {"short", 5}, {"own", 60}};
    for (const auto& [name, playedSeconds] : copies) {
        commit(name, playedSeconds);
        fs::copy_file(folder / "save.slot", testFolder() / name);
        open();
    }
    fs::rename(testFolder() / "long", folder / "save (conflict 1).slot");
    fs::rename(testFolder() / "short", folder / "save (conflict 2).slot");
    open();
    read();
    EXPECT_EQ(content, "long");

    commit("later", 1);
    open();
    read();
    EXPECT_EQ(content, "later");
}

}  // namespace
}  // namespace platform
