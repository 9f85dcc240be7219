#include "data/config/GlobalConfigManager.h"
#include "data/config/MonsterCfg.h"
#include "support/game/Panels.h"
#include "support/game/Story.h"
#include "ui/PanelMgr.h"

namespace {

using namespace GameWorld;

constexpr int kFirstTalk = 1;
constexpr int kFirstBubble = 1;
constexpr int kBrute = 2079;

}  // namespace

PANEL_SETUP(DNPCTalkPanel) {
    return Params{kFirstTalk, Action()};
}

PANEL_SETUP(DNPCTalkPanel2) {
    return Params{kFirstBubble, Action()};
}

PANEL_SETUP(DCloseUpPanel) {
    // The close-up hands over a row of the table as it is read.
    return static_cast<const MonsterCfg::C_m_cfg*>(&GlobalConfigManager::MonsterCfg2()->cfg[kBrute]);
}

namespace support {

void dismissStory(GameDriver& game) {
    const auto isUp = [] {
        const Handle<BasePanel> story = PanelMgr::GetPanel("DOpeningPanel");
        return story && story->isReady() && story->isShowing();
    };
    if (game.stepUntil(isUp, 5)) PanelMgr::hide("DOpeningPanel");
}

}  // namespace support
