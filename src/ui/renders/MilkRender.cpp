/*
 * Dresses a counter component in a skin looked up by index and runs the two cashiers standing at
 * it. The constructor binds the child images and holders once; show then swaps the pictures and
 * builds both cashiers anew, and the start and finish calls pass animation requests on to them.
 * Before the first show, and after clear, there are no cashiers and those calls do nothing.
 */
#include "ui/renders/MilkRender.h"

#include "data/config/PlaceCfg.h"
#include "meta/EquipManager.h"
#include "meta/PlaceManager.h"
#include "platform/render/canvas/Figure.h"
#include "platform/ui/Ui.h"

namespace GameWorld::UI::Component {
namespace {

constexpr int kFirstCashier = 104;
constexpr int kSecondCashier = 103;
constexpr float kCashierScale = 50;

/// `part` is [_, picture, x, y].
void showPart(ui::Image& image, int iconKind, const IntList& part) {
    image.setUrl(EquipManager::getIconPath(iconKind, part[1]));
    image.setPosition(Vec2(part[2], part[3]));
}

Ref<SkeletonRender> makeCashier(int role, ui::Graph& holder, Vec2 position, Handle<DPlaceMainPanel> panel) {
    holder.setPosition(position);
    Ref<SkeletonRender> cashier = makeRef<SkeletonRender>(role, holder, panel);
    cashier->change(kForward, Vec3(kCashierScale));
    return cashier;
}

}  // namespace

MilkRender::MilkRender(ui::Component& obj, bool showBg, Handle<DPlaceMainPanel> panel)
    : _obj(obj),
      _panel(panel),
      _front(obj.child<ui::Image>("qian")),
      _pi(obj.child<ui::Image>("guanzi")),
      _piMask(obj.child<ui::Image>("zezhao")),
      Pos_Cashier(obj.child<ui::Graph>("Pos_Cashier")),
      Pos_Cashier2(obj.child<ui::Graph>("Pos_Cashier2")) {
    if (showBg) _bg = obj.child<ui::Image>("bg");
    obj.controller("c1").setPage(showBg ? 1 : 0);
}

void MilkRender::show(int index) {
    const PlaceCfg::C_p_milkShop* skin = PlaceManager::getMilkShop(index);
    // Returning ahead of clear leaves the present pictures and cashiers in place when the index
    // has no skin.
    if (!skin) return;
    clear();

    if (_bg) showPart(*_bg, IconKind::ShopBack, skin->bg);
    showPart(*_front, IconKind::ShopFront, skin->front);
    _pi->setUrl(EquipManager::getIconPath(IconKind::Pipe, skin->pi));
    showPart(*_piMask, IconKind::ShopMask, skin->piMask);

    const Vec2 position(skin->skeleton[1], skin->skeleton[2]);
    // The holders are crossed: the first cashier stands in Pos_Cashier2 and the second in
    // Pos_Cashier, both at the same coordinates. Only the first is given the panel.
    _waiter = makeCashier(kFirstCashier, *Pos_Cashier2, position, _panel);
    _waiter->_backAct.clear();
    _waiter2 = makeCashier(kSecondCashier, *Pos_Cashier, position, nullptr);
}

void MilkRender::clear() {
    // The member is emptied before remove runs, so a repeated clear finds nothing left to remove.
    if (_waiter) std::exchange(_waiter, nullptr)->remove();
    if (_waiter2) std::exchange(_waiter2, nullptr)->remove();
}

void MilkRender::startMake() {
    if (_waiter) _waiter->startMake(false);
}

void MilkRender::finishMake() {
    if (_waiter && _waiter->skeleton()) _waiter->idle();
}

void MilkRender::startMake2() {
    if (!_waiter2 || !_waiter2->skeleton()) return;
    // Asking again during "act_2" would start the motion over, so repeated calls let it run on.
    if (_waiter2->skeleton()->animation() != "act_2") _waiter2->startMake(false);
}

}  // namespace GameWorld::UI::Component
