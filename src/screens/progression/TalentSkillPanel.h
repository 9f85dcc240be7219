#pragma once

#include <vector>

#include "platform/core/OrderedMap.h"
#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

class TalentSkillPanel;

/// One icon of the talent grid.
class IconRender : public Shared {
public:
    IconRender(ui::Button& btn, TalentSkillPanel& panel, int idx, int id);

    Handle<ui::Button> m_btn;
    /// The highlight "Selected".
    Handle<ui::Object> bg;
    Handle<ui::Text> Level, name;
    Handle<ui::Image> Icon, m_qua;
    Handle<ui::Controller> c1, c2;
    Handle<ui::Transition> t0;
    Handle<TalentSkillPanel> panel;
    /// Its position in the grid, and its talent.
    int idx = 0, id = 0;

    void onClick();
    /// Redraws the icon; `levelUp` plays its rise.
    void update(bool levelUp);
};

/// The talent roulette: a grid of talents, a level button with the price of the next level, and a tip. The talent
/// that rises is drawn by `NewTalentManager`; a spin of the grid then stops on it.
class TalentSkillPanel : public BasePanel {
public:
    static constexpr const char* NAME = "TalentSkillPanel";
    TalentSkillPanel() : BasePanel(NAME, {ID_UpdateTalentLevel}) {}

    /// The pages of the tip's "c2".
    enum TipPage { kLearned, kHighest, kNotLearned };

    std::vector<Ref<IconRender>> _icon;
    /// Talent id to its position in `_icon`.
    OrderedMap<int, int> _skillIcon;
    int m_select = -1;
    Handle<ui::Component> m_tip;
    Handle<ui::Controller> m_tipC2;
    Handle<ui::Image> m_tipn1;
    Handle<ui::Component> m_tipBox;
    Handle<ui::Text> talenname, talenlv, m_attr, m_curatt, m_nextatt;
    Handle<ui::Button> m_lvbtn;
    Handle<ui::Text> costt;
    Handle<ui::Text> m_count;

    void onLevelClick();
    void lv_succ(int id);
    void updateCost();
    /// Runs the highlight round the grid five times, to stop on a position.
    void startPlay(int position);
    /// Highlights the icon at that position of the spin, and none for -1.
    void onSpinStep(int position);
    void onDelayGet(const Value& id);
    void showTip(bool levelUp);
    void updateAttr(int level, int id);

private:
    void CreateComponents() override;
    void OnShowed() override;
    void HandleNotification(int notify_id, const Value& arg) override;
};

}  // namespace GameWorld::UI::Panel
