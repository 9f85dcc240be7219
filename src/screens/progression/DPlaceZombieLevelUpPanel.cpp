/*
 * Shows one station's plot on a level tab and a star tab, which share one bonus list, one item
 * cell and one action button. OnShowed takes the rules by the station's index and the progress
 * from the player's fruitsData. UpdateShow then picks the page and passes control to the level or
 * the star half. Its flag is false for opening and tab changes, which set the bars at once, and
 * true after a notification, which animates them. List rows compare _oldlv and _oldstar with the
 * current values to find what was just unlocked.
 */
#include "screens/progression/DPlaceZombieLevelUpPanel.h"

#include <fmt/format.h>

#include "data/GlobalFunction.h"
#include "data/config/EquipCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/MonsterCfg.h"
#include "data/player/PlayerManager.h"
#include "meta/DataManager.h"
#include "meta/PlaceManager.h"
#include "platform/core/Timers.h"
#include "platform/ui/Ui.h"
#include "screens/progression/DPlaceGetStarPanel.h"
#include "screens/progression/DPlaceLightPanel.h"
#include "screens/progression/PlaceRender.h"
#include "screens/progression/PlotModel.h"
#include "ui/renders/ModelRender.h"
#include "ui/widgets/ItemRener.h"

namespace GameWorld::UI::Panel {
namespace {

constexpr Vec3 kModelAt{0, 0, 600};

/// The pages of "c2".
enum PlotPage { kPlanted, kNotPlanted, kNoPlot };
/// The pages of the action button's "c1".
enum ActionPage { kAction = 0, kNoAction = 2 };
/// The pages of a bonus row's "c1".
enum RowPage { kLocked, kUnlocked };

// [_, item id, count].
constexpr int kId = 1, kCount = 2;
/// [_, price, seconds per harvest]
constexpr int kPrice = 1;
// An id from kPerMonsterFrom on that is not a multiple of this is a rate, and its value is divided
// by kHundredths for display.
constexpr int kRateSuffix = 10;
// Bonus ids from here on are worded with a monster's name; lower ones get a plain name and value.
constexpr int kPerMonsterFrom = 6000;
/// Rates are kept in hundredths.
constexpr int kHundredths = 100;

constexpr float kBarSeconds = 0.5f;
constexpr float kRowUnlockDelay = 0.5f;
constexpr float kStarButtonPause = 0.75f;
constexpr float kSecondsPerHour = 3600;

constexpr Color kShortColor = Color::rgb(0xE23B3B);
constexpr Color kPlainColor = Color::rgb(0xFFFFFF);

int have(int id) {
    return PlayerManager::getItemNum(static_cast<int16_t>(id));
}

/// "FruitLevel_1" or "_2" for enough or too few, with (need, have).
std::string needText(const char* key, const IntList& cost) {
    // With a need of 5 and 3 owned, "FruitLevel" becomes "FruitLevel_2" and receives 5, then 3.
    // Owning exactly the need counts as enough.
    const int owned = have(cost[kId]);
    return GlobalConfigManager::getContent(fmt::format("{}_{}", key, owned < cost[kCount] ? 2 : 1), cost[kCount],
                                           owned);
}

// Rounds to a whole percent: 30 of 120 gives 25.
int percentOf(double part, double whole) {
    return roundToInt(static_cast<double>(ratio(part, whole)) * 100);
}

/// Gold an hour, with at most two decimals.
std::string perHour(double price) {
    // The price is earned once per the configured time in seconds, so an hour holds 3600 / time of
    // them. A price of 10 every 60 seconds gives "600.00".
    std::string text = fmt::format("{:.2f}", price * kSecondsPerHour / GlobalConfigManager::PlaceCfg2()->time);
    while (text.back() == '0') text.pop_back();
    // The loop stops at the decimal point, so zeros of the whole part survive: "600.00" becomes
    // "600." and then "600", while "12.50" becomes "12.5".
    if (text.back() == '.') text.pop_back();
    return text;
}

std::string starBonusText(const PlaceCfg::C_p_staratt& bonus) {
    const int id = bonus.att[kId];
    const int value = bonus.att[kCount];
    const std::string key = GlobalConfigManager::EquipCfg2()->attName2.valueOr(id);
    if (id < kPerMonsterFrom) {
        // A rate is kept in hundredths: shown bare, as the attribute screens show it, "3%" and not "300".
        // "Health +40", as every bonus of the orchard is spelt.
        return GlobalConfigManager::getContent("place_starValue", GlobalConfigManager::getContent(key),
                                               GlobalFunction::attName(id, value, true, true));
    }
    std::string monster;
    // Slot 0 is not read, so a monster id exists only from two entries on. Without one, or without
    // its row, the name stays empty.
    if (bonus.monster.size() > 1) {
        if (const auto* row = GlobalConfigManager::MonsterCfg2()->cfg.find(bonus.monster[1])) {
            monster = GlobalConfigManager::getContent(row->n);
        }
    }
    // Id 6001 with value 300 shows 3, while id 6010 with value 300 shows 300. The division drops
    // any remainder.
    return GlobalConfigManager::getContent(key, monster, id % kRateSuffix != 0 ? value / kHundredths : value);
}

}  // namespace

REGISTER_PANEL(DPlaceZombieLevelUpPanel);

void DPlaceZombieLevelUpPanel::CreateComponents() {
    bindClick("m_close", &DPlaceZombieLevelUpPanel::onClickClose);
    bind(holder, "n0");
    bind(m_name, "name");
    bind(m_lvBar, "n2");
    m_lvNext = &m_lvBar->child<ui::Graph>("n8");
    m_lvMove = &m_lvBar->transition("t0");
    m_lvTitle = &m_lvBar->child<ui::Text>("titlee");
    m_lvValue = &m_lvBar->child<ui::Text>("n7");
    bind(m_tab, "c1").onChanged.add(this, &DPlaceZombieLevelUpPanel::OnC1Change);
    bind(m_page, "c2");
    bind(m_list, "n5").itemRenderer = {this, &DPlaceZombieLevelUpPanel::RenderListItem};
    bind(m_item, "n7").onClick.add(this, &DPlaceZombieLevelUpPanel::OnShowItemTips);
    bind(m_starBar, "n9");
    m_starNext = &m_starBar->child<ui::Graph>("n5");
    m_starMove = &m_starBar->transition("t0");
    m_starGain = &m_starBar->child<ui::Text>("title1");
    m_starTitle = &m_starBar->child<ui::Text>("titlee");
    bind(m_need, "n8");
    bind(m_btn, "n12");
    // Handlers already attached to the button are dropped, so a tap runs OnLvUpClick alone.
    m_btn->onClick.clear();
    m_btn->onClick.add(this, &DPlaceZombieLevelUpPanel::OnLvUpClick);
    m_btnLabel = &m_btn->child<ui::Text>("n7");
    m_btnRed = &m_btn->child<ui::Component>("n9");
    m_btnPage = &m_btn->controller("c1");
    m_btnMoney = &m_btn->child<ui::Text>("n5");
    bind(m_plant, "n13");
    m_plant->onClick.clear();
    m_plant->onClick.add(this, &DPlaceZombieLevelUpPanel::OnPlantingClick);
    bindClick("m_light", &DPlaceZombieLevelUpPanel::OnLightClick);
    m_stars = &child<ui::Component>("n3").controller("c1");
    bind(m_unlock, "n14");
    m_lvRed = &child<ui::Component>("n10").child<ui::Component>("n7");
    m_starRed = &child<ui::Component>("n11").child<ui::Component>("n7");

    // Taken before any refresh shrinks the markers. Later widths are fractions of these two, so
    // measuring again after a refresh would make the markers shrink further each time.
    upNextWidth = m_lvNext->width();
    starNextWidth = m_starNext->width();
}

void DPlaceZombieLevelUpPanel::OnShowed() {
    // Set silently so that OnC1Change does not redraw before the new station's rules and progress
    // are loaded below.
    m_tab->setPageSilently(kLevelTab);
    _m_cur = _params.handle<PlaceRenderItem>();
    _cfg = _m_cur ? PlaceManager::getFruits(_m_cur->index) : nullptr;
    if (!_cfg) return;
    m_name->setText(GlobalConfigManager::getContent(_cfg->n));
    _fruit = valueOr(DataManager::player->fruitsData, _m_cur->index, nullptr);
    // Starting from the current level and star means that rows unlocked earlier do not play their
    // unlock animation on opening.
    _oldlv = _fruit ? _fruit->lv : 0;
    _oldstar = _fruit ? _fruit->star : 0;
    _lv_atts = &_cfg->lv_attarr;
    _star_atts = &_cfg->star_attarr;
    ShowMod();
    UpdateShow(false);
}

// Stops what could still call back into the panel: the pause timer of the star button and the bar
// tweens, whose callbacks write texts and refill the list.
void DPlaceZombieLevelUpPanel::OnHided() {
    if (_model) _model->remove();
    _model = nullptr;
    timers().removeAll(this);
    tweens().kill(*m_lvBar);
    tweens().kill(*m_starBar);
}

void DPlaceZombieLevelUpPanel::HandleNotification(int, const Value&) {
    if (!_cfg || !_m_cur) return;
    // Looked up afresh, so the refresh works on the entry the player's data holds now, or on null
    // if there is none.
    _fruit = valueOr(DataManager::player->fruitsData, _m_cur->index, nullptr);
    UpdateShow(true);
}

void DPlaceZombieLevelUpPanel::OnLvUpClick() {
    if (!_m_cur) return;
    // One button serves both tabs, so the open tab decides which step is requested. Nothing is
    // redrawn here; that waits for the notification.
    if (m_tab->page() == kStarTab) {
        PlaceManager::OnStarUp(_m_cur->index);
    } else {
        PlaceManager::OnLvUp(_m_cur->index);
    }
}

void DPlaceZombieLevelUpPanel::OnPlantingClick() {
    if (_m_cur) _m_cur->active();
    hide();
}

void DPlaceZombieLevelUpPanel::OnC1Change() {
    UpdateShow(false);
}

void DPlaceZombieLevelUpPanel::OnShowItemTips() {
    // The tip opens only while the cell's key holds an item id of type int16_t.
    if (m_item->_key.is<int16_t>()) PanelMgr::showItemTip(m_item->_key.as<int16_t>());
}

void DPlaceZombieLevelUpPanel::OnLightClick() {
    if (_m_cur) PanelMgr::ShowPanel(DPlaceLightPanel::NAME, _m_cur->index);
}

void DPlaceZombieLevelUpPanel::ShowMod() {
    showZombieAtWork(_model, *holder, _cfg->res1, kModelAt);
}

void DPlaceZombieLevelUpPanel::UpdateShow(bool islv) {
    // Kept in a field because the list calls the row renderers, which have no parameter for it.
    m_islv = islv;
    if (!_cfg) return;
    if (!_fruit) {
        m_page->setPage(kNoPlot);
        // The chapter number packs two parts: 3012 is shown as 3 and 12.
        m_unlock->setText(GlobalConfigManager::getContent("place_26", _cfg->chapter / 1000, _cfg->chapter % 1000));
        return;
    }
    m_page->setPage(_fruit->time > 0 ? kPlanted : kNotPlanted);
    // Clamped because a star count beyond the controller's pages would name a page that does not
    // exist.
    m_stars->setPage(std::clamp(_fruit->star, 0, m_stars->pageCount() - 1));
    if (m_tab->page() == kStarTab) {
        UpdateStarUpShow(islv);
    } else {
        UpdateLvUpShow(islv);
    }
    // Both tab dots are refreshed whichever tab is open, while the button's dot follows the open
    // tab.
    const bool canLevel = PlaceManager::CanLvUp(*_cfg, *_fruit);
    const bool canStar = PlaceManager::CanStarUp(*_cfg, *_fruit);
    ItemRener::showRed(m_lvRed, ItemRener::Dot, canLevel ? 1 : 0);
    ItemRener::showRed(m_starRed, ItemRener::Dot, canStar ? 1 : 0);
    ItemRener::showRed(m_btnRed, ItemRener::Dot, (m_tab->page() == kStarTab ? canStar : canLevel) ? 1 : 0);
}

void DPlaceZombieLevelUpPanel::showCost(const IntList& item, const IntList& money, bool plainDigits) {
    ItemRener::showItem(*m_item, item[kId], NAME, 0);
    m_btnMoney->setText(plainDigits ? std::to_string(money[kCount]) : GlobalFunction::numToStr(money[kCount]));
    // Too little money only colours the price; whether the button is enabled is decided by the
    // callers from the item count.
    m_btnMoney->setColor(have(money[kId]) < money[kCount] ? kShortColor : kPlainColor);
}

void DPlaceZombieLevelUpPanel::UpdateLvUpShow(bool islv) {
    const int lv = _fruit->lv;
    const int top = DataManager::player->level;
    const int steps = _cfg->lv_up.size();
    m_lvNext->setVisible(false);
    bool atMax = false;
    m_btnLabel->setText(GlobalConfigManager::getContent("place_lvup"));

    // The entry at index lv is the cost of leaving level lv. The last entry is not offered as a
    // step.
    if (lv < steps - 1) {
        const PlaceCfg::C_p_lvup& step = _cfg->lv_up[lv];
        ItemRener::showItem(*m_item, step.needitem[kId], NAME, 0);
        // A plot cannot be raised past the player's own level, which is also the bar's maximum.
        if (lv < top) {
            m_btnPage->setPage(kAction);
            m_need->setText(needText("FruitLevel", step.needitem));
            _bLvBtn = have(step.needitem[kId]) >= step.needitem[kCount];
            // After a step the button stays off even if the next cost is at hand. The list rows
            // turn it on again once the bar has moved, so a second step cannot be requested during
            // the animation.
            m_btn->setEnabled(_bLvBtn && !islv);
            showCost(step.needitem, step.needmoney, false);
            // At level 10 with a player level of 40 the marker takes a quarter of its full width.
            m_lvNext->setWidth(ratio(lv, top) * upNextWidth);
        } else {
            m_need->setText(GlobalConfigManager::getContent("FruitTip_1"));
            m_btnLabel->setText(GlobalConfigManager::getContent("FruitTip_1"));
            m_btnPage->setPage(kNoAction);
            m_btn->setEnabled(false);
            _bLvBtn = false;
            atMax = true;
        }
    } else {
        // With no further step to pay for, the cell shows the item of the previous one. The test
        // keeps the index from going below 0 at level 0.
        if (lv >= 1) ItemRener::showItem(*m_item, _cfg->lv_up[lv - 1].needitem[kId], NAME, 0);
        m_need->setText(GlobalConfigManager::getContent("talent_3"));
        m_btnPage->setPage(kNoAction);
        m_btn->setEnabled(false);
        m_btnLabel->setText(GlobalConfigManager::getContent("FruitTip_1"));
        _bLvBtn = false;
        atMax = true;
    }
    m_lvBar->setMax(top);

    // Captures atMax by value because it may run after this function has returned. Refilling the
    // list here makes newly unlocked rows appear only when the bar has reached its new value.
    const auto fill = [this, atMax] {
        const auto value = static_cast<int>(m_lvBar->value());
        m_lvTitle->setText(atMax ? fmt::format("{}/{}", value, static_cast<int>(m_lvBar->max())) : "");
        m_lvValue->setText(atMax ? std::string("LV") : std::to_string(value));
        m_list->setCount(_lv_atts->rowCount());
    };
    if (!islv) {
        m_lvBar->setValue(lv);
        fill();
        return;
    }
    m_lvNext->setVisible(true);
    // The marker plays first, then the bar moves to the new level while the marker plays again,
    // and fill runs at the end.
    m_lvMove->play({this, [this, lv, fill] {
                        m_lvBar->tweenValue(lv, kBarSeconds).onComplete(this, fill);
                        m_lvMove->play();
                    }});
}

void DPlaceZombieLevelUpPanel::UpdateStarUpShow(bool islv) {
    const int s = _fruit->star;
    const int p = _fruit->starpor;
    const int steps = _cfg->star_up.size();
    // The flag is shared with the level tab, so it is cleared here and set again only for a
    // breakthrough whose item is at hand.
    _bLvBtn = false;
    m_starNext->setVisible(false);
    m_list->setCount(_star_atts->rowCount());
    m_btnLabel->setText(GlobalConfigManager::getContent("place_starup"));

    if (s < steps - 1) {
        m_btnPage->setPage(kAction);
        // Thresholds and costs are read at the star being worked towards, s + 1, unlike the level
        // table, which is read at the current level.
        const int threshold = _cfg->star[s + 1];
        m_starBar->setMax(threshold);
        if (islv) {
            m_starNext->setVisible(true);
            m_starMove->play({this, [this, p] {
                                  // The percentage is rewritten on each tween step, so the text
                                  // counts along with the bar.
                                  m_starBar->tweenValue(p, kBarSeconds).onStep(this, [this] {
                                      m_starTitle->setText(
                                          fmt::format("{}%", percentOf(m_starBar->value(), m_starBar->max())));
                                  });
                                  m_starMove->play();
                              }});
        } else {
            m_starBar->setValue(p);
            m_starTitle->setText(fmt::format("{}%", percentOf(p, threshold)));
        }

        const PlaceCfg::C_p_starup& step = _cfg->star_up[s + 1];
        // Below the threshold a step adds progress: a value of 20 against a threshold of 200 reads
        // " (+10%)". At the threshold the row may ask for a separate breakthrough cost instead.
        if (p < threshold) {
            m_starGain->setText(fmt::format(" (+{}%)", percentOf(step.value, threshold)));
            m_need->setText(needText("FruitStar", step.needitem));
            m_btn->setEnabled(have(step.needitem[kId]) >= step.needitem[kCount]);
            showCost(step.needitem, step.needmoney, true);
            m_starNext->setWidth(ratio(p, threshold) * starNextWidth);
        } else if (step.starneeditem) {
            m_btnLabel->setText(GlobalConfigManager::getContent("place_break"));
            m_starGain->setText("");
            m_need->setText(needText("FruitStar", step.starneeditem));
            _bLvBtn = have(step.starneeditem[kId]) >= step.starneeditem[kCount];
            m_btn->setEnabled(_bLvBtn);
            showCost(step.starneeditem, step.starneedmoney, false);
        }
    } else {
        // At the top star the cell keeps the item of the current row, and the bar is fixed at 100
        // of 100 whatever the stored progress is.
        if (s < steps) ItemRener::showItem(*m_item, _cfg->star_up[s].needitem[kId], NAME, 0);
        m_need->setText(GlobalConfigManager::getContent("FruitTip_2"));
        m_btnLabel->setText(GlobalConfigManager::getContent("FruitTip_2"));
        m_btnPage->setPage(kNoAction);
        m_btn->setEnabled(false);
        m_starBar->setMax(100);
        m_starBar->setValue(100);
        m_starGain->setText("");
        m_starTitle->setText("MAX");
    }

    // A new star empties the bar: the button waits until the bar has been seen to start again.
    if (islv && m_btn->isEnabled() && m_starBar->value() == 0 && s > 0) {
        m_btn->setEnabled(false);
        m_starNext->setVisible(false);
        // Owned by the panel, so OnHided removes it if the screen closes during the pause.
        timers().add(kStarButtonPause, 1, {this, [this] { m_btn->setEnabled(true); }});
    }
}

// Table rows start at 1, and the tab is read at render time because both tabs fill the same list.
// The row functions use _fruit unchecked: UpdateShow returns before filling the list when there is
// none.
void DPlaceZombieLevelUpPanel::RenderListItem(int index, ui::Component& item) {
    const int row = index + 1;
    if (m_tab->page() == kStarTab) {
        if (row < _star_atts->size()) showStarRow((*_star_atts)[row], item);
    } else if (row < _lv_atts->size()) {
        showLevelRow(index, (*_lv_atts)[row], item);
    }
}

void DPlaceZombieLevelUpPanel::showStarRow(const PlaceCfg::C_p_staratt& bonus, ui::Component& item) {
    auto& text = item.child<ui::Text>("n0");
    ui::Controller& page = item.controller("c1");
    text.setText(starBonusText(bonus));
    const int s = _fruit->star;
    if (s < bonus.luck) {
        item.child<ui::Text>("n3").setText(GlobalConfigManager::getContent("Fruit_2", bonus.luck));
        // Reached by the latest step: with _oldstar 1 and two stars now, a row that needs 2 lands
        // here, and one that needs 1 is already open.
        page.setPage(kLocked);
    } else if (_oldstar < bonus.luck && _oldstar < s) {
        if (m_islv) {
            item.transition("t0").play();
            PanelMgr::ShowPanel(DPlaceGetStarPanel::NAME, text.text());
            // The open page is set after a delay, so the row's animation starts on its earlier
            // look. The timer belongs to the item, whose controller it refers to.
            timers().add(kRowUnlockDelay, 1, {&item, [&page] { page.setPage(kUnlocked); }});
        }
        // Marks the star as seen, so a later redraw does not repeat the animation. If one step
        // reaches two rows, the first takes the animation and the second just opens.
        _oldstar = s;
    } else {
        page.setPage(kUnlocked);
    }
}

void DPlaceZombieLevelUpPanel::showLevelRow(int index, const PlaceCfg::C_p_lvatt& bonus, ui::Component& item) {
    ui::Controller& page = item.controller("c1");
    const int lv = _fruit->lv;
    item.child<ui::Text>("n0").setText(levelBonusText(bonus, lv));
    if (lv < bonus.luck) {
        item.child<ui::Text>("n3").setText(GlobalConfigManager::getContent("Fruit_1", bonus.luck));
        page.setPage(kLocked);
    } else if (_oldlv < bonus.luck && _oldlv < lv) {
        if (m_islv) {
            // A row above may have enabled the button already. It goes off again for this
            // animation and then returns to what the item count allows.
            if (_bLvBtn) m_btn->setEnabled(false);
            item.transition("t0").play({this, [this] { m_btn->setEnabled(_bLvBtn); }});
            timers().add(kRowUnlockDelay, 1, {&item, [&page] { page.setPage(kUnlocked); }});
        }
        _oldlv = lv;
    } else {
        page.setPage(kUnlocked);
        // When a step unlocks nothing new at the first row, that row still plays a short animation
        // of its own.
        if (m_islv && index == 0) item.transition("t1").play();
        // This gives the button back after a step: UpdateLvUpShow left it off, and an open row
        // restores it if the item cost is at hand.
        if (m_islv && _bLvBtn && !m_btn->isEnabled()) m_btn->setEnabled(true);
    }
}

// The length of att picks the wording. Slot 0 is unused, so two entries carry one value and three
// carry two. A single value is an hourly income for type 1 and otherwise a percentage in
// hundredths, so 1500 reads "15%".
std::string DPlaceZombieLevelUpPanel::levelBonusText(const PlaceCfg::C_p_lvatt& bonus, int lv) const {
    const IntList& att = bonus.att;
    const IntList& added = _cfg->lv_addAtt;
    const int price = _cfg->att.size() > kPrice ? _cfg->att[kPrice] : 0;
    const bool incomeRow = bonus.type == 1 && att.size() == 2;
    std::string shown;
    if (att.size() < 2) {
        shown = GlobalConfigManager::getContent(bonus.n);
    } else if (att.size() == 3) {
        shown = GlobalConfigManager::getContent(bonus.n, att[1], att[2]);
    } else if (incomeRow && bonus.luck == 1 && lv < added.size() && added[lv] > 0) {
        // The row for level 1 shows the present income and not its fixed value: a price of 10 with
        // 5 added at this level is shown as the hourly rate of 15.
        shown = GlobalConfigManager::getContent(bonus.n, perHour(price + added[lv]));
    } else if (incomeRow) {
        shown = GlobalConfigManager::getContent(bonus.n, perHour(att[1]));
    } else {
        shown = GlobalConfigManager::getContent(bonus.n, fmt::format("{}%", att[1] / kHundredths));
    }
    // Appends what the next level would add: with 5 added now and 8 at the next level, the hourly
    // rate of 3. The bound keeps lv + 1 inside the table.
    if (incomeRow && bonus.luck == 1 && lv < added.size() - 1 && added[lv + 1] > 0) {
        shown += GlobalConfigManager::getContent("place_32", perHour(added[lv + 1] - added[lv]));
    }
    return shown;
}

}  // namespace GameWorld::UI::Panel
