/*
 * Runs a prize wheel on timers and callbacks while the fight is held paused. Showing it shuffles
 * the prizes into the ring, sets up the box model, brings the cells in and then lets an idle light
 * walk round them. The start button plays a video; its result comes back as ID_BoxAwardBack, whose
 * id is looked up in the shuffled list, and the light spins to that cell before the prize is
 * granted and the screen hidden. The spinning flag, awdId and index carry the result through these
 * steps, and OnHided gives back the pause and cancels the timers still waiting.
 */
#include "screens/fight/DFightBoxPanel.h"

#include "data/GlobalFunction.h"
#include "data/config/ChapterCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/PlayerData.h"
#include "data/player/PlayerManager.h"
#include "fight/run/FightManager.h"
#include "frame/sound/SoundManager.h"
#include "meta/ChapterManager.h"
#include "meta/DataManager.h"
#include "meta/advManager.h"
#include "platform/core/Random.h"
#include "platform/core/Timers.h"
#include "platform/core/Tweens.h"
#include "platform/ui/Ui.h"
#include "screens/fight/DFightTopPanel.h"
#include "services/LogEventManager.h"
#include "services/MobileAdsManager.h"
#include "ui/renders/ModelRender.h"
#include "ui/widgets/ItemRener.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DFightBoxPanel);

namespace {

// Progress steps of the analytics funnel.
constexpr int kStepShown = 6612;
constexpr int kStepGranted = 6613;
constexpr int kStepHidden = 6614;

constexpr int kFirstCellName = 4;
constexpr const char* kBoxModel = "Actor/Prefabs/Monster/82/A_P_Monster_82_box_Root.prefab";
constexpr const char* kHintEffect = "Effect/209/effect_209_2.prefab";
constexpr Vec3 kHintPosition{0, 0, 600};
constexpr Vec3 kHintScale{100, 100, 100};
constexpr float kPrizesAfter = 1;
constexpr float kHintAfter = 2;
constexpr float kIdleStep = 0.5f;
/// Five rounds of the ring, and then some, before the light stops.
constexpr int kSpinSteps = 30;
constexpr float kSpinSeconds = 2;
constexpr float kGrantAfter = 0.5f;
constexpr float kItemFlySeconds = 1;
constexpr float kMoneyFlySeconds = 1.4f;
constexpr int kFlyOffset = 200;
constexpr int kFlyCount = 10;

}  // namespace

void DFightBoxPanel::CreateComponents() {
    for (int cell = 0; cell < kCells; ++cell) {
        // The ring's cells are named from n4, so cell 0 is n4 and cell 5 is n9; the button and the
        // light are found below the cell.
        const std::string name = "n" + std::to_string(cell + kFirstCellName);
        bind(cells[cell], name);
        bind(itemButtons[cell], name + "/n0");
        bind(imgItems[cell], name + "/n2");
    }
    bind(awdAni, "t0");
    bind(modeGrp, "n19");
    bind(numTextField, "n10");
    bind(startButton, "n12");
    bind(effGraph, "effgraph");
    effGraph->setVisible(false);
    startButton->onClick.add(this, &DFightBoxPanel::onStart);
}

void DFightBoxPanel::OnShowed() {
    advManager::prepareVideo();
    LogEventManager::sendLog(kStepShown);
    FightManager::addPauseNum();
    isBackClose = true;
    spinning = false;
    lastAudioIndex = -1;
    // Plays just time 0 of the transition, which leaves it at its start; the callback then decides
    // about the hint. The full run waits for playAwdani.
    awdAni->play({.from = 0, .to = 0}, {this, &DFightBoxPanel::OnPlayEndComplete});
    PanelMgr::ShowPanel("DMainTopPanel", true);
    awdId = 0;
    aniStarIndex = 0;
    if (model) model->remove();
    model = makeRef<ModelRender>();
    model->_noTimeScale = true;
    _boxAwards = ChapterManager::boxAwards();

    awdses.clear();
    if (_boxAwards) {
        for (const C_c_boxawd_lib& library : _boxAwards->rows()) {
            for (const C_c_boxawd_awds& prize : library.awds.rows()) awdses.push_back(&prize);
        }
    }
    // The order changes from show to show, so a prize's place says nothing of its id and onBoxBack
    // has to search for it. The entries point into the config rows; the swap moves the pointers,
    // not the rows.
    for (int i = 0; i < countOf(awdses); ++i) std::swap(awdses[i], awdses[rng().below(0, countOf(awdses))]);

    initLight();
    showAwards();
    updateNum();
    showMode();
}

