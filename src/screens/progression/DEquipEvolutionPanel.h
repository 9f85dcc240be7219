#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "meta/EquipManager.h"
#include "ui/BasePanel.h"

namespace GameWorld::UI::Component {
class ModelRender;
}

namespace GameWorld::UI::Panel {

/// Evolution: the player picks three pieces, the first being the main one, with flying icons, and confirms. The main
/// piece becomes the next item of its line and the others are taken apart.
class DEquipEvolutionPanel : public BasePanel {
public:
    static constexpr const char* NAME = "DEquipEvolutionPanel";
    DEquipEvolutionPanel() : BasePanel(NAME, {ID_EquipEvoMoneyBack}) {}

    static constexpr int kSlots = 3;
    static constexpr int kNoFlight = -1;

    /// Every worn piece and then every bag piece.
    std::vector<EquipCombi> _itemList;
    /// Whether pieces of an item id can be evolved now, asked once per item id and rebuild.
    std::map<int16_t, bool> _hasId;
    /// The chosen pieces by slot; slot 0 holds the main piece.
    std::array<Ref<EquipData>, kSlots> _selectEquip;
    /// The same choice by piece. The pieces are held in `_selectEquip`, so their addresses stay theirs.
    std::map<const EquipData*, int> _selectEquipDic;
    /// The slot whose flying icon is under way.
    int m_flyIndex = kNoFlight;
    /// A copy of the main piece as it was before the last evolution.
    Ref<EquipData> old;

    /// Rebuilds the list of candidates.
    void updateItem();

private:
    void CreateComponents() override;
    void OnShowed() override;
    void OnHided() override;
    void HandleNotification(int notify_id, const Value& arg) override;

    void RenderListItem(int index, ui::Component& cell);
    /// The page of a candidate's cell: chosen, free to choose, or not fitting.
    int modeOf(const Ref<EquipData>& equip) const;
    int chosenCount() const;
    bool isBusy() const;
    void onClickItem(ui::Component& cell);
    void onIcon(ui::TouchEvent& touch);
    /// Flies the piece's icon from one object to another, and calls `end` when it is there.
    void fly(const Ref<EquipData>& piece, const ui::Object& from, const ui::Object& to,
             void (DEquipEvolutionPanel::*end)());
    void onFlyEnd();
    void onFlyEnd2();
    /// Takes back the piece of a slot; slot 0 takes back the whole choice.
    void cancel(int slot, bool withFlight);
    void onOk();
    void onEnd();
    void onClose();

    Handle<ui::Button> m_ok;
    Handle<ui::Text> m_money;  ///< "title2" of "m_ok"
    Handle<ui::List> attrList;
    Handle<ui::Graph> holder;  ///< "n0.m_model"
    std::array<Handle<ui::Component>, kSlots> _select;
    Handle<ui::Controller> m_light;
    Handle<ui::Transition> t0;
    Handle<ui::Component> m_flyItem;
    Ref<ModelRender> _model;
};

}  // namespace GameWorld::UI::Panel
