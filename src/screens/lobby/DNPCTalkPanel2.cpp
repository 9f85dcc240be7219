/*
 * Plays a short bubble whose lines follow one another by timer, with no tap handling. `OnShowed`
 * resets the state and selects the list, then `showTalks` shows a line and schedules itself for
 * the next, until the list runs out and it hides the panel. `OnHided` stops the timers and runs
 * the completion.
 */
#include "screens/lobby/DNPCTalkPanel2.h"

#include "data/config/GlobalConfigManager.h"
#include "fight/run/FightManager.h"
#include "meta/EquipManager.h"
#include "platform/core/Timers.h"
#include "platform/ui/Ui.h"
#include "screens/lobby/TalkCompletion.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DNPCTalkPanel2);

void DNPCTalkPanel2::CreateComponents() {
    bind(NPCImg, "NPCImg");
    bind(talktxt, "talktxt");
    bind(handc, "c1");
}

void DNPCTalkPanel2::OnShowed() {
    // A timer left from a bubble that this one replaces would push the new one ahead too early.
    timers().removeAll(this);
    handc->setPage(std::clamp(FightManager::FightState(), 0, handc->pageCount() - 1));
    talk_idx = 0;
    c_T_Cfgs = nullptr;
    const Params* params = _params.tryAs<Params>();
    back = keepingEarlier(std::move(back), params && params->size() > 1 ? params->at(1).valueOr(Action()) : Action());
    const int index = params && !params->empty() && params->at(0).isInteger() ? params->at(0).toInt() : 0;

    const auto& bubbles = GlobalConfigManager::TalkCfg2()->cfg2;
    if (index >= 0 && index < bubbles.size()) {
        c_T_Cfgs = &bubbles[index];
        showTalks();
    }
}

void DNPCTalkPanel2::showTalks() {
    // Raised before use, so element 0 is never shown.
    ++talk_idx;
    if (!c_T_Cfgs || talk_idx >= c_T_Cfgs->size()) {
        hide();
        return;
    }
    const TalkCfg::C_t_cfg& line = (*c_T_Cfgs)[talk_idx];
    talktxt->setText(GlobalConfigManager::getContent(line.ct));
    // A line without an icon keeps the one already on show.
    if (line.Img1 > 0) NPCImg->setUrl(EquipManager::getIconPath(IconKind::Role, line.Img1));
    // A line with no time schedules nothing and stays until something else hides the panel.
    if (line.t > 0) timers().after(line.t, this, &DNPCTalkPanel2::showTalks);
}

void DNPCTalkPanel2::OnHided() {
    // Taken out first: the completion may open the next bubble on this very screen.
    const Action complete = std::exchange(back, nullptr);
    timers().removeAll(this);
    if (complete) complete();
}

}  // namespace GameWorld::UI::Panel
