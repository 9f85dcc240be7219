/*
 * Checks the mailbox and its reading panel with mails from two sources: those the game adds itself
 * and those fetched from a service, played here by an HttpServer. The helpers name a mail by its
 * row in the "n18" list, counted from 0 at the top, and need the box to be open. Reading, claiming
 * and deleting change badges, buttons, the red dot and the balance, and the tests check that a
 * restart or a new fetch does not undo them.
 */
#include <gmock/gmock.h>

#include "data/config/GlobalConfigManager.h"
#include "data/config/PanelCfg.h"
#include "data/player/Ids.h"
#include "meta/MailManager.h"
#include "meta/RedManager.h"
#include "platform/ui/Ui.h"
#include "support/HttpServer.h"
#include "support/Process.h"
#include "support/Screens.h"
#include "support/game/Lobby.h"
#include "ui/BasePanel.h"
#include "ui/NotificationIDsMgr.h"

namespace GameWorld {
namespace {

using testing::ElementsAre;

constexpr const char* kBox = "DMailMainPanel";
constexpr const char* kRead = "DMailReadPanel";
constexpr int kPresentMail = 2;  // 500 gold and 20 gems
constexpr int kLetterMail = 3;

void prepare(PlayerData& player) {
    player.comguide = true;
}

// Builds the text {"mail": {"url": "X"}} for a url X. The url is pasted in as it is, so it must
// hold no quote or backslash.
support::DriverOptions withMailAt(const std::string& url) {
    return {.settings = R"({"mail": {"url": ")" + url + R"("}})"};
}

void openMailbox(support::GameDriver& game) {
    PanelMgr::ShowPanel(kBox, true);
    ASSERT_TRUE(game.stepUntil([] { return PanelMgr::IsShow(kBox) && PanelMgr::GetPanel(kBox)->isReady(); }));
    game.stepSeconds(0.5f);
}

int rows() {
    return support::childOf(kBox, "n18").as<ui::List>().count();
}
std::vector<std::string> titles() {
    std::vector<std::string> shown;
    for (int row = 0; row < rows(); ++row)
        shown.push_back(support::childOf(kBox, "n18/" + std::to_string(row) + "/title").text());
    return shown;
}
// Page 0 with mails in the box, page 1 when it is empty.
int emptyLook() {
    return PanelMgr::GetPanel(kBox)->content()->controller("c1").page();
}
bool badge(int row) {
    return support::childOf(kBox, "n18/" + std::to_string(row) + "/TipTag").isVisible();
}
// Counts the reward cells on a row: none for a letter, and none for a present once it has been
// claimed.
int cells(int row) {
    return support::childOf(kBox, "n18/" + std::to_string(row) + "/rewadlist").as<ui::List>().count();
}

// Without service mails nothing but the showing itself draws the local ones.
TEST(MailScreens, LocalMailsShowAndPayOnceAcrossARestart) {
    // The managers keep static state, so the first game runs in a process of its own. The second
    // one below then starts afresh and knows only what was saved.
    support::inOwnProcess([] {
        support::GameDriver game({}, &prepare);
        MailManager::addMail(kPresentMail);
        MailManager::addMail(kLetterMail);
        support::waitForLobby(game);
        EXPECT_TRUE(RedManager::hasRed(RedManager::Mail));
        openMailbox(game);
        // The mail added last is expected on top, so row 0 is the letter and row 1 the present.
        ASSERT_THAT(titles(), ElementsAre("A word from the farmer", "Fresh from the orchard"));
        EXPECT_EQ(emptyLook(), 0);
        EXPECT_TRUE(badge(0));
        EXPECT_TRUE(badge(1));
        EXPECT_EQ(cells(0), 0);
        EXPECT_EQ(cells(1), 2);

        // A letter is read as it opens; its button only closes it.
        game.tap(kBox, "n18/0");
        game.stepSeconds(0.5f);
        ASSERT_TRUE(PanelMgr::IsShow(kRead));
        EXPECT_FALSE(badge(0));
        EXPECT_EQ(support::childOf(kRead, "n6").text(), "OK");
        game.tap(kRead, "n6");
        game.step();
        EXPECT_FALSE(PanelMgr::IsShow(kRead));

        // A present keeps its badge until it is claimed.
        const int gold = game.player().Money, gems = game.player().Diamonds;
        game.tap(kBox, "n18/1");
        game.stepSeconds(0.5f);
        EXPECT_TRUE(badge(1));
        EXPECT_EQ(support::childOf(kRead, "n6").text(), "Claim");
        game.tap(kRead, "n6");
        game.step();
        EXPECT_FALSE(PanelMgr::IsShow(kRead));
        EXPECT_EQ(game.player().Money, gold + 500);
        EXPECT_EQ(game.player().Diamonds, gems + 20);
        EXPECT_FALSE(badge(1));
        EXPECT_EQ(cells(1), 0);
        EXPECT_FALSE(RedManager::hasRed(RedManager::Mail));
        PanelMgr::hide("DItemGetPanel");
    });

    support::GameDriver game({}, &prepare);
    support::waitForLobby(game);
    EXPECT_FALSE(RedManager::hasRed(RedManager::Mail));
    const int gold = game.player().Money;
    openMailbox(game);
    ASSERT_EQ(rows(), 2);
    // Tries both ways to be paid again, the claim-all button and the present's own. `gold` was
    // read before, so a second payment would show below.
    game.tap(kBox, "n20");
    game.tap(kBox, "n18/1");
    game.stepSeconds(0.5f);
    EXPECT_EQ(support::childOf(kRead, "n6").text(), "OK");
    game.tap(kRead, "n6");
    game.step();
    EXPECT_EQ(game.player().Money, gold);

    EXPECT_TRUE(support::childOf(kBox, "n19").isEnabled());
    game.tap(kBox, "n19");
    game.step();
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(emptyLook(), 1);
    for (const char* button : {"n19", "n20"})
        EXPECT_FALSE(support::childOf(kBox, button).isEnabled()) << button << " in an empty box";
}

TEST(MailScreens, TheSideMenuOpensTheMailboxAndItsDotFollowsTheMail) {
    support::GameDriver game({}, &prepare);
    MailManager::addMail(kLetterMail);
    support::waitForLobby(game);
    // The side menus stand beside the gear tab.
    GlobalConfigManager::PanelCfg2()->cfg["EquipmentMainPanel"].open = {};
    PanelMgr::ShowPanel("DMainPanel", true);
    game.stepSeconds(0.5f);
    game.tap("DMainPanel", "m_btns/n12");
    game.stepSeconds(0.5f);
    const auto dot = [] { return support::childOf("DMainPanel", "SideR/FuncList/0/TipTag").isVisible(); };
    EXPECT_TRUE(dot());

    game.tap("DMainPanel", "SideR/FuncList/0");
    ASSERT_TRUE(game.stepUntil([] { return PanelMgr::IsShow(kBox) && PanelMgr::GetPanel(kBox)->isReady(); }));
    game.stepSeconds(0.5f);
    game.tap(kBox, "n18/0");
    game.step();
    EXPECT_FALSE(dot());
}

TEST(MailScreens, AnUnclaimedChestArrivesAsMailAtMidnight) {
    support::GameDriver game({}, [](PlayerData& player) {
        prepare(player);
        player.dailyPoint = 45;
    });
    support::waitForLobby(game);
    game.setClock({2024, 5, 16, 0, 0, 5});
    // The points falling to 0 are the sign that the new day's reset has run; reading the box
    // sooner could miss its mails.
    ASSERT_TRUE(game.stepUntil([&] { return game.player().dailyPoint == 0; }, 10));
    openMailbox(game);
    EXPECT_THAT(titles(), ElementsAre("You forgot something", "You forgot something"));
    const int gold = game.player().Money;
    game.tap(kBox, "n20");
    game.step();
    EXPECT_GT(game.player().Money, gold);
}

class ServiceMail : public testing::Test {
protected:
    // Puts one mail per title on the service. The list carries no ids: a mail's id is its place,
    // from 1. offer({"Gift", "Bonus"}) gives two list entries and answers getcontent for 1 and 2.
    // Each mail awards 70 gold, and titles go into the JSON unescaped.
    void offer(const std::vector<std::string>& titles) {
        std::string list = R"({"func": "getlist", "args": [)";
        for (int id = 1; id <= countOf(titles); ++id) {
            list += std::string(id > 1 ? ", " : "") + R"({"ace": 1})";
            server.answer(
                "/mail?func=getcontent&args=" + std::to_string(id),
                R"({"args": {"title": ")" + titles[id - 1] + R"(", "cont": "Hello", "overt": 3, "award": [[1, 70]]}})");
        }
        server.answer("/mail?func=getlist", list + "]}");
    }

