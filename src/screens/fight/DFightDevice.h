#pragma once

#include <array>

#include "data/config/CfgTypes.h"
#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// The aiming reticle of the gun in hand: up to four arms that fly apart at each shot and creep back frame by frame,
/// and a centre image. Its art changes while the aim rests on a monster.
class DFightDevice : public BasePanel {
public:
    static constexpr const char* NAME = "DFightDevice";

    DFightDevice();

    std::array<Handle<ui::Image>, 4> m_list;
    Handle<ui::Component> _con;
    Handle<ui::ProgressBar> m_hp;
    /// The gun's arm rows: [_, [_, rest], [_, limit], [_, step], [_, return]] for each arm.
    const CfgList<FloatRows>* _config = nullptr;
    /// 0 moves the arms; anything else scales them.
    int _type = 0;
    /// The arms are home: frames move nothing until the next shot or rebuild.
    bool _back = false;
    bool _selectMonster = false;
    /// Page 1 while a monster is aimed beyond the gun's range.
    Handle<ui::Controller> disctr;
    /// Played on an outright kill.
    Handle<ui::Transition> t0;

    void updateSkin();
    /// A frame without a parameter; a shot with true.
    void update(const Value& shot);
    void updateColor(bool b);

protected:
    void CreateComponents() override;
    void OnShowed() override;
    void OnHided() override;
    void HandleNotification(int notify_id, const Value& arg) override;
};

}  // namespace GameWorld::UI::Panel
