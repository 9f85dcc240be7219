/*
 * Pauses the fight, greets with a random line and waits for the click that opens the shop. The
 * current max wave's row may also choose the page of c1 and shift the arrow sideways.
 */
#include "screens/fight/DFightShoptalkPanel.h"

#include <algorithm>

#include "data/config/GlobalConfigManager.h"
#include "data/config/TalkCfg.h"
#include "fight/run/FightManager.h"
#include "meta/NewGuideManager.h"
#include "platform/core/Random.h"
#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DFightShoptalkPanel);

namespace {

// Values of the max wave's row that point the bubble's arrow at the cart.
constexpr int kArrowPage = 6;
constexpr int kArrowShift = 7;

}  // namespace

void DFightShoptalkPanel::CreateComponents() {
    bind(n4, "n4");
    // Kept from the layout, so that shifts do not add up over openings: with 100 here and a shift
    // of 20, the arrow stands at 120 each time.
    arrowX = n4->position().x;
    bind(c1, "c1");
    bind(n0, "bubble/n0");
    bindClick("n1", &DFightShoptalkPanel::onEnter);
}

void DFightShoptalkPanel::OnShowed() {
    FightManager::pause(true);
    const TextList& lines = GlobalConfigManager::TalkCfg2()->cfg3;
    // Rows are counted from 1; an empty table gives an empty text, without a draw.
    n0->setText(lines.rowCount() > 0 ? GlobalConfigManager::getContent(lines[rng().between(1, lines.rowCount())])
                                     : std::string());
    const FloatList* wave = FightManager::CurMaxWaveCfg();
    // A size above 7 covers both indices, 6 and 7.
    if (wave && wave->size() > kArrowShift) {
        c1->setPage(std::clamp(roundToInt((*wave)[kArrowPage]), 0, c1->pageCount() - 1));
        n4->setPosition({arrowX + (*wave)[kArrowShift], n4->position().y});
    }
    NewGuideManager::FastGuide(NewGuideManager::Type_Buy_Light, true);
}

void DFightShoptalkPanel::onEnter() {
    FightManager::RemoveCarMonster();
    // No parameter would toggle the shop.
    PanelMgr::ShowPanel("DFightShopPanel", _params.isNone() ? Value(true) : _params);
    hide();
}

}  // namespace GameWorld::UI::Panel