    // Belongs to the fixture, while the game is a local of the test, so the server outlives the
    // game that asks it.
    support::HttpServer server;
};

TEST_F(ServiceMail, ADeletedMailNeverComesBack) {
    offer({"Gift", "Bonus"});
    support::GameDriver game(withMailAt(server.url("/mail")), &prepare);
    support::waitForLobby(game);
    const int gold = game.player().Money;
    openMailbox(game);
    // The mails come in over several requests, so the rows are waited for and not read at once.
    ASSERT_TRUE(game.stepUntil([] { return rows() == 2; }));
    game.tap(kBox, "n20");
    game.step();
    EXPECT_EQ(game.player().Money, gold + 140);
    PanelMgr::hide("DItemGetPanel");
    PanelMgr::hide("DItemGetPanel");
    game.tap(kBox, "n19");
    game.step();
    EXPECT_EQ(rows(), 0);

    PanelMgr::hide(kBox);
    game.step();
    // The service still lists both mails, and opening the box asks it again. The two seconds after
    // it leave room for the answers, so a deleted mail that came back would be seen.
    openMailbox(game);
    game.stepSeconds(2);
    EXPECT_EQ(rows(), 0);
    EXPECT_FALSE(support::childOf(kBox, "n20").isEnabled()) << "nothing is left to claim";
    EXPECT_EQ(game.player().Money, gold + 140);
}

/// Claims and deletes the first service mail as soon as it arrives, while the box goes on fetching.
class DeleteOnArrival : public BasePanel {
public:
    DeleteOnArrival() : BasePanel("DeleteOnArrival") {}