void DFightBoxPanel::initLight() {
    for (int cell = 0; cell < kCells; ++cell) {
        imgItems[cell]->setVisible(false);
        cells[cell]->setVisible(false);
    }
}

void DFightBoxPanel::showAwards() {
    for (int cell = 0; cell < kCells && cell < countOf(awdses); ++cell) {
        const IntRows& awd = awdses[cell]->awd;
        // Award rows and their columns count from 1: awd[1][1] is the item and awd[1][2] its
        // count. An award without rows has no such element to read.
        if (awd.rowCount() == 0) continue;
        ItemRener::showItem(*itemButtons[cell], static_cast<int16_t>(awd[1][1]), strName, awd[1][2]);
    }
}

void DFightBoxPanel::updateNum() {
    numTextField->setText(GlobalConfigManager::getContent("box_2", ChapterManager::getBoxAwdResidNum()));
}

void DFightBoxPanel::showMode() {
    const CfgRef<C_c_pshow_mode>& mode = GlobalConfigManager::ChapterCfg2()->boxawd->mode;
    // The timer that brings in the prizes is started at the end of this method, so without a mode
    // record neither their entrance nor the idle light begins.
    if (!mode) return;
    model->change(kBoxModel, *modeGrp, mode->pos, mode->scale, mode->angle);
    model->playAct(0);
    timers().after(kPrizesAfter, this, &DFightBoxPanel::playAwdani);
}

void DFightBoxPanel::playAwdani() {
    for (const Handle<ui::Component>& cell : cells) cell->setVisible(true);
    model->playEff();
    SoundManager::play("Audio_Success");
    awdAni->play({this, &DFightBoxPanel::onAwdaniEnd});
}

void DFightBoxPanel::onAwdaniEnd() {
    // The check keeps the idle timer from starting on a screen that is already hidden, where
    // OnHided has done its removing.
    if (isShowing()) timers().every(kIdleStep, this, &DFightBoxPanel::showDefaultAni);
}

void DFightBoxPanel::showDefaultAni() {
    // Lights the current cell and then moves on, so aniStarIndex names the cell that comes next
    // and the spin can take over from there without a jump.
    onTweenUpdate(static_cast<float>(aniStarIndex));
    aniStarIndex = (aniStarIndex + 1) % kCells;
}

void DFightBoxPanel::onTweenUpdate(float v) {
    const int step = truncToInt(v);
    // The spin passes fractional values, many to one step: 7.2 and 7.9 are both step 7, which
    // lights cell 7 % 6 = 1 and ticks once.
    for (int cell = 0; cell < kCells; ++cell) imgItems[cell]->setVisible(cell == step % kCells);
    if (step == lastAudioIndex) return;
    lastAudioIndex = step;
    // The idle light is silent; the spin ticks.
    if (awdId != 0) SoundManager::play("Audio_Ding");
}

void DFightBoxPanel::OnPlayEndComplete() {
    awdAni->stop();
    if (DataManager::player->fristShowBox) {
        effGraph->setVisible(false);
    } else {
        // The flag is set in PlayEff, not here: a player who starts or leaves within the two
        // seconds gets the hint at the next show.
        timers().after(kHintAfter, this, &DFightBoxPanel::PlayEff);
    }
}

void DFightBoxPanel::PlayEff() {
    effGraph->setVisible(true);
    DataManager::player->fristShowBox = true;
    effModelRender = makeRef<ModelRender>();
    effModelRender->_noTimeScale = true;
    effModelRender->change(kHintEffect, *effGraph, kHintPosition, kHintScale);
}

void DFightBoxPanel::removeHint() {
    timers().remove(this, &DFightBoxPanel::PlayEff);
    if (effModelRender) effModelRender->remove();
    effModelRender = nullptr;
    effGraph->setVisible(false);
}

void DFightBoxPanel::onStart() {
    removeHint();
    if (!ChapterManager::hasBoxAwdNum()) {
        PanelMgr::showTip(GlobalConfigManager::getContent("box_1"), PanelMgr::kTipSeconds);
        return;
    }
    LogEventManager::sendUIClick("rewardvideo", "monster_play");
    advManager::playVoide(VideoReward::TreasureBox);
}

void DFightBoxPanel::HandleNotification(int notify_id, const Value& arg) {
    if (notify_id == ID_BoxAwardBack && arg.isInteger() && isReady()) onBoxBack(arg.toInt());
}

