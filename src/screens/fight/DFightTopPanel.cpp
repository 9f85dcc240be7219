/*
 * Draws the fight's status strip and keeps it in step with the fight through notifications.
 * OnShowed rebuilds the strip from the fight's, the chapter's and the player's data; after that
 * HandleNotification hands each message to its update method. Level progress is either set at once
 * or runs as a chain: a flicker, then the bar's tween, then the roll of the wave labels, with the
 * boss banner beside it. The static flags direct and _isRefMoney outlive a showing, so they carry
 * over from one to the next until something clears them.
 */
#include "screens/fight/DFightTopPanel.h"

#include <algorithm>
#include <array>

#include "data/config/BufferCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/PlayerData.h"
#include "fight/actors/PlayerObject.h"
#include "fight/buffs/BufferObject.h"
#include "fight/run/ContinueKillManager.h"
#include "fight/run/FightData.h"
#include "fight/run/FightManager.h"
#include "fight/run/SharedHitPoints.h"
#include "frame/scenes/CameraManager.h"
#include "frame/scenes/GameWorld.h"
#include "frame/scenes/SceneBase.h"
#include "meta/DataManager.h"
#include "meta/EquipManager.h"
#include "monsters/MonsterView.h"
#include "platform/core/Random.h"
#include "platform/core/Timers.h"
#include "platform/core/Tweens.h"
#include "platform/render/Camera.h"
#include "platform/ui/Ui.h"
#include "screens/fight/DFightBuff.h"
#include "screens/fight/DFightPanel.h"
#include "screens/fight/FightTips.h"

