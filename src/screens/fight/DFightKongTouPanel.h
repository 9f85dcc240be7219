#pragma once

#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// The airdrop: the stage's fixed gift, or a first aid kit (a bag of gold when the player is almost unhurt) and a
/// talent. One is taken, or both for a video. The parameter is the continue action.
class DFightKongTouPanel : public BasePanel {
public:
    static constexpr const char* NAME = "DFightKongTouPanel";
    /// The offer ids of `TalentManager::buy`.
    static constexpr int kFirstAidKit = 0;
    static constexpr int kGoldBag = 1000;

    DFightKongTouPanel() : BasePanel(NAME, {ID_VideoSuc}) {}

    void HandleNotification(int notify_id, const Value& arg) override;

private:
    void CreateComponents() override;
    void OnShowed() override;
    void OnHided() override;
    void refresh();
    void RenderListItem(int index, ui::Component& cell);
    void clickItem(ui::Component& cell);
    void onAll();
    void selectGift(int id, bool runContinue, Handle<ui::Component> cell);
    void flyMoney(Handle<ui::Component> cell);
    void callBack();
    /// At least 95 % of the hit points.
    static bool almostUnhurt();

    int m_fixedIdx = 0;
    int m_toolIdx = 0;
    Handle<ui::Component> goldObj;

    Handle<ui::List> m_list;
    Handle<ui::ProgressBar> hp_pro;
    Handle<ui::Button> m_all;
};

}  // namespace GameWorld::UI::Panel
