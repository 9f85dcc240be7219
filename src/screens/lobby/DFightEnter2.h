#pragma once

#include <vector>

#include "data/config/CfgTypes.h"
#include "data/config/NodeCfg.h"
#include "ui/BasePanel.h"

namespace GameWorld::GameScripts::CfgByClass {
struct C_c_cfg_list_cond;
enum class DropPromise;
}  // namespace GameWorld::GameScripts::CfgByClass

namespace GameWorld::UI::Panel {

/// A level's detail, opened by a tap on the chapter map with the level's number in the chapter on view: its
/// objectives and stars, its drops, a monster preview or the tactical packages carried, or a special level's card, and
/// the stamina cost on the start button. The start lets the top bar play the cost for a second and then enters.
class DFightEnter2 : public BasePanel {
public:
    static constexpr const char* NAME = "DFightEnter2";
    DFightEnter2();

private:
    void CreateComponents() override;
    void OnShowed() override;
    void OnHided() override;
    void HandleNotification(int notify_id, const Value& arg) override;

    /// The monster preview and its description.
    void updateDesc();
    /// The drop list and the tactical packages carried.
    void updateItem();
    static void showPromise(ui::Component& cell, DropPromise promise, int count, bool isWon);
    /// The three objective rows.
    void updateTask();
    void fitFrame();
    /// A drop's cell opens its tip.
    void onDropClick(ui::Component& cell);
    void onPackageClick();
    /// The start button.
    void onEnter();
    /// The delayed start, a second after `onEnter`. Hiding does not cancel it.
    void onPlayEnd();

    /// The level number in the chapter on view, from 1.
    int select_level = 0;
    /// The level's key in the tables: chapter × 1000 + level. (sic)
    int chpater_level = 0;
    /// The level's objectives, or null.
    const C_c_cfg_list_cond* c_cond = nullptr;
    /// The tactical packages carried.
    std::vector<int> equips;
    /// The level's funnel row, or null.
    const NodeCfg::C_chapter* node = nullptr;
    /// The monster preview.
    Ref<ModelRender> _model;

    Handle<ui::Text> n2;
    Handle<ui::Controller> c1;
    Handle<ui::Component> n38;
    Handle<ui::Graph> n12;
    Handle<ui::Text> n11;
    Handle<ui::Component> n44;
    Handle<ui::List> dropList;
    Handle<ui::Component> n45;
    Handle<ui::List> packageList;
    Handle<ui::Image> n54;
    Handle<ui::Text> n53;
    /// "n40", "n41" and "n42".
    std::vector<Handle<ui::Component>> taskSlots;
    Handle<ui::Button> n21;
    Handle<ui::Text> n5;
    /// The stamina badge around `n5`.
    Handle<ui::Component> price;
};

}  // namespace GameWorld::UI::Panel
