/*
 * Looks up the combination whose id came as the panel's parameter, writes its name, talents and
 * description, and then fits the window's height to the text. An id that is not in the table leads
 * to general texts instead.
 */
#include "screens/fight/DTempSkillCombTip.h"

#include "data/config/FightCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "fight/run/TalentManager.h"
#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DTempSkillCombTip);

DTempSkillCombTip::DTempSkillCombTip() : BasePanel(NAME) {}

void DTempSkillCombTip::CreateComponents() {
    bind(m_name, "m_name");
    bind(m_tal, "m_tal");
    bind(m_des, "m_des");
}

void DTempSkillCombTip::OnShowed() {
    const FightCfg::C_f_relation* combo =
        _params.isInteger() ? GlobalConfigManager::FightCfg2()->relation.find(_params.toInt()) : nullptr;
    std::string talents;
    if (combo) {
        for (const auto& [talent, used] : combo->tal) {
            const FightCfg::C_f_talent* record = TalentManager::getTalentConfig(talent);
            // A talent without a record is skipped before the separator is added, so no stray " +
            // " appears.
            if (!record) continue;
            if (!talents.empty()) talents += " + ";
            talents += GlobalConfigManager::getContent(record->n);
        }
    }
    // Without a combination of the table, the tip says what combinations are, and names none.
    m_name->setText(GlobalConfigManager::getContent(combo && combo->n ? std::string(combo->n) : "combtip_name"));
    m_des->setText(GlobalConfigManager::getContent(combo && combo->des ? std::string(combo->des) : "combtip_des"));
    m_tal->setText(talents.empty() ? std::string() : GlobalConfigManager::getContent("combtip_talents", talents));
    m_tal->setVisible(!talents.empty());
    // Comes last, since it measures the words that the lines above have just set.
    fitFrame();
}

// The window ends under its words, whether or not it names the talents.
void DTempSkillCombTip::fitFrame() {
    constexpr float kFrameMargin = 90;
    const Handle<ui::Component> words = m_des->parent();
    const Handle<ui::Component> frame = child("m_close2").parent();
    // If either part has no parent, the frame keeps its height.
    if (!words || !frame) return;
    // Words at y 200 with a height of 150 give a frame of 200 + 150 + 90 = 440.
    frame->setHeight(words->y() + words->height() + kFrameMargin);
}

}  // namespace GameWorld::UI::Panel
