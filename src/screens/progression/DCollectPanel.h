#pragma once

#include <array>
#include <cstdint>

#include "data/config/CfgTypes.h"
#include "ui/BasePanel.h"

namespace GameWorld::UI::Component {
class ModelRender;
}

namespace GameWorld::UI::Panel {

/// A weapon collected in four parts as stages are cleared, then claimed whole. This is the first collection; the
/// second (`DCollectPanel1`) differs in how parts are earned, in its table, field and notification. While something
/// waits to be taken the back key closes no screen.
class DCollectPanel : public BasePanel {
public:
    static constexpr const char* NAME = "DCollectPanel";
    DCollectPanel() : DCollectPanel(NAME) {}

    static constexpr int kParts = 4;
    /// The field's value once the final reward is claimed.
    static constexpr int kClaimed = 10;
    /// The weapon that a collection's table pays when it is whole; 0 for an empty table.
    static int16_t finalReward(const IntRows& table);

    /// Pages of `c2`.
    enum Page { kNothing = 0, kPart = 1, kFinal = 2 };

protected:
    explicit DCollectPanel(const char* name) : BasePanel(name) {}

    /// The player's field: parts collected, or `kClaimed`.
    virtual uint8_t& field() const;
    /// The table rows, from element 1.
    virtual const IntRows& rows() const;
    /// The parts earned so far.
    virtual int earned() const;
    /// The page by the parts collected and earned; also blocks or allows the back key.
    virtual int pageOf(int collected, int earnedParts) const;
    /// What an activation stores in the field.
    virtual int activated(int earnedParts) const;
    virtual int updateNotification() const { return ID_UpdateGunColl; }
    /// Funnel steps of the first collection; the second sends none.
    virtual void logShown(int /*collected*/) const;
    virtual void logTaken(int /*collected*/) const;
    virtual void logHidden(int /*collected*/) const;

private:
    void CreateComponents() override;
    void OnShowed() override;
    void OnHided() override;

    void update(bool replay);
    /// Draws the blueprint as the weapon that the table pays, so that the two cannot disagree.
    void showPrize();
    void onActive();
    void onIcon();
    void showEffect(Ref<ModelRender>& render, Handle<ui::Graph>& holder, const char* url, Vec3 scale);

    Handle<ui::Controller> c1, c2, c3, c4;
    Handle<ui::Button> btn_JH, btn_JH2, icon;
    std::array<Handle<ui::Transition>, kParts> _t;
    Handle<ui::Component> m_model1;
    Handle<ui::Image> whole;
    std::array<Handle<ui::Image>, kParts> parts;
    Handle<ui::Graph> holder1, holder2, holder3, holder4;
    Ref<ModelRender> _model1, _model2, _model3, _model4;
};

}  // namespace GameWorld::UI::Panel
