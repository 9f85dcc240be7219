#pragma once

#include <string_view>

#include "meta/NewGuideManager.h"
#include "platform/core/Failure.h"
#include "support/Screens.h"
#include "support/game/GameDriver.h"
#include "ui/BasePanel.h"
#include "ui/PanelMgr.h"

namespace support {

/// A player back in the lobby at stage key `progress`, with every guide of the first chapter behind them but those
/// named, and no money.
inline std::function<void(GameDriver::PlayerData&)> returningPlayer(int progress,
                                                                    std::initializer_list<int> guidesToCome = {}) {
    return [progress, guidesToCome](GameDriver::PlayerData& player) {
        using GameWorld::NewGuideManager;
        player.comguide = true;
        player.chapter = progress;
        player.chapter_select = progress / GameWorld::kStagesPerChapter;
        player.Money = 0;
        player.Diamonds = 0;
        for (int guide = 1; guide <= NewGuideManager::Type_UseBurn_2; ++guide) {
            if (std::find(guidesToCome.begin(), guidesToCome.end(), guide) == guidesToCome.end()) {
                player.guides[uint8_t(guide)] = true;
            }
        }
    };
}

/// The page of a controller of something on the screen.
inline int pageOf(std::string_view window, std::string_view path, std::string_view controller = "c1") {
    return childOf(window, path).as<platform::ui::Component>().controller(controller).page();
}

/// Steps until the panel is shown with its content.
inline bool waitForPanel(Driver& driver, const std::string& name, float seconds = 3) {
    return driver.stepUntil(
        [&] { return GameWorld::PanelMgr::IsShow(name) && GameWorld::PanelMgr::GetPanel(name)->isReady(); }, seconds);
}

/// Waits for the reward screen, lets its cells pop in, and closes it as a player would. Throws when it never opens.
inline void closeRewards(Driver& driver) {
    if (!waitForPanel(driver, "DItemGetPanel", 10)) platform::fail("The reward screen never opened");
    driver.stepSeconds(1);
    driver.tap("DItemGetPanel", "m_close2");
    driver.stepSeconds(0.3f);
}

}  // namespace support