void DFightBoxPanel::OnClosePanel() {
    if (!spinning && !MobileAdsManager::isPlaying) BasePanel::OnClosePanel();
}

void DFightBoxPanel::onBoxBack(int id) {
    // A second result during the spin would replace index, and with it the prize that grant()
    // hands out.
    if (spinning) return;
    awdId = static_cast<float>(id);
    if (id < 1) {
        PanelMgr::showTip(GlobalConfigManager::getContent("box_3"), PanelMgr::kTipSeconds);
        return;
    }
    const auto won = std::find_if(awdses.begin(), awdses.end(), [id](const auto* prize) { return prize->idx == id; });
    if (won == awdses.end()) return;
    // The place in the shuffled list is also the cell where the light must stop; id is the prize's
    // own number and fits neither.
    index = static_cast<int>(won - awdses.begin());
    onPlay();
    updateNum();
}

void DFightBoxPanel::onPlay() {
    // From here the prize is on its way: nothing may close the screen before it is granted.
    spinning = true;
    isBackClose = false;
    startButton->setVisible(false);
    if (m_close2) m_close2->setVisible(false);
    timers().remove(this, &DFightBoxPanel::showDefaultAni);
    // The target is the prize's cell plus 30, a multiple of 6, so the light ends on that cell:
    // from 4 towards cell 2 the value runs from 4 to 32, and 32 % 6 = 2. A new kCells needs a
    // kSpinSteps that it divides. Unscaled time keeps the two seconds free of the time scale.
    tweens()
        .value(this, static_cast<float>(aniStarIndex), static_cast<float>(index + kSpinSteps), kSpinSeconds,
               [this](float v) { onTweenUpdate(v); })
        .ease(Ease::SineInOut)
        .unscaled()
        .onComplete(this, &DFightBoxPanel::onSpinEnd);
}

void DFightBoxPanel::onSpinEnd() {
    timers().after(kGrantAfter, this, &DFightBoxPanel::grant);
}

void DFightBoxPanel::grant() {
    // Closing by hand is off since onPlay, so each way out of here has to end in hide(), at once
    // or when the flight is over.
    if (index >= countOf(awdses)) return hide();
    const C_c_boxawd_awds& prize = *awdses[index];
    // Granted before the flight starts, so the prize does not depend on the animation reaching its
    // end.
    PlayerManager::addItem(prize.awd, false, 1, 1, false, "Event", "roulette");
    LogEventManager::sendLog(kStepGranted);
    if (prize.type == kItemPrize) {
        flyItem(prize.awd.rowCount() > 0 ? prize.awd[1][1] : 0);
        return;
    }
    GlobalFunction::flyMoney(prize.type, GlobalFunction::centreInRoot(*itemButtons[index]), kFlyOffset, kFlyOffset,
                             kFlyCount);
    timers().after(kMoneyFlySeconds, this, &DFightBoxPanel::hide);
}

void DFightBoxPanel::flyItem(int id) {
    const Handle<DFightTopPanel> top = PanelMgr::GetPanel<DFightTopPanel>();
    // Without the top bar there is nowhere to fly to, and the screen would wait for ever.
    if (!top || !top->isShowing() || !top->head) return hide();
    GlobalFunction::FlyItemIcon(id, GlobalFunction::centreInRoot(*itemButtons[index]),
                                GlobalFunction::centreInRoot(*top->head), kItemFlySeconds,
                                {this, [this](const Value&) { hide(); }}, this, Ease::ExpoIn);
}

void DFightBoxPanel::OnHided() {
    LogEventManager::sendLog(kStepHidden);
    FightManager::subPauseNum();
    awdses.clear();
    if (model) model->remove();
    model = nullptr;
    startButton->setVisible(true);
    if (m_close2) m_close2->setVisible(true);
    // A timer left running would act on a hidden screen or on the next show; a late grant() would
    // meet a list that has been cleared or shuffled anew.
    timers().remove(this, &DFightBoxPanel::playAwdani);
    timers().remove(this, &DFightBoxPanel::showDefaultAni);
    timers().remove(this, &DFightBoxPanel::grant);
    timers().remove(this, &DFightBoxPanel::hide);
    tweens().kill(this);
    awdAni->stop();
    PanelMgr::hide("DMainTopPanel");
    if (const Action* next = _params.tryAs<Action>()) {
        // The action runs from a copy, so it stays whole even if running it replaces _params, as
        // opening this screen again could.
        const Action copy = *next;
        copy();
    }
    removeHint();
}

}  // namespace GameWorld::UI::Panel
