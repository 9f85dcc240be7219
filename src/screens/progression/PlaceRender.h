#pragma once

#include <array>
#include <optional>

#include "meta/PlaceManager.h"
#include "platform/ui/Forward.h"

namespace GameWorld::UI::Panel {
class DPlaceMainPanel;
}

namespace GameWorld::UI::Component {

class ModelRender;
class PlaceRenderItem;

/// One floor of the place screen: the item "FloorPlant" of the package "Simulation", with two stations and a pipe
/// segment. The place screen pools it under "PlaceLayItem", stations and models included.
class PlaceRender : public Shared {
public:
    PlaceRender();

    Handle<ui::Component> obj;
    /// "Pipe", which the place screen moves into its pipe layer.
    Handle<ui::Image> _pipe;
    Handle<ui::Controller> _controll;
    /// "Bg_0".
    Handle<ui::Image> Bg;
    std::array<Ref<PlaceRenderItem>, 2> _item;

    /// Every floor has the same background for now, whichever it is.
    void updateBg(int index);
    /// Drops the models and effects of both stations.
    void remove();
};

/// One station of a floor: the button on which a plot's zombie stands, with its level, its progress, its marks, its
/// variation fruit and the produce that drops into the pipe once a cycle.
class PlaceRenderItem : public Shared {
public:
    explicit PlaceRenderItem(ui::Button& button);

    Handle<PlaceRender> obj;
    Handle<ui::Button> _btn;
    /// "model".
    Handle<ui::Graph> holder;
    Ref<ModelRender> _model;
    /// The plot's picture while it is not planted, and its mark "n6".
    Handle<ui::Image> icon, mark;
    /// "TimePro": the cycle, 0 to 100.
    Handle<ui::ProgressBar> pro;
    /// "c1": 0 plain, 1 new plot, 2 plant here, 3 can level or star up.
    Handle<ui::Controller> _control;
    /// "n25" or "n26" of the floor; its "n1" shows the level.
    Handle<ui::Component> lv_com;
    /// The floor's "t0" or "t1": the produce drop.
    Handle<ui::Transition> m_move;
    /// The floor's "Fruit0" or "Fruit1": the produce that drops.
    Handle<ui::Image> m_icon;
    /// Seconds of the plot's cycle.
    int life = 0;
    int idx = -1;
    int index = -1;
    /// "n10": the plant-here arrow; "n20": the level-up tip; "n21": the variation-fruit tip.
    Handle<ui::Component> _arrow, tips, tips2;
    /// "n13" and "n14": the variation fruit and where its effect plays.
    Handle<ui::Image> kiwi_icon;
    Handle<ui::Graph> kiwi_con;
    Ref<ModelRender> effModelRender;
    std::optional<FruitData> _fruitdata;

    /// Shows plot `index` on station `idx`. A plot without a row hides the station and leaves it with no plot.
    void update(int idx, int index);
    /// Advances the progress bar; once a cycle the zombie works and the produce drops 1.8 s later.
    void updatePro(int now);
    /// Plants or harvests the plot, and tells the player what it earns.
    void active();

    void RefreshKiwi();
    void UpdateKiwi(const FruitsData* data);
    void ShowKiwi(FruitData data);
    void removeKiwi();
    void PlayEff(int type);
    /// Drops the model and the variation fruit, and any produce about to drop.
    void remove();
    /// Forgets the produce that was about to drop.
    void cancelDrop();

private:
    void showModel(const PlaceManager::PlotCfg& row);
    void onClick();
    void KiwiIconClick(ui::TouchEvent& event);
    void onMove();
    void onMoveEnd();
    void afterActive();
};

/// One produce icon on its way up the pipe and across to the counter.
class PlaceMoveIcon : public Shared {
public:
    PlaceMoveIcon(int index, ui::Image& icon, DPlaceMainPanel& panel);

    Handle<ui::Image> icon;
    Handle<DPlaceMainPanel> panel;
    int index = 0;

    /// Rises a fixed step a frame; true once it has begun its last two moves, which go on by themselves.
    bool update();
    /// Disposes it at once.
    void remove();

private:
    void onTurned();
    void onArrived();

    bool _final = false;
};

}  // namespace GameWorld::UI::Component
