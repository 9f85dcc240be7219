#pragma once

#include <array>
#include <vector>

#include "ui/BasePanel.h"

namespace GameWorld::GameScripts::Manager {
class EquipData;
}

namespace GameWorld::UI::Component {
class ModelRender;
}

namespace GameWorld::UI::Panel {

/// Shows the piece that an evolution made and what changed. Its parameter is a list of two `EquipData`: the piece
/// before and after.
class DEquipSuccesPanel : public BasePanel {
public:
    static constexpr const char* NAME = "DEquipSuccesPanel";
    DEquipSuccesPanel() : BasePanel(NAME) {}

    /// Keys of the rows that are no attribute.
    enum RowCode { kMaxLevel = 100000, kSkill = 200000, kMagazine = 300000 };

    /// Rows [key, before, after]; the key is an attribute id or a `RowCode`.
    std::vector<std::array<int, 3>> _attList;

private:
    void CreateComponents() override;
    void OnShowed() override;
    void OnHided() override;

    void collectRows(const Ref<EquipData>& before, const Ref<EquipData>& after);
    void RenderListItem(int index, ui::Component& row);
    void fitCard();

    Handle<ui::List> attrList;
    Handle<ui::Component> icon0;
    Handle<ui::Text> m_name;  ///< "n22"
    Handle<ui::Graph> m_model, m_model2;
    Ref<ModelRender> _effect, _effect2;
};

}  // namespace GameWorld::UI::Panel
