#include "support/game/Panels.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "data/config/FightCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/PanelCfg.h"
#include "platform/core/Files.h"
#include "platform/core/Lasting.h"
#include "platform/ui/Root.h"
#include "support/Process.h"
#include "support/game/FightStart.h"
#include "support/game/Lobby.h"
#include "ui/BaseTabPanel.h"
#include "ui/widgets/DTextField.h"

namespace support {

using namespace GameWorld;

namespace {

using Setups = std::map<std::string, PanelSetup>;
struct Settles {
    std::map<std::string, float> seconds;
};

// What chapter 1 pays a player who clears it: its twelve stages' 350 points reach level 5 with 110 to spare.
constexpr int kVeteranLevel = 5;
constexpr int kVeteranExp = 110;
constexpr int kVeteranGold = 2400;
constexpr int kVeteranGems = 120;
/// The longest that a screen's numbers count, as a result's rows do.
constexpr float kLongestCount = 5;

bool isCounting(const ui::Component& component) {
    for (const Handle<ui::Object>& child : component.children()) {
        if (const auto* field = dynamic_cast<const DTextField*>(child.get()); field && field->m_isPlay()) return true;
        if (const auto* inner = dynamic_cast<const ui::Component*>(child.get()); inner && isCounting(*inner))
            return true;
    }
    return false;
}

}  // namespace

BasePanel& openPanel(Driver& driver, const std::string& name, const Value& param) {
    const Handle<BasePanel> panel = PanelMgr::show(name, nullptr, param);
    if (!panel) fail("{} did not open", name);
    // Nothing shows a tab but its host.
    if (!panel->isShowing() && panel->_isChildPanel) ui::root().addChild(*panel);
    if (!driver.stepUntil([&] { return panel->isReady(); }, 2)) fail("{} never got its content", name);
    return *panel;
}

bool registerPanelSetup(const std::string& name, PanelSetup setup) {
    return lasting<Setups>().emplace(name, setup).second;
}

bool registerPanelSettle(const std::string& name, float seconds) {
    return lasting<Settles>().seconds.emplace(name, seconds).second;
}

Value setUpPanel(GameDriver& game, const std::string& name) {
    const PanelSetup setup = valueOr(lasting<Setups>(), name);
    return setup ? setup(game) : Value(true);
}

namespace {

std::vector<std::string> panelsInTheTable() {
    Driver driver({.scene = kEmptyScene});
    std::vector<std::string> names;
    for (const auto& [name, row] : GlobalConfigManager::PanelCfg2()->cfg) {
        // A row may lock a tab whose screen is still to be written, at a level above the last one.
        if (!PanelMgr::GetPanel(name, true)) {
            const int lastLevel = GlobalConfigManager::FightCfg2()->player_exp2.size();
            EXPECT_TRUE(row.open.size() > 1 && row.open[1] > lastLevel) << name << " has no screen but is not locked";
            continue;
        }
        names.push_back(name);
    }
    return names;
}

// A tab is seen inside its host, on its own page. False when it is no host's tab.
bool openInItsHost(GameDriver& game, const std::string& name) {
    const auto& rows = GlobalConfigManager::PanelCfg2()->cfg;
    const PanelCfg::C_p_cfg* own = rows.find(name);
    if (!own || !own->child) return false;
    for (const auto& [host, row] : rows) {
        for (int page = 1; page < row.m_tab.size(); ++page) {
            if (row.m_tab[page] != name) continue;
            Handle<BasePanel> panel = PanelMgr::GetPanel(host);
            // The tab's own setup, if it has one, prepares its host.
            const bool ownSetup = lasting<Setups>().contains(name);
            // As the tab's own rule, the host's is left to its own test.
            GlobalConfigManager::PanelCfg2()->cfg[host].open = {};
            if (!panel || !panel->isShowing()) panel = &openPanel(game, host, setUpPanel(game, ownSetup ? name : host));
            auto* tabs = dynamic_cast<BaseTabPanel*>(panel.get());
            if (!tabs) fail("{} lists {} as a tab but has none", host, name);
            tabs->ChangeChildSelect(page - 1);
            if (!game.stepUntil([&] { return PanelMgr::IsShow(name) && PanelMgr::GetPanel(name)->isReady(); }, 2)) {
                fail("{} never showed its tab {}", host, name);
            }
            return true;
        }
    }
    return false;
}

}  // namespace

void forEachPanel(const std::function<void(const std::string& name)>& body, int shard, int shards) {
    const Path list = testDataFolder() / "panels.txt";
    inOwnProcess([&] { writeFile(list, fmt::format("{}", fmt::join(panelsInTheTable(), " "))); });

    std::vector<std::string> names = split(readFile(list), ' ');
    ASSERT_FALSE(names.empty());
    // To look at a few while mending them.
    if (const char* only = std::getenv("OVERRIPE_PANELS")) {
        const std::vector<std::string> wanted = split(only, ',');
        std::erase_if(names, [&](const std::string& name) { return std::ranges::find(wanted, name) == wanted.end(); });
    }
    for (size_t index = shard; index < names.size(); index += shards) {
        SCOPED_TRACE(names[index]);
        std::filesystem::remove_all(testDataFolder());
        std::filesystem::create_directories(testDataFolder());
        inOwnProcess([&] { body(names[index]); });
    }
}

namespace {

/// What `openForEveryone` opened the panel with, for `showAgain`.
struct OpenedWith {
    Value param;
};

Value& openedWith() {
    return lasting<OpenedWith>().param;
}

}  // namespace

void openForEveryone(const std::string& name, const std::function<void(GameDriver& game)>& look) {
    GameDriver game({}, [](GameDriver::PlayerData& player) {
        prepareVeteran(player);
        player.level = kVeteranLevel;
        player.exp = kVeteranExp;
        player.Money = kVeteranGold;
        player.Diamonds = kVeteranGems;
        player.Talent = {{1, 2}, {2, 1}};
    });
    // The unlock rules have their own test, and no one stage suits every screen.
    GlobalConfigManager::PanelCfg2()->cfg[name].open = {};
    // Over the lobby as the player opens it, not under the lobby's top bar still on its way.
    waitForLobby(game);
    if (!openInItsHost(game, name)) {
        openedWith() = setUpPanel(game, name);
        openPanel(game, name, openedWith());
    }
    game.stepSeconds(valueOr(lasting<Settles>().seconds, name, 1.0f));
    // Its numbers are seen where they come to rest.
    game.stepUntil(
        [&] {
            const Handle<BasePanel> panel = PanelMgr::GetPanel(name);
            return !panel || !panel->content() || !isCounting(*panel->content());
        },
        kLongestCount);
    look(game);
}

bool showAgain(GameDriver& game, const std::string& name) {
    if (PanelMgr::IsShow(name)) return true;
    if (!openInItsHost(game, name)) openPanel(game, name, openedWith());
    return PanelMgr::IsShow(name);
}

}  // namespace support
