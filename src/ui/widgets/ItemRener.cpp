/*
 * Fills the parts of an item cell from the item tables and points out what the player can do with
 * the item. Parts are looked up by name and skipped where a cell lacks them, so one method serves
 * cells of different layouts. The badge and the arrows are cleared before any advice is given, so
 * a reused cell keeps no old ones. The overload for a piece of equipment goes through the one for
 * an id and then puts the piece into `_key`.
 */
#include "ui/widgets/ItemRener.h"

#include "data/config/EquipCfg.h"
#include "data/config/FightCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/PlayerManager.h"
#include "meta/EquipManager.h"
#include "platform/ui/Ui.h"

namespace GameWorld::UI::Component {
namespace {

constexpr std::string_view kEquipmentScreen = "EquipmentMainPanel";
constexpr int kStarredQuality = 3;

/// The pages of a cell's "status": which of its texts it shows.
enum Status { WithLevel = 0, WithCount = 1, Bare = 2 };

void setPage(const ui::Component& cell, std::string_view controller, int page) {
    if (const Handle<ui::Controller> found = cell.findController(controller)) found->setPage(page);
}

void setPicture(const ui::Component& cell, std::string_view child, int iconSet, int icon) {
    if (const Handle<ui::Object> image = cell.findChild(child))
        image->setIcon(EquipManager::getIconPath(iconSet, icon));
}

void showCount(const ui::Component& cell, int num) {
    const Handle<ui::Object> count = cell.findChild("num");
    if (!count) return;
    // Numbers below 2 are not written, so a caller can pass 0 to keep the count hidden.
    count->setVisible(num > 1);
    if (num > 1) count->setText(std::to_string(num));
}

void showLevel(const ui::Component& cell, const EquipData& piece, int quality) {
    const Handle<ui::Text> level = cell.findChild<ui::Text>("Level");
    if (!level) return;
    level->setOutlineColor(GlobalConfigManager::FightCfg2()->item_cfg->color2[quality]);
    // A piece below level 1 shows no level at all.
    level->setVisible(piece.Level >= 1);
    if (piece.Level >= 1) level->setText(GlobalConfigManager::getContent("fight_8", piece.Level));
}

void showUpgradeArrows(const ui::Component& cell) {
    setPage(cell, "promote", 1);
    for (const char* name : {"n30", "n31"}) {
        if (const Handle<ui::Object> arrow = cell.findChild(name)) arrow->bringToFront();
    }
}

/// Points out what the player could do with it on the equipment screen. A piece is new only the first time.
void showAdvice(const ui::Component& cell, Handle<ui::Component> mark, int16_t id, const Ref<EquipData>& piece) {
    // The first case that fits decides, so a cell gets one hint at most. A new piece that could
    // also be worn is marked as wearable and stays in `_newEquip`; the mark for new pieces comes
    // only when `erase` really removed one, which also forgets it.
    if (!piece) {
        if (EquipManager::canItemCom(id)) ItemRener::showRed(mark, ItemRener::Dot, 1);
    } else if (piece->isBody) {
        if (EquipManager::canLv(piece, false, false)) showUpgradeArrows(cell);
    } else if (EquipManager::canWearEquip(id)) {
        ItemRener::showRed(mark, ItemRener::Wearable, 1);
    } else if (PlayerManager::_newEquip.erase(piece) > 0) {
        ItemRener::showRed(mark, ItemRener::New, 1);
    }
}

}  // namespace

void ItemRener::showItem(ui::Component& obj, int id, std::string_view panel, int num, bool /*isEquipMark*/,
                         const Ref<EquipData>& equip, bool isShowBody, int op, bool showtex, int status) {
    const ItemData* item = GlobalConfigManager::findItem(id);
    if (!item) return;
    obj.setVisible(true);
    obj._key = item->id;
    // Some cells wrap their parts in a child "container". The parts are then sought in there,
    // while visibility and `_key` stay with the outer cell.
    const Handle<ui::Component> container = obj.findChild<ui::Component>("container");
    const ui::Component& cell = container ? *container : obj;

    setPicture(cell, "Icon", IconKind::Item, item->Icon);
    // The table's entry for a quality stands one place further on: quality 3 takes entry 4. The
    // colours in `showLevel` are indexed by the quality itself.
    setPicture(cell, "quality", IconKind::Quality, GlobalConfigManager::FightCfg2()->item_cfg->qua[item->Qua + 1]);
    showCount(cell, num);
    if (equip) {
        setPage(cell, "c2", isShowBody && equip->isBody ? 1 : 0);
        setPage(cell, "c1", op);
        setPage(cell, "star", GlobalConfigManager::EquipCfg2()->star.valueOr(item->Qua + 1));
        showLevel(cell, *equip, item->Qua);
    } else {
        setPage(cell, "star", item->Qua == kStarredQuality ? 1 : 0);
    }

    // The later line wins: a piece of equipment shows its level even when `num` is above 1, and
    // without `showtex` the cell stays bare. A `status` of 0 or more overrides all of this.
    Status ownStatus = Bare;
    if (showtex && num > 1) ownStatus = WithCount;
    if (showtex && equip) ownStatus = WithLevel;
    setPage(cell, "status", status >= 0 ? status : ownStatus);

    const Handle<ui::Component> mark = cell.findChild<ui::Component>("m_mark");
    // Both hints are taken back first, because `showAdvice` only ever adds one.
    showRed(mark, Dot, 0);
    setPage(cell, "promote", 0);
    if (panel == kEquipmentScreen) showAdvice(cell, mark, item->id, equip);
}

void ItemRener::showItem(Handle<ui::Component> obj, const Ref<EquipData>& equip, std::string_view panel,
                         bool isShowBody, int op) {
    if (!obj) return;
    if (!equip) {
        obj->setVisible(false);
        return;
    }
    showItem(*obj, equip->id, panel, 1, false, equip, isShowBody, op);
    // Must follow the call above, which leaves the item's id in `_key`.
    obj->_key = equip;
}

void ItemRener::showRed(Handle<ui::Component> c, int type, int num) {
    if (!c) return;
    c->setVisible(num != 0);
    if (num == 0) return;
    c->firstController().setPage(type);
    // The other pages show no number, so "m_txt" is touched only for these two.
    if (type == Count || type == Stock) c->child("m_txt").setText(std::to_string(num));
}

void ItemRener::playItemNumTrans(Handle<ui::Component> obj) {
    if (obj) obj->transition("t3").play();
}

void ItemRener::showTal(Handle<ui::Component> obj, int idx) {
    const FightCfg::C_f_talent* talent = GlobalConfigManager::FightCfg2()->talent.find(idx);
    if (!obj || !talent) return;
    obj->setText(GlobalConfigManager::getContent(talent->n));
    setPicture(*obj, "Icon", IconKind::Fight, talent->icon);
}

}  // namespace GameWorld::UI::Component
