/*
 * Shows one row for each icon id in a list handed over by the opener, with icon and text from the
 * talent or the buff table. An id is split into a family and a table row; for a buff the player
 * holds, the item also keeps the end time, from which a one-second timer rewrites the time left.
 * ID_UpdateTopIcon sets the list up again, and hiding stops the timer and sends ID_ShowTopIcon.
 */
#include "screens/fight/DFightBuff.h"

#include "data/config/BufferCfg.h"
#include "data/config/FightCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "fight/actors/PlayerObject.h"
#include "fight/buffs/BufferComponent.h"
#include "fight/buffs/BufferObject.h"
#include "fight/run/FightManager.h"
#include "meta/EquipManager.h"
#include "platform/core/Clocks.h"
#include "platform/core/Timers.h"
#include "platform/ui/Ui.h"
#include "ui/NotificationIDsMgr.h"

namespace GameWorld::UI::Panel {
namespace {

std::string iconOf(int icon) {
    return icon > 0 ? EquipManager::getIconPath(IconKind::Fight, icon) : std::string();
}

bool inFamily(int id, int first) {
    // Half open: 1999 is still a talent, 2000 is the first buff.
    return id >= first && id < first + DFightBuff::kIconsPerFamily;
}

}  // namespace

REGISTER_PANEL(DFightBuff);

DFightBuff::DFightBuff() : BasePanel(NAME, {ID_UpdateTopIcon}) {}

const BufferObject* DFightBuff::heldBuff(int row) {
    const Ref<PlayerObject>& player = FightManager::_player;
    return player && player->bufferComponent ? player->bufferComponent->GetBuffer(row) : nullptr;
}

std::string DFightBuff::secondsLeft(float endtime) {
    // The cast drops the fraction, so 7.9 seconds left read as 7 and the last second reads as 0.
    return GlobalConfigManager::getContent("time_4", static_cast<int>(endtime - clocks().time()));
}

void DFightBuff::CreateComponents() {
    bind(iconlist, "m_list");
    iconlist->itemRenderer = {this, &DFightBuff::RenderListItem};
}

void DFightBuff::OnShowed() {
    // The opener's own list: it may change while this is open.
    if (auto* const* list = _params.tryAs<std::vector<int>*>()) {
        _icon = *list;
    } else if (auto* const* constList = _params.tryAs<const std::vector<int>*>()) {
        _icon = *constList;
    } else {
        // A list passed by value lives inside _params, so this pointer holds just as long as that
        // value does. In the two cases above the opener must keep its list alive while the panel
        // is open.
        _icon = _params.tryAs<std::vector<int>>();
    }
    update();
}

void DFightBuff::OnHided() {
    timers().remove(this, &DFightBuff::onTimer);
    NotificationIDsMgr::send(ID_ShowTopIcon);
}

void DFightBuff::HandleNotification(int notify_id, const Value& /*arg*/) {
    if (notify_id == ID_UpdateTopIcon) update();
}

void DFightBuff::update() {
    iconlist->setCount(_icon ? static_cast<int>(_icon->size()) : 0);
    timers().every(1, this, &DFightBuff::onTimer);
}

void DFightBuff::RenderListItem(int index, ui::Component& item) {
    if (!_icon || index < 0 || index >= static_cast<int>(_icon->size())) return;
    const int id = (*_icon)[index];
    // Id 2007 gives row 7, and so does 1007; inFamily below decides which table the row belongs
    // to.
    const int k = id % kIconsPerFamily;
    item._key = id;
    // An item may have shown another id before. Emptying _obj here, and the title below, keeps an
    // old countdown from running on in a row that has none.
    item._obj = Value();

    ui::Component& slot = item.child<ui::Component>("icon");
    ui::Text& title = slot.child<ui::Text>("title");
    std::string icon;
    std::string description;
    title.setText("");
    if (inFamily(id, kTalentIcons)) {
        if (const FightCfg::C_f_talent* talent = GlobalConfigManager::FightCfg2()->talent.find(k)) {
            icon = iconOf(talent->icon);
            description = GlobalConfigManager::getContent(talent->des);
        }
    } else if (inFamily(id, kBuffIcons) && k < GlobalConfigManager::BufferCfg2()->cfg.size()) {
        if (const BufferCfg::C_b_cfg* buff = GlobalConfigManager::BufferCfg2()->cfg.find(k)) {
            icon = iconOf(buff->ico);
            description = GlobalConfigManager::getContent(buff->des);
            if (const BufferObject* held = heldBuff(k)) {
                // Keeps the time and not the buff, so onTimer never touches a buff that may have
                // ended. A changed end time shows once the row is rendered again.
                item._obj = held->endtime;
                title.setText(secondsLeft(held->endtime));
            }
        }
    }
    slot.child<ui::Image>("icon").setUrl(icon);
    item.child<ui::Text>("des").setText(description);
}

void DFightBuff::onTimer() {
    for (int i = 0; i < iconlist->count(); ++i) {
        ui::Component& item = iconlist->itemAt(i);
        if (const float* endtime = item._obj.tryAs<float>()) {
            item.child<ui::Component>("icon").child<ui::Text>("title").setText(secondsLeft(*endtime));
        }
    }
}

}  // namespace GameWorld::UI::Panel
