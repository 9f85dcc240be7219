/*
 * Runs one visit to the talent shop inside a fight. showShop resets the visit and calls refresh,
 * which draws the offers into m_talent and has the list render them; each filled cell may roll
 * before it reveals its name, and the last one to be revealed sets _canBuy. The cells read
 * m_talent and picked, so both must be right before the list is filled. On leaving, continueFight
 * runs the action that came as the panel's parameter, at most once for each showShop.
 */
#include "screens/fight/FightShopScreen.h"

#include <algorithm>

#include "data/GlobalFunction.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/Ids.h"
#include "fight/actors/PlayerObject.h"
#include "fight/run/FightData.h"
#include "fight/run/FightManager.h"
#include "fight/run/TalentManager.h"
#include "fight/weapons/GunManager.h"
#include "meta/DataManager.h"
#include "meta/EquipManager.h"
#include "meta/NewGuideManager.h"
#include "platform/core/Random.h"
#include "platform/ui/Ui.h"
#include "ui/renders/SkeletonRender.h"

namespace GameWorld::UI::Panel {
namespace {

/// The stage key from which a hand can be redrawn: an element of `openShop`.
constexpr int kRedrawFrom = 1;
constexpr int kRollIcons = 2;
constexpr int kFirstRollTimes = 3;
constexpr int kMaxHpAttribute = 1;
constexpr Vec3 kShopkeeperPosition{0, 0, 1};
constexpr Vec3 kShopkeeperScale{120, 120, 120};
constexpr Color kShortColor = Color::rgb(0xff5a4a);
constexpr Color kAffordableColor{};

int money2() {
    return DataManager::fight ? DataManager::fight->Money2 : 0;
}

/// The pool that the stage's library draws from at the running visit.
const IntRows* currentPool(const FightCfg::C_f_talent_lib& library) {
    if (library.list.rowCount() == 0) return nullptr;
    // Elements count from 1, and visits past the end stay with the last pool: with 3 pools, visit
    // 5 draws from the third.
    const int element = std::clamp(TalentManager::_shopCount, 1, library.list.rowCount());
    return GlobalConfigManager::FightCfg2()->talent_lib2.find(library.list[element]);
}

}  // namespace

void FightShopScreen::closeForTheGuns() {
    const int gun = GunManager::Instance().CurGunId;
    // The first guide is addressed only when the current gun's id lies outside kFirstRifle to
    // kLastRifle, the second in either case.
    if (gun < kFirstRifle || gun > kLastRifle) NewGuideManager::FastGuide(NewGuideManager::Type_Change_Gun, false);
    NewGuideManager::FastGuide(NewGuideManager::Type_Change_Gun2_2, false);
}

void FightShopScreen::showShop() {
    continued = false;
    // Cleared before refresh, because the cells rendered there look in picked to tell what is
    // sold.
    picked.clear();
    const int money = DataManager::fight ? DataManager::fight->Money : 0;
    _maxMoney = money;
    // At least 1, so that the bar has a range even when there is no money.
    m_money->setMax(std::max(_maxMoney, 1));
    // Page 1 is for stages from the key in openShop on; if that element is missing, the threshold
    // is 0.
    c1->setPage(stageKey(FightManager::CurChapter, FightManager::CurLevel) >=
                        GlobalConfigManager::FightCfg2()->openShop.valueOr(kRedrawFrom, 0)
                    ? 1
                    : 0);
    refresh();
    updateMoney();
    updateHp();
    showTalk();
    showShopkeeper();
}

void FightShopScreen::closeIfEmpty() {
    if (hasOffers()) return;
    // Hidden before the fight goes on, since the action run by continueFight may open this shop
    // again. The id 0 stands for no offer taken.
    hide();
    continueFight(0, false);
}

void FightShopScreen::CreateComponents() {
    bind(m_list, "m_list");
    bind(c1, "c1");
    bind(m_hp, "m_hp");
    bind(m_addhp, "m_hp/m_addhp");
    m_addhpT0 = m_hp->transition("t0");
    bind(m_money, "m_money");
    bind(m_talk, "bubble/n10");
    bind(pos0, "n13/pos0");
    bind(t1, "t1");
    m_list->itemRenderer = {this, &FightShopScreen::RenderListItem};
}

const FightCfg::C_f_talent_lib* FightShopScreen::libraryRow() {
    const auto* stage = FightManager::LevelCfg;
    return stage ? GlobalConfigManager::FightCfg2()->talent_lib.find(stage->talent) : nullptr;
}

void FightShopScreen::refresh() {
    // Raised before the draw, because both the draw and the pool for the roll icons depend on it.
    // Every refresh counts, so a second one within the same visit moves on to the next pool as
    // well.
    ++TalentManager::_shopCount;
    // Buying stays shut until onCellShown has seen the last filled cell.
    _canBuy = false;
    const FightCfg::C_f_talent_lib* library = libraryRow();
    const int offers = library ? library->max : 0;
    const int libraryIndex = FightManager::LevelCfg ? FightManager::LevelCfg->talent : 0;
    m_talent =
        TalentManager::randomTalent(offers, TalentManager::_shopCount, libraryIndex).value_or(std::vector<int>{});
    // A draw without a result leaves an empty vector, and so a list without cells.
    m_list->setCount(countOf(m_talent));
}

bool FightShopScreen::hasOffers() const {
    // An id of 0 marks an empty slot.
    return std::any_of(m_talent.begin(), m_talent.end(), [](int id) { return id != 0; });
}

void FightShopScreen::RenderListItem(int index, ui::Component& cell) {
    const int id = index < countOf(m_talent) ? m_talent[index] : 0;
    const FightCfg::C_f_talent* record = id != 0 ? TalentManager::getTalentConfig(id) : nullptr;
    ui::Controller& discount = cell.controller("c1");
    ui::Controller& sold = cell.controller("c2");
    ui::Object& name = cell.child("m_name");
    ui::Object& level = cell.child("m_level");
    ui::Text& price = cell.child<ui::Text>("m_money");
    if (!record) {
        // Cells can be reused, so the key of a former offer has to go.
        cell._key = {};
        cell.child("m_icon3").setIcon(EquipManager::getIconPath(IconKind::Fight, 0));
        cell.setEnabled(false);
        discount.setPage(0);
        price.setText("???");
        price.setColor(kAffordableColor);
        cell.child("m_money2").setText("???");
        level.setText("");
        name.setText("");
        sold.setPage(0);
        return;
    }

    cell._key = id;
    cell._obj = index;
    const bool isSold = std::find(picked.begin(), picked.end(), id) != picked.end();
    int held = 0;
    TalentManager::findTalentValue(id, held);
    // An offer shows the level that it gives; once taken, the level that it gave, as the tray of picks does.
    const int lv = isSold ? std::max(held, 1) : held + 1;
    name.setText(GlobalConfigManager::getContent(record->n));
    // Hidden before the branch below, as onCellShown may run at once and show both texts again.
    name.setVisible(false);
    level.setText(GlobalConfigManager::getContent("gift_color_" + std::to_string(lv), lv));
    level.setVisible(false);
    cell.child("m_icon3").setIcon(EquipManager::getIconPath(IconKind::Fight, record->icon));
    cell.setEnabled(true);

    if (rollsCell()) {
        // The first cell rolls 3 times, the second 4, the third 5, so the cells come to rest in
        // order and the last filled one is the last to finish. The callback holds a reference to
        // the cell, which has to exist until the roll is over.
        cell.transition("t0").play({.times = index + kFirstRollTimes},
                                   {this, [this, index, &cell] { onCellShown(index, cell); }});
    } else {
        onCellShown(index, cell);
    }

    sold.setPage(isSold ? 1 : 0);
    // Takes back the key set above, so that a sold cell no longer carries an offer's id.
    if (isSold) cell._key = {};

    bool discounted = false;
    const int cost = priceOf(record->m, discounted);
    discount.setPage(discounted ? 1 : 0);
    price.setText(GlobalFunction::numToStr(cost));
    // The price before the discount, written only when there is one.
    if (discounted) cell.child("m_money2").setText(GlobalFunction::numToStr(record->m));
    // Compared with the price after the discount, so an offer that only the discount makes
    // affordable keeps the normal colour.
    price.setColor(money2() < cost ? kShortColor : kAffordableColor);
    showRollIcons(id, cell);
}

void FightShopScreen::onCellShown(int index, ui::Component& cell) {
    cell.child("m_name").setVisible(true);
    cell.child("m_level").setVisible(true);
    // Empty cells never roll, so the last filled one opens the hand.
    int lastFilled = -1;
    // With offers {5, 8, 0} the last filled index is 1, and that cell opens the hand.
    for (int i = 0; i < countOf(m_talent); ++i) {
        if (m_talent[i] != 0) lastFilled = i;
    }
    if (index != lastFilled) return;
    _canBuy = true;
    OnPlayBack();
}

void FightShopScreen::showRollIcons(int id, ui::Component& cell) {
    const FightCfg::C_f_talent_lib* library = libraryRow();
    const IntRows* pool = library ? currentPool(*library) : nullptr;
    int shown = 0;
    // An empty pool must not get past here: the random range and the modulo below need at least
    // one row.
    if (pool && pool->rowCount() > 0) {
        const int rows = pool->size();
        const int start = rng().between(1, rows - 1);
        for (int step = 1; step < rows && shown < kRollIcons; ++step) {
            // Walks round the rows from a random start and meets each once. With 4 rows, size() is
            // 5; a start of 3 visits rows 4, 1, 2 and 3.
            const int row = (start - 1 + step) % (rows - 1) + 1;
            const int talent = (*pool)[row].valueOr(2, 0);
            // The offer's own talent is passed over, so that the roll shows others.
            const FightCfg::C_f_talent* record = talent != id ? TalentManager::getTalentConfig(talent) : nullptr;
            if (!record) continue;
            cell.child("m_icon" + std::to_string(++shown))
                .setIcon(EquipManager::getIconPath(IconKind::Fight, record->icon));
        }
    }
    // Without other talents the roll turns the offer's own icon.
    for (int icon = shown + 1; icon <= kRollIcons; ++icon) {
        const FightCfg::C_f_talent* own = TalentManager::getTalentConfig(id);
        cell.child("m_icon" + std::to_string(icon))
            .setIcon(EquipManager::getIconPath(IconKind::Fight, own ? own->icon : 0));
    }
}

int FightShopScreen::priceOf(int base, bool& discounted) {
    int level = 0;
    const FloatList* discount = TalentManager::findTalentValue(TalentManager::TalentDef::Shop, level);
    // The factor is element 1, hence the check for a size above 1.
    discounted = level > 0 && discount && discount->size() > 1;
    if (!discounted) return base;
    // Cut down to a whole number: a factor of 0.5 on a price of 25 gives 12.
    return truncToInt((*discount)[1] * static_cast<float>(base));
}

void FightShopScreen::updateHp() {
    if (DataManager::fight) m_hp->setValue(DataManager::fight->hp);
    if (FightManager::_player) m_hp->setMax(FightManager::_player->getAttValue(kMaxHpAttribute));
}

void FightShopScreen::updateMoney() {
    m_money->setValue(money2());
}

void FightShopScreen::showTalk() {
    // Reads the flag and clears it in one step, so the first line is spoken once and later visits
    // get the second, until the flag is set again.
    const bool first = std::exchange(FightManager::shopFirst, false);
    const TextList& lines = GlobalConfigManager::FightCfg2()->shopTalk;
    m_talk->setText(GlobalConfigManager::getContent(lines.valueOr(first ? 1 : 2, CfgText{})));
    t1->play();
}

void FightShopScreen::OnPlayBack() {
    // A guide that is already running is not disturbed.
    if (NewGuideManager::CurGuideType != NewGuideManager::Type_Null) return;
    NewGuideManager::FastGuide(NewGuideManager::Type_Buy_Light, true);
    NewGuideManager::FastGuide(NewGuideManager::Type_Buy_Spring, true);
}

void FightShopScreen::showShopkeeper() {
    // Takes away the figure of an earlier showing, so that two never stand in pos0.
    removeShopkeeper();
    _skeleton = makeRef<SkeletonRender>(kShopkeeperRole, pos0);
    _skeleton->unscaledTime = true;
    _skeleton->change(kShopkeeperPosition, kShopkeeperScale);
}

void FightShopScreen::removeShopkeeper() {
    if (!_skeleton) return;
    _skeleton->remove();
    _skeleton = nullptr;
}

void FightShopScreen::continueFight(int id, bool deploymentStarted) {
    // Several ways of closing may lead here; only the first goes on.
    if (continued) return;
    continued = true;
    const Action* action = _params.tryAs<Action>();
    if (isDeployOffer(id) && deploymentStarted) {
        // Once a deployment has started, the action is stored for later instead of being run; an
        // empty one replaces any older action if none was passed.
        TalentManager::_DeployAction = action ? *action : Action{};
        return;
    }
    if (!action) return;
    // Copied first: running it may open this shop again, which replaces the parameter.
    const Action next = *action;
    // Cleared before the call, not after it, or a parameter set by reopening the shop would be
    // lost.
    _params = {};
    next();
}

void FightShopScreen::HandleNotification(int notify_id, const Value& arg) {
    // Until the panel is ready its parts may not be bound. Nothing is lost by returning, as
    // showShop reads money and health itself.
    if (!isReady()) return;
    if (notify_id == ID_UpdateTempMoney2) {
        updateMoney();
    } else if (notify_id == ID_AddHp) {
        m_addhp->setText("+" + (arg.isInteger() ? std::to_string(arg.toInt()) : std::string()));
        m_addhpT0->play();
    }
}

}  // namespace GameWorld::UI::Panel
