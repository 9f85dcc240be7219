/*
 * Exercises the mailbox with mails the game adds itself and mails fetched from a local HTTP server
 * with prepared answers. Opening it takes two stages: the list request fills `mailkeys`, then one
 * content request per key adds to `mails`, from which awards are claimed and entries deleted.
 * Whether a mail is new or read is kept in the player's `_mailState`, apart from the mails
 * themselves, and so outlives them. The tests centre on paying each award exactly once, across
 * restarts, repeated requests, bad answers and a full bag.
 */
#include <gmock/gmock.h>

#include "data/GlobalFunction.h"
#include "data/LogCapture.h"
#include "data/player/PlayerManager.h"
#include "meta/MailManager.h"
#include "support/HttpServer.h"
#include "support/Process.h"
#include "support/game/NotificationLog.h"
#include "support/game/ServicesDriver.h"

namespace GameWorld {
namespace {

using namespace support;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int kChestMail = 1;
constexpr int kPresentMail = 2;
constexpr int kLetterMail = 3;
constexpr int kDay = 86400;

constexpr const char* kList = "/mail?func=getlist";
constexpr const char* kFirstContent = "/mail?func=getcontent&args=1";

DriverOptions withMailAt(const std::string& url) {
    return {.settings = R"({"mail": {"url": ")" + url + R"("}})"};
}

// List entries carry no id: their position, counted from 1, becomes the key and the argument of
// the content request. Only the first mail has an award, 70 of item 1, which is gold; its `overt`
// of 2 is a lifetime in days.
void offerTwoMails(HttpServer& server) {
    server.answer(kList, R"({"func": "getlist", "args": [{"ace": 1, "lv": 0}, {"ace": 1}]})");
    server.answer(kFirstContent, R"({"args": {"title": "Gift", "cont": "Enjoy", "overt": 2, "award": [[1, 70]]}})");
    server.answer("/mail?func=getcontent&args=2", R"({"args": {"title": "News"}})");
}

void fetchList(Driver& game) {
    // Static so that the lambda can use it without a capture. The log outlives a single request,
    // so it is cleared first; otherwise an older reply would end the wait at once.
    static std::vector<Value>& replies = NotificationLog::of(NotificationIDs::ID_RequestMialListBack);
    replies.clear();
    MailManager::requestMailList();
    ASSERT_TRUE(game.stepUntil([] { return replies.size() == 1; }));
}

void fetch(Driver& game, int id) {
    MailManager::requestMailInfo(id);
    // Waits only for the request to end. That also happens when the answer is refused or the
    // server is dead, so the caller must check what was listed.
    ASSERT_TRUE(game.stepUntil([] { return MailManager::requestid == MailManager::kNoRequest; }));
}

/// What the mailbox does when it is shown.
void openMailbox(Driver& game) {
    fetchList(game);
    // Loops over a copy because the game runs during each fetch and may change `mailkeys`.
    for (const int key : std::vector(MailManager::mailkeys)) fetch(game, key);
}

std::vector<int> listedKeys() {
    std::vector<int> keys;
    for (const Ref<Mail>& mail : MailManager::mails) keys.push_back(mail->key());
    return keys;
}

TEST(Mailbox, LocalMailsSurviveARestartAndPayOnce) {
    inOwnProcess([] {
        ServicesDriver game;
        MailManager::addMail(kChestMail, AwardRows{{}, {0, ItemId::Gold, 30}}, 1);
        MailManager::addMail(kPresentMail, AwardRows{{ItemId::Gold, 1}}, 0);
        // An unknown id adds nothing and uses up no number: local keys count up from 10001 in the
        // order of adding, so the letter after it becomes 10003.
        MailManager::addMail(999);
        MailManager::addMail(kLetterMail);
        DataManager::saveData(true);
    });
    ServicesDriver game({.clock = {2024, 5, 16, 12, 0, 0}});
    openMailbox(game);
    ASSERT_THAT(listedKeys(), ElementsAre(10003, 10002, 10001));
    const Ref<Mail> chest = MailManager::getMailByGidOrId(10001);
    EXPECT_EQ(chest->title, "You forgot something");
    EXPECT_EQ(chest->overtime, GlobalFunction::nowTime() + 6 * kDay);

    // Reading does not make a mail deletable while its award is unclaimed, so all three remain.
    MailManager::setMailRead(chest);
    MailManager::allDelete();
    EXPECT_THAT(listedKeys(), SizeIs(3));

    const int gold = game.player().Money;
    MailManager::allReceive();
    // The second call must find nothing left to pay.
    MailManager::allReceive();
    EXPECT_EQ(game.player().Money, gold + 30 + 500);
    MailManager::allDelete();
    // The letter came without awards, so claiming leaves it new and the deletion passes over it
    // until it is read.
    EXPECT_THAT(listedKeys(), ElementsAre(10003));
    EXPECT_TRUE(MailManager::hasNewMail());
    MailManager::setMailRead(MailManager::mails[0]);
    EXPECT_FALSE(MailManager::hasNewMail());
}

TEST(Mailbox, ADeletedServerMailIsNeverListedOrPaidAgain) {
    HttpServer server;
    offerTwoMails(server);
    ServicesDriver game(withMailAt(server.url("/mail")));
    const int gold = game.player().Money;
    openMailbox(game);
    ASSERT_THAT(listedKeys(), ElementsAre(1, 2));
    const Ref<Mail> gift = MailManager::mails[0];
    EXPECT_EQ(gift->title + gift->content, "GiftEnjoy");
    // The clock runs on between fetching and checking, hence the tolerance of 30 seconds.
    EXPECT_NEAR(gift->overtime, GlobalFunction::nowTime() + 2 * kDay, 30);
    MailManager::receive(gift);
    MailManager::allDelete();

    // The server still offers both mails. The deleted one must stay away when it is listed, when
    // it is requested directly, and when it is claimed through the reference kept from before.
    openMailbox(game);
    fetch(game, 1);
    MailManager::receive(gift);
    EXPECT_THAT(MailManager::mailkeys, ElementsAre(2));
    EXPECT_THAT(listedKeys(), ElementsAre(2));
    EXPECT_EQ(game.player().Money, gold + 70);
}

TEST(Mailbox, TheListAnnouncesMailWhileAnyOfItIsNew) {
    HttpServer server;
    offerTwoMails(server);
    ServicesDriver game(withMailAt(server.url("/mail")));
    const auto& announcements = NotificationLog::of(NotificationIDs::ID_NewMail);
    // With mail 2 already read, mail 1 alone is the reason for the announcement. Once it is
    // claimed, reopening must add no second one.
    game.player()._mailState[2] = Mail::kRead;
    openMailbox(game);
    EXPECT_THAT(announcements, SizeIs(1));
    EXPECT_TRUE(MailManager::isNewMail);

    MailManager::allReceive();
    openMailbox(game);
    EXPECT_THAT(announcements, SizeIs(1));
    EXPECT_FALSE(MailManager::hasNewMail());
}

TEST(Mailbox, AServerMailIsListedOnceBesideALocalMailOfTheSameId) {
    HttpServer server;
    offerTwoMails(server);
    ServicesDriver game(withMailAt(server.url("/mail")));
    MailManager::addMail(kChestMail);
    openMailbox(game);
    // Fetching a mail that is already listed must not add it twice. The local mail's key of 10001
    // keeps it apart from server mail 1.
    fetch(game, 1);
    EXPECT_THAT(listedKeys(), ElementsAre(10001, 1, 2));
}

TEST(Mailbox, MalformedAnswersLoseNothing) {
    HttpServer server;
    offerTwoMails(server);
    ServicesDriver game(withMailAt(server.url("/mail")));
    fetchList(game);

    // Each reply is served both as list and as content, and neither may disturb the keys already
    // known. 65537 is 65536 + 1, so cut to 16 bits it would pass for item 1, gold. In the last
    // reply one row is valid, yet the whole mail is refused.
    for (const char* reply :
         {"", "<html>", "null", "[]", "{}", R"({"args": 5})", R"({"args": [{"ace": "x"}]})",
          R"({"args": {"award": [[1]]}})", R"({"args": {"award": [null]}})", R"({"args": {"award": [[1, -5]]}})",
          R"({"args": {"award": [[65537, 5]]}})", R"({"args": {"award": [[1, 5], [32000, 5]]}})"}) {
        server.answer(kList, reply);
        server.answer(kFirstContent, reply);
        fetchList(game);
        fetch(game, 1);
        EXPECT_THAT(MailManager::mailkeys, ElementsAre(1, 2)) << reply;
        EXPECT_THAT(listedKeys(), IsEmpty()) << reply;
    }

    offerTwoMails(server);
    openMailbox(game);
    const int gold = game.player().Money;
    MailManager::allReceive();
    EXPECT_EQ(game.player().Money, gold + 70);
}

TEST(Mailbox, AnAttachmentThatCannotBeHeldIsRefusedUnread) {
    HttpServer server;
    server.answer(kList, R"({"args": [{"ace": 1}, {"ace": 1}, {"ace": 1}]})");
    server.answer(kFirstContent, R"({"args": {"title": "Guns", "award": [[101, 2000000000]]}})");
    // Each row fits a 32-bit amount, but their sum, 2147483647 + 1, does not.
    server.answer("/mail?func=getcontent&args=2", R"({"args": {"title": "Gold", "award": [[1, 2147483647], [1, 1]]}})");
    server.answer("/mail?func=getcontent&args=3", R"({"args": {"title": "Guns", "award": [[101, 2], [1, 9]]}})");
    ServicesDriver game(withMailAt(server.url("/mail")));
    const LogCapture log;
    openMailbox(game);
    EXPECT_THAT(listedKeys(), ElementsAre(3));
    EXPECT_THAT(log.lines, Contains(HasSubstr("A mail from the server is refused")).Times(2));

    // The bag fills before the third is claimed: it stays unclaimed, and pays nothing.
    PlayerData& player = game.player();
    // Leaves exactly one free place, while the mail holds two guns. The 9 gold must not be paid
    // either, since a claim is all or nothing.
    PlayerManager::addItem(ItemId::StarterGun, PlayerManager::kBagRoom - countOf(player.equip) - 1);
    const int gold = player.Money;
    MailManager::allReceive();
    EXPECT_EQ(player._mailState.at(3), Mail::kNew);
    EXPECT_EQ(countOf(player.equip), PlayerManager::kBagRoom - 1);
    EXPECT_EQ(player.Money, gold);

    // Now two places are free, just enough for both guns, and the same mail can be claimed after
    // all.
    PlayerManager::removeEquip(player.equip.back());
    MailManager::allReceive();
    EXPECT_EQ(player._mailState.at(3), Mail::kRead);
    EXPECT_EQ(countOf(player.equip), PlayerManager::kBagRoom);
    EXPECT_EQ(player.Money, gold + 9);
}

TEST(Mailbox, AClaimAndItsMarkReachTheFileTogether) {
    HttpServer server;
    offerTwoMails(server);
    ServicesDriver game(withMailAt(server.url("/mail")));
    openMailbox(game);
    // So that the claim's own requests to save would all wait for the tick.
    DataManager::saveData(true);
    const int gold = game.player().Money;
    MailManager::receive(MailManager::getMailByGidOrId(1));

    // Read without letting the game tick in between. Were only one of the two written, a restart
    // could pay the award again or lose it.
    const Ref<PlayerData> saved = makeRef<PlayerData>();
    ASSERT_TRUE(saved->read(PlayerData::readByte().value(), false));
    EXPECT_EQ(saved->Money, gold + 70);
    EXPECT_EQ(saved->_mailState.at(1), Mail::kRead);
}

TEST(Mailbox, ADeadServerLeavesLocalMailsAndStates) {
    ServicesDriver game(withMailAt(HttpServer::refusingUrl("/mail")));
    game.player()._mailState[1] = Mail::kNew;
    // Key 1 is known from before, but its content cannot be fetched. It must stay among the keys
    // with its state intact, though it is not listed.
    MailManager::mailkeys = {1};
    MailManager::addMail(kPresentMail);
    openMailbox(game);
    EXPECT_THAT(listedKeys(), ElementsAre(10001));
    EXPECT_THAT(MailManager::mailkeys, ElementsAre(1, 10001));
    EXPECT_EQ(game.player()._mailState.at(1), Mail::kNew);
}

}  // namespace
}  // namespace GameWorld