    // Has to run before the box is opened, or the first arrival could be missed.
    static void listen() {
        DeleteOnArrival& listener = ui::make<DeleteOnArrival>();
        listener.show();
        NotificationIDsMgr::register_(listener, std::vector<int>{ID_RequestMailInfoBack});
    }

private:
    void OnInit() override {}
    void HandleNotification(int, const Value&) override {
        // std::exchange sets done_ before anything else runs, so a notification raised by the
        // claim or the delete finds it true and stops here. The empty check guards front(), which
        // is undefined on an empty container.
        if (std::exchange(done_, true) || MailManager::mails.empty()) return;
        MailManager::receive(MailManager::mails.front());
        MailManager::allDelete();
    }

    bool done_ = false;
};

// Deleting while the box still fetches neither reads past the queue nor skips a mail.
TEST_F(ServiceMail, DeletingWhileFetchingKeepsTheRestComing) {
    offer({"Gift", "Bonus", "Treat"});
    support::GameDriver game(withMailAt(server.url("/mail")), &prepare);
    support::waitForLobby(game);
    DeleteOnArrival::listen();
    openMailbox(game);
    game.stepSeconds(2);
    // Gift, the front mail, goes while the box is still fetching. `mailkeys` holds the service's
    // ids and not places in the queue, so it reads 2, 3 and not 1, 2.
    EXPECT_THAT(titles(), ElementsAre("Bonus", "Treat"));
    EXPECT_THAT(MailManager::mailkeys, ElementsAre(2, 3));
}

}  // namespace
}  // namespace GameWorld
