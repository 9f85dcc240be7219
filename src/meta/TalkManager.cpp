/*
 * Turns a talk id into an outcome in open, which shows a panel or starts the fly-in where the id
 * asks for it. The action goes to the panel only when one is shown; for the other outcomes talk
 * and talkThen each decide whether to run it. OnTrigger picks a dialogue by its stage condition
 * and starts it through talk.
 */
#include "meta/TalkManager.h"

#include "data/config/GlobalConfigManager.h"
#include "data/config/TalkCfg.h"
#include "fight/run/FightManager.h"
#include "frame/scenes/GameWorld.h"
#include "frame/scenes/SceneBase.h"
#include "meta/ChapterManager.h"
#include "meta/NewGuideManager.h"
#include "ui/PanelMgr.h"

namespace GameWorld::GameScripts::Manager {
namespace {

constexpr int kIdsPerRange = 1000;
constexpr int kFirstPlayDialogues = 1000;
constexpr int kFirstPlayBubbles = 2000;
constexpr int kSilent = 3000;
constexpr int kFlyIn = 1003;
constexpr int kFlyInDialogue = 3;

enum class Outcome { Shown, FlyIn, StageHasStar, GuideIsComplete, Silent };

bool leadsToCompleteGuide(int dialogue) {
    // The guide is read from the dialogue's last line; without lines or a guide the dialogue is
    // never held back.
    const auto* last = GlobalConfigManager::TalkCfg2()->cfg[dialogue].last();
    const int guide = last ? last->guide : 0;
    return guide > 0 && NewGuideManager::IsCompleteGudieID(guide);
}

Outcome open(int id, const Action& complete) {
    // Must come first: 1003 lies in the first-play range and would otherwise open dialogue 3
    // directly, or be skipped on a stage with a star.
    if (id == kFlyIn) {
        if (const Ref<SceneBase> scene = GameWorld::Instance().Cur_Scene) scene->startFly(kFlyInDialogue);
        return Outcome::FlyIn;
    }
    // This also catches ids from 3000, so on a stage with a star talk completes them at once.
    if (id >= kFirstPlayDialogues &&
        ChapterManager::getLevelStar(FightManager::CurChapter, FightManager::CurLevel) > 0) {
        return Outcome::StageHasStar;
    }
    if (id >= kSilent) return Outcome::Silent;

    // 2005 becomes bubble 5, and 12 stays dialogue 12.
    const int number = id % kIdsPerRange;
    const bool isBubble = id >= kFirstPlayBubbles;
    if (!isBubble && leadsToCompleteGuide(number)) return Outcome::GuideIsComplete;

    PanelMgr::ShowPanel(isBubble ? "DNPCTalkPanel2" : "DNPCTalkPanel", Params{number, complete});
    return Outcome::Shown;
}

bool isDue(const CfgList<TalkCfg::C_t_cfg>& lines) {
    const TalkCfg::C_t_cfg* first = lines.find(1);
    if (!first || !first->con || !first->con->level) return false;
    const IntList& stageAndStars = first->con->level;
    // The stars must match exactly: a dialogue that asks for 1 is not due at 3.
    return ChapterManager::getLevelStar(stageAndStars[1]) == stageAndStars[2];
}

}  // namespace

bool TalkManager::talk(int talk_id, const Action& complete) {
    const Outcome outcome = open(talk_id, complete);
    if (outcome == Outcome::StageHasStar) complete();
    // A silent id answers true and the fly-in false, and both drop the action.
    return outcome == Outcome::Shown || outcome == Outcome::Silent;
}

void TalkManager::talkThen(int talk_id, const Action& next) {
    const Outcome outcome = open(talk_id, next);
    if (outcome != Outcome::Shown && outcome != Outcome::FlyIn) next();
}

void TalkManager::OnTrigger() {
    const auto& dialogues = GlobalConfigManager::TalkCfg2()->cfg.items();
    for (int number = 1; number < countOf(dialogues); ++number) {
        if (!isDue(dialogues[number])) continue;
        talk(number);
        return;
    }
}

}  // namespace GameWorld::GameScripts::Manager