namespace GameWorld::UI::Panel {
namespace {

constexpr int kGold = 1;
constexpr int kSecondCurrency = 7;
constexpr int kMaxHpAttribute = 1;
constexpr int kLargeHeal = 100;
constexpr float kBannerSeconds = 5;
constexpr float kFlyTargetDrop = 0.18f;
constexpr float kMoneyCountSeconds = 0.2f;
/// The boss bar's trail follows the bar in this time.
constexpr float kBossTrailSeconds = 0.5f;
/// The dancing stage opens without the advance.
constexpr int kDanceChapter = 1;
constexpr int kDanceStage = 7;

int fightMoney() {
    // Without fight data the counters read 0.
    return DataManager::fight ? DataManager::fight->Money : 0;
}

int fightMoney2() {
    return DataManager::fight ? DataManager::fight->Money2 : 0;
}

int bossIndex() {
    // Callers take a value below 1 as a max wave without a boss; with no config loaded the answer
    // is the same.
    return FightManager::MaxWaveCfg ? FightManager::MaxWaveCfg->bossidx : 0;
}

bool isFlying() {
    const Ref<SceneBase>& scene = GameWorld::Instance().Cur_Scene;
    return scene && scene->IsFlying();
}

/// The buff of an icon id of the buffs' family, or null.
const BufferCfg::C_b_cfg* buffOfIcon(int id) {
    // The range is half open. The remainder is taken of the whole id, not of its offset from
    // kBuffIcons, so the two agree only while kBuffIcons is a multiple of kIconsPerFamily.
    if (id < DFightBuff::kBuffIcons || id >= DFightBuff::kBuffIcons + DFightBuff::kIconsPerFamily) return nullptr;
    return GlobalConfigManager::BufferCfg2()->cfg.find(id % DFightBuff::kIconsPerFamily);
}

/// The screens that turn the bar to its bubbles while they are up.
constexpr std::array kBubbleScreens = {"DFightShopPanel", "DFightShopPanel1", "DFightKongTouPanel"};

bool isBubbleScreenShown() {
    return std::ranges::any_of(kBubbleScreens, [](const char* screen) { return PanelMgr::IsShow(screen); });
}

}  // namespace

REGISTER_PANEL(DFightTopPanel);

DFightTopPanel::DFightTopPanel()
    : BasePanel(NAME, {ID_UpdateMyHp, ID_UpdateMyMaxHp, ID_UpdateTempExp, ID_UpdateMyLv, ID_UpdateChapter, ID_FlyMoney,
                       ID_UpdateTempMoney1, ID_UpdateTempMoney2, ID_FlyTextUp, ID_UpdateLevelPro, ID_UpdateWave,
                       ID_UpdateBossHp, ID_UpdateBossMaxHP, ID_TopBubbles, ID_ShowBossHp, ID_ShowNextWave,
                       ID_UpdateTempMoney3}) {}

DFightTopPanel::Person::Person(ui::Component& component)
    : root(&component), c1(component.controller("c1")), c2(component.controller("c2")) {
    c2->setPage(1);
}

void DFightTopPanel::Person::visible(bool shown) const {
    root->setVisible(shown);
}

// Clearing root makes a second call do nothing. visible does not test root, so it must not be
// called afterwards.
void DFightTopPanel::Person::Dispose() {
    if (root) root->dispose();
    root = nullptr;
}

// Finds each part by its name in the layout, so a part renamed there needs the same change here.
// Nested parts are looked up in hp_pro, shield, m_rage, FlyText or m_bosshpcom, so the parent has
// to be bound first.
void DFightTopPanel::CreateComponents() {
    bind(hp_pro, "hp_pro");
    m_addhp = hp_pro->child<ui::Text>("m_addhp");
    m_addhpT0 = hp_pro->transition("t0");
    m_addhpT1 = hp_pro->transition("t1");
    bind(head, "n55");
    bind(m_stop, "n53").onClick.add(this, &DFightTopPanel::onPause);
    bind(iconlist, "iconlist");
    iconlist->itemRenderer = {this, &DFightTopPanel::RenderListItem};
    iconlist->onItemClick.add(this, &DFightTopPanel::onClickItem);
    bind(shield, "shield");
    shield_get = shield->transition("t1");
    shield_lose = shield->transition("t0");
    bind(m_money, "n36");
    bind(moneyico, "n35");
    bind(moneyicobg, "n56");
    bind(moneyani, "t0");
    bind(moneyico2, "n62");
    bind(money2bg, "n61");
    bind(m_money2, "n63");
    bind(moneyani2, "t5");
    bind(m_rage, "n34");
    wave = m_rage->child<ui::Text>("n4");
    wave2 = m_rage->child<ui::Text>("n8");
    Ficker = m_rage->child<ui::Image>("n7");
    FickerTrans = m_rage->transition("t0");
    rolltrans = m_rage->transition("t1");
    person = m_rage->child<ui::Component>("n18");
    // This one is only the pattern for the markers: ShowPersonPro clones it and shows the clones.
    person->setVisible(false);
    ui::Component& flyText = child<ui::Component>("FlyText");
    TipName = flyText.child<ui::Text>("TipName");
    TipTxt = flyText.child<ui::Text>("TipTxt");
    bind(texttrans, "t2");
    bind(nexttrans, "t2");
    bind(nexttex, "n58");
    bind(m_bosshpcom, "n59");
    m_bosshpPro = m_bosshpcom->child<ui::ProgressBar>("n0");
    m_bosshpPro_f = m_bosshpcom->child<ui::ProgressBar>("n1");
    bind(m_bossTrans, "n60");
    bind(m_prot3, "t3");
    bind(m_bossHpTrans, "t4");
    bind(killgrap, "n64");
    bind(killTrans, "t7");
    bind(killtex, "n65");
    bind(starctr, "c2");
    bind(n54, "n54");
}

void DFightTopPanel::OnShowed() {
    PersonPros = ChapterManager::ShopPersonPro();
    m_bossTrans->setVisible(false);
    // Has to come before updateWave, which prints lastmaxwave as the old number. On a fresh
    // showing both wave labels therefore read the same.
    lastmaxwave = FightManager::CurMaxWave();
    Ficker->setWidth(0);

    // With direct set, only the choice between level bar and boss bar is made here, by alpha: a
    // boss index of 2 gives m_rage 0 and m_bosshpcom 1. The flag stays set for UpdateLevelPro
    // further down, which fills in the progress.
    if (direct) {
        m_rage->setAlpha(bossIndex() < 1 ? 1.0f : 0.0f);
        m_bosshpcom->setAlpha(1 - m_rage->alpha());
    } else {
        m_rage->setMax(ChapterManager::LevelTotalPro());
        m_rage->setValue(0);
        updateWave(false);
    }

    // The second currency's icon, background and counter appear only on levels whose config has us
    // set.
    const bool usesSecond = FightManager::LevelCfg && FightManager::LevelCfg->us;
    for (const Handle<ui::Object>& part :
         {moneyico2.as<ui::Object>(), money2bg.as<ui::Object>(), m_money2.as<ui::Object>()}) {
        part->setVisible(usesSecond);
    }
    shield->setVisible(false);
    TipTxt->setText("");
    TipName->setText("");

    // While the refresh is held, the counter keeps its former text.
    if (isRefMoney()) m_money->setText(std::to_string(FightManager::TempGold + fightMoney()));
    m_money2->setText(std::to_string(fightMoney2()));

    // The maximum goes in before the value. The gain of 0 then sets the bar at once, without the
    // "+" text or its animation.
    UpdateMaxHp();
    UpdateHp(0);
    updateWave(false);

    iconlist->setVisible(true);
    _hasIcon.clear();
    _icon.clear();
    iconlist->setCount(0);

    m_stop->setVisible(DataManager::player->comguide);
    UpdateLevelPro();
    ShowPersonPro();
    // A close-up hides this bar; a shop that closed meanwhile could not tell it that its bubbles are gone.
    if (bubbleMode && !isBubbleScreenShown()) bubbles(false);
}

// Puts the level bar back in place of the boss bar and drops the markers, which ShowPersonPro
// clones anew at the next showing. The banner's timer is removed so that hideBossTrans does not
// run for a strip that is already hidden.
void DFightTopPanel::OnHided() {
    m_bosshpcom->setAlpha(0);
    m_rage->setAlpha(1);
    played = false;
    lastmaxwave = 0;
    for (Person& marker : persons) marker.Dispose();
    persons.clear();
    timers().remove(this, &DFightTopPanel::hideBossTrans);
    // A hide in the middle of a fight keeps bubble mode and the money flag, since the same fight
    // will show the strip again.
    if (FightManager::_exit || !FightManager::isFighting) fightLeft();
}

void DFightTopPanel::fightLeft() {
    _isRefMoney = true;
    // Being static, this can run when there is no bar at all. setBubbleMode works on bound parts,
    // hence the test for a ready one.
    if (const Handle<DFightTopPanel> bar = PanelMgr::GetPanel<DFightTopPanel>(); bar && bar->isReady()) {
        bar->setBubbleMode(false);
    }
}

// Checks the argument's type before using it. A missing integer counts as 0 for the hit points'
// gain and the kill's gold, while ID_FlyMoney and the boss messages are ignored without one.
void DFightTopPanel::HandleNotification(int notify_id, const Value& arg) {
    switch (notify_id) {
        case ID_UpdateMyHp: UpdateHp(arg.isInteger() ? arg.toInt() : 0); break;
        case ID_UpdateMyMaxHp: UpdateMaxHp(); break;
        case ID_FlyMoney:
            if (arg.isInteger()) flyMoney(arg.toInt(), false, 0);
            break;
        // Either message refreshes both currencies, so its argument is not read.
        case ID_UpdateTempMoney1:
        case ID_UpdateTempMoney2:
            flyMoney(kGold, false, 0);
            flyMoney(kSecondCurrency, false, 0);
            break;
        case ID_UpdateTempMoney3: flyMoney(kGold, true, arg.isInteger() ? arg.toInt() : 0); break;
        case ID_FlyTextUp: flyText(arg); break;
        case ID_UpdateLevelPro: UpdateLevelPro(); break;
        case ID_UpdateBossHp:
            if (arg.isInteger()) updateBossHp(arg.toInt());
            break;
        case ID_UpdateBossMaxHP:
            if (arg.isInteger()) updateBossMaxHp(arg.toInt());
            break;
        case ID_TopBubbles: bubbles(arg.valueOr(false)); break;
        case ID_ShowBossHp: m_bossHpTrans->play(); break;
        case ID_ShowNextWave: showNextWave(arg.is<std::string>() ? arg.as<std::string>() : arg.describe()); break;
        default: break;
    }
}

Vec3 DFightTopPanel::moneyicopos(float dis) {
    return flyTarget(*moneyico, dis);
}

Vec3 DFightTopPanel::moneyicopos2(float dis) {
    return flyTarget(*moneyico2, dis);
}

// Casts the main camera's ray through the icon's place on the screen, so that a world object sent
// to the result ends up near the icon as the player sees it. Without a camera the result is kZero;
// pos is already updated then, but ray keeps its former value.
Vec3 DFightTopPanel::flyTarget(const ui::Object& icon, float dis) {
    const Vec2 pixels = icon.toScreen();
    pos = pixels;
    const Handle<Camera> camera = CameraManager::MainCamera();
    if (!camera) return kZero;
    ray = camera->screenPointToRay(pixels);
    Vec3 point = ray.pointAt(dis);
    point.y -= kFlyTargetDrop;
    return point;
}

void DFightTopPanel::UpdateMaxHp() {
    // With no player the bar keeps the maximum it had.
    if (FightManager::_player) hp_pro->setMax(FightManager::_player->getAttValue(kMaxHpAttribute));
}

// A gain below 1 covers damage and plain refreshes, and the bar jumps. A real gain lets it glide,
// capped at its maximum: with 520 hit points, a maximum of 500 and a gain of 100, the text reads
// "+100", the bar runs to 500 and m_addhpT0 plays. A gain of 99 would play m_addhpT1.
void DFightTopPanel::UpdateHp(int gain) {
    const int hp = DataManager::fight ? DataManager::fight->hp : 0;
    if (gain < 1) {
        hp_pro->setValue(hp);
        return;
    }
    m_addhp->setText(fmt::format("+{}", gain));
    hp_pro->tweenValue(std::min<double>(hp, hp_pro->max()), 1);
    (gain >= kLargeHeal ? m_addhpT0 : m_addhpT1)->play();
}

// Writes the last max wave seen into one label and the current one into the other, then remembers
// the current one. On a step from 2 to 3 the labels read 2 and 3; another call at 3 makes both
// read 3. Call it once for a step that should roll, or the old number is lost.
void DFightTopPanel::updateWave(bool roll) {
    wave->setText(GlobalConfigManager::getContent("fight_18", lastmaxwave));
    wave2->setText(GlobalConfigManager::getContent("fight_18", FightManager::CurMaxWave()));
    lastmaxwave = FightManager::CurMaxWave();
    if (roll) rolltrans->play();
    if (FightManager::CurMaxWave() == 1 && FightManager::CurWave == 1) {
        const Handle<DFightPanel> hud = PanelMgr::GetPanel<DFightPanel>();
        if (hud && hud->isShowing()) hud->OnTweenMoveHander(false);
    }
}

void DFightTopPanel::UpdateLevelPro() {
    // A refresh during a flight is dropped, and direct stays set for the next one.
    if (isFlying()) return;
    // At level 1 of max wave 1 there is no advance to show, so the bar is set at once, as it is
    // with direct. From level 2 or max wave 2 on, the advance is animated.
    if (!direct && (FightManager::CurLevel > 1 || FightManager::CurMaxWave() > 1)) {
        nexttex->setText(GlobalConfigManager::getContent(pickTip()));
        onPlayNext();
        return;
    }
    direct = false;
    const int total = ChapterManager::LevelTotalPro();
    m_rage->setMax(total);
    m_rage->setValue(FightManager::CurPro);
    // With CurPro 3 of a total of 10 and a bar 400 wide, Ficker becomes 120 wide. A total of 0
    // gives width 0 instead of a division by zero.
    Ficker->setWidth(total > 0 ? static_cast<float>(FightManager::CurPro) / static_cast<float>(total) * m_rage->width()
                               : 0.0f);
    updateWave(false);
}

// Entry 0 is never picked. Three or more entries give a random one of the rest, two give entry 1,
// and a shorter list or no config gives an empty tip.
std::string DFightTopPanel::pickTip() const {
    if (!FightManager::MaxWaveCfg) return {};
    const TextList& tips = FightManager::MaxWaveCfg->toptip_1;
    if (tips.size() > 2) return tips[rng().between(1, tips.size() - 1)];
    if (tips.size() == 2) return tips[1];
    return {};
}

// Starts the flicker, whose end leads to onPlayComplete, and next to it the way to
// onPlayBossTrans. With a boss that is called at once and the tip is not played; without one it
// waits for the tip to finish.
void DFightTopPanel::onPlayNext() {
    if (FightManager::CurMaxWave() == 1 && FightManager::CurWave == 1 && FightManager::CurChapter == kDanceChapter &&
        FightManager::CurLevel == kDanceStage) {
        return;
    }
    if (FightManager::CurLevel < 1) return;
    const int total = ChapterManager::LevelTotalPro();
    Ficker->setWidth(total > 0 ? static_cast<float>(FightManager::CurPro) / static_cast<float>(total) * m_rage->width()
                               : 0.0f);
    FickerTrans->play({this, &DFightTopPanel::onPlayComplete});
    if (bossIndex() > 0) {
        onPlayBossTrans();
    } else {
        FightTips::play(*nexttrans, {this, &DFightTopPanel::onPlayBossTrans});
    }
}

// Second link of the advance. The labels roll only when the bar has arrived, so the old max wave
// stays readable while it moves.
void DFightTopPanel::onPlayComplete() {
    m_rage->setMax(ChapterManager::LevelTotalPro());
    m_rage->tweenValue(FightManager::CurPro, FightManager::ProDuration).onComplete(this, [this] { updateWave(true); });
}

void DFightTopPanel::onPlayBossTrans() {
    // One boss gets one banner, however many progress refreshes arrive while it lives. The flag is
    // cleared by hideBossHp when the boss falls and by OnHided.
    if (played) return;
    // Without a boss, timeStep is set to 1 right here and the level bar returns. With one, that
    // waits for hideBossTrans at the end of the banner.
    if (bossIndex() < 1) {
        ContinueKillManager::Instance().timeStep = 1;
        m_bosshpcom->setAlpha(0);
        m_rage->setAlpha(1);
        return;
    }
    played = true;
    // Both bars are full before the banner shows, so nothing of the previous boss is left on them.
    m_bosshpPro->setValue(m_bosshpPro->max());
    m_bosshpPro_f->setValue(m_bosshpPro_f->max());
    m_bossTrans->setVisible(true);
    m_bossTrans->transition("t0").play();
    timers().after(kBannerSeconds, this, &DFightTopPanel::hideBossTrans);
}

void DFightTopPanel::hideBossTrans() {
    ContinueKillManager::Instance().timeStep = 1;
    m_bossTrans->setVisible(false);
    m_bossTrans->transition("t0").stop();
    // The index is read again because the max wave may have changed during the banner's five
    // seconds.
    if (bossIndex() > 0) m_prot3->play();
}

// Places one marker on the level bar for each entry of PersonPros. Existing markers are reused and
// only lacking ones cloned; all are hidden first, so that spare ones stay out of sight. An entry
// at 5 of a total of 20 on a bar 400 wide lands at x 100.
void DFightTopPanel::ShowPersonPro() {
    const int total = ChapterManager::LevelTotalPro();
    const float width = m_rage->width();
    person->setVisible(false);
    for (const Person& marker : persons) marker.visible(false);
    for (size_t i = 0; i < PersonPros.size(); ++i) {
        const ChapterManager::PersonPro& entry = PersonPros[i];
        if (i >= persons.size()) {
            const Handle<ui::Object> copy = PanelMgr::clone(person);
            // If cloning fails, the markers placed so far remain and the others are left out.
            if (!copy) return;
            copy->setPivot(person->pivot(), true);
            m_rage->addChild(*copy);
            persons.emplace_back(copy->as<ui::Component>());
        }
        Person& marker = persons[i];
        marker.c1->setPage(static_cast<int>(entry.PersonProType));
        marker.maxave = entry.maxwave;
        marker.visible(true);
        const float x = total > 0 ? width * static_cast<float>(entry.pro) / static_cast<float>(total) : 0.0f;
        marker.root->setPosition({x, person->y()});
    }
}

// Only markers that belong to the current max wave change their page, while the strip as a whole
// changes mode even if none matches.
void DFightTopPanel::bubbles(bool b) {
    for (const Person& marker : persons) {
        if (marker.maxave == FightManager::CurMaxWave()) marker.c2->setPage(b ? 0 : 1);
    }
    setBubbleMode(b);
}

void DFightTopPanel::setBubbleMode(bool b) {
    bubbleMode = b;
    // Bubble mode raises the strip to sorting order 4 and hides the parts listed below. The level
    // bar is not among them, so its markers stay visible.
    setSortingOrder(b ? 4 : 0);
    for (const Handle<ui::Object>& part :
         {head.as<ui::Object>(), hp_pro.as<ui::Object>(), m_stop.as<ui::Object>(), moneyico.as<ui::Object>(),
          m_money.as<ui::Object>(), moneyicobg.as<ui::Object>(), n54}) {
        part->setVisible(!b);
    }
}

void DFightTopPanel::flyMoney(int itemId, bool kill, int killMoney) {
    // A refresh that arrives while the counter is held is dropped, not queued. Nothing is lost by
    // it, as the next one reads the full total again.
    if (!isRefMoney()) return;
    if (itemId == kSecondCurrency) {
        m_money2->setText(std::to_string(fightMoney2()));
        moneyani2->play();
        return;
    }
    if (itemId != kGold) return;
    const int total = FightManager::TempGold + fightMoney();
    if (!kill) {
        m_money->setText(std::to_string(total));
        moneyani->play();
        return;
    }
    // Counts up from whatever the counter shows, which may be no number at all.
    const int shown = parseInt(m_money->text()).value_or(0);
    // Going from 120 to 150, the label runs through whole numbers for 0.2 s and then the kill's
    // own gold pops up as "+30".
    moneyTween = &tweens()
                      .value(this, static_cast<float>(shown), static_cast<float>(total), kMoneyCountSeconds,
                             [this](float value) { m_money->setText(std::to_string(roundToInt(value))); })
                      .onComplete(this, [this, killMoney] {
                          // The strip may have been hidden while the count was running.
                          if (!isShowing()) return;
                          killtex->setText(fmt::format("+{}", killMoney));
                          killTrans->play();
                      });
    moneyani->play();
}

// The argument has two meanings. If it is a key of MonsterTotalMaxHp, the bars show that shared
// pool; otherwise it is the boss's hit points themselves. In both cases the front bar jumps to the
// new value and m_bosshpPro_f glides after it.
void DFightTopPanel::updateBossHp(int v) {
    auto& maxima = SharedHitPoints::MonsterTotalMaxHp;
    auto& current = SharedHitPoints::MonsterTotalCurHp;
    if (maxima && maxima->contains(v)) {
        // A pool with a maximum but no current entry counts as 0, and so as defeated.
        const int now = current && current->contains(v) ? (*current)[v] : 0;
        m_bosshpPro->setMax((*maxima)[v]);
        m_bosshpPro->setValue(now);
        m_bosshpPro_f->setMax((*maxima)[v]);
        m_bosshpPro_f->tweenValue(now, kBossTrailSeconds);
        if (now <= 0) {
            // Once the pool is erased, a later message with the same number is read as plain hit
            // points.
            maxima->erase(v);
            if (current) current->erase(v);
            hideBossHp();
        }
        return;
    }
    m_bosshpPro->setValue(v);
    if (const std::optional<int> max = bossMaxHp(FightManager::ArrestMonster.get())) m_bosshpPro->setMax(*max);
    m_bosshpPro_f->tweenValue(v, kBossTrailSeconds);
    if (v <= 0) hideBossHp();
}

// Fills the bar and its trail at once, so a new boss starts full with no trail running.
void DFightTopPanel::updateBossMaxHp(int max) {
    for (const Handle<ui::ProgressBar>& bar : {m_bosshpPro, m_bosshpPro_f}) {
        bar->setMax(max);
        bar->setValue(max);
    }
}

void DFightTopPanel::hideBossHp() {
    // Lets the next boss have its banner within the same showing.
    played = false;
    m_prot3->playReverse();
    m_bossHpTrans->playReverse();
}

void DFightTopPanel::flyText(const Value& texts) {
    // Expects a name followed by a text. Other types and shorter lists are ignored, while further
    // entries are not read.
    const auto* pair = texts.tryAs<std::vector<std::string>>();
    if (!pair || pair->size() < 2) return;
    TipName->setText((*pair)[0]);
    TipTxt->setText((*pair)[1]);
    FightTips::play(*texttrans);
}

void DFightTopPanel::showNextWave(const std::string& text) {
    nexttex->setText(text);
    FightTips::play(*nexttrans);
}

void DFightTopPanel::onPause() {
    PanelMgr::ShowPanel("DFightPausePanel", true);
}

void DFightTopPanel::RenderListItem(int index, ui::Component& item) {
    if (index < 0 || index >= static_cast<int>(_icon.size())) return;
    const int id = _icon[index];
    // The cell carries its icon id in _key and the buff's end time in _obj. The latter is cleared
    // first, as is the title, so that a cell whose buff is not held shows no time from an earlier
    // rendering.
    item._key = id;
    item._obj = Value();
    ui::Image& icon = item.child<ui::Image>("icon");
    ui::Text& title = item.child<ui::Text>("title");
    title.setText("");
    const BufferCfg::C_b_cfg* buff = buffOfIcon(id);
    if (!buff) {
        icon.setUrl("");
        return;
    }
    icon.setUrl(EquipManager::getIconPath(IconKind::Fight, buff->icon));
    if (const BufferObject* held = DFightBuff::heldBuff(id % DFightBuff::kIconsPerFamily)) {
        item._obj = held->endtime;
        title.setText(DFightBuff::secondsLeft(held->endtime));
    }
}

void DFightTopPanel::onClickItem(ui::Component& /*item*/) {
    // The list stays hidden until OnShowed shows it again. The other panel gets a pointer to
    // _icon, not a copy, so this strip has to outlive its use.
    iconlist->setVisible(false);
    PanelMgr::ShowPanel("DFightBuff", &_icon);
}

}  // namespace GameWorld::UI::Panel
