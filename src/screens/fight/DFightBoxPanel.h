#pragma once

#include <array>
#include <vector>

#include "data/config/ChapterAwards.h"
#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// The treasure box: six prizes in a ring round the box. A video spins the light to the prize that the chapter rules
/// drew; it is granted and flies to its counter. The parameter is the continue action, run whenever it hides.
class DFightBoxPanel : public BasePanel {
public:
    static constexpr const char* NAME = "DFightBoxPanel";
    static constexpr int kCells = 6;
    /// A prize of this type flies as an icon; any other is a kind of money.
    static constexpr int kItemPrize = 4;

    DFightBoxPanel() : BasePanel(NAME, {ID_BoxAwardBack}) {}

    void HandleNotification(int notify_id, const Value& arg) override;
    /// Closes it, but not while a video plays or the prize is on its way.
    void OnClosePanel() override;

private:
    void CreateComponents() override;
    void OnShowed() override;
    void OnHided() override;
    void onStart();
    void onBoxBack(int id);
    void onPlay();
    void onTweenUpdate(float v);
    void onSpinEnd();
    void grant();
    void showDefaultAni();
    void playAwdani();
    void onAwdaniEnd();
    void flyItem(int id);
    void showAwards();
    void updateNum();
    void showMode();
    void initLight();
    void OnPlayEndComplete();
    void PlayEff();
    void removeHint();

    const CfgList<C_c_boxawd_lib>* _boxAwards = nullptr;
    /// Prize k sits in cell k.
    std::vector<const C_c_boxawd_awds*> awdses;
    float awdId = 0;
    int index = 0;
    int aniStarIndex = 0;
    int lastAudioIndex = -1;
    Ref<ModelRender> model;
    Ref<ModelRender> effModelRender;
    /// From the spin on, the back key does nothing.
    bool spinning = false;

    std::array<Handle<ui::Component>, kCells> cells;
    std::array<Handle<ui::Button>, kCells> itemButtons;
    std::array<Handle<ui::Image>, kCells> imgItems;
    Handle<ui::Transition> awdAni;
    Handle<ui::Graph> modeGrp;
    Handle<ui::Text> numTextField;
    Handle<ui::Button> startButton;
    Handle<ui::Graph> effGraph;
};

}  // namespace GameWorld::UI::Panel
