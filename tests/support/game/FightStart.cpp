#include "support/game/FightStart.h"

#include "data/config/ChapterCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/Ids.h"
#include "data/player/PlayerManager.h"
#include "fight/actors/PlayerObject.h"
#include "fight/effects/EffectObject.h"
#include "fight/run/FightManager.h"
#include "fight/weapons/GunManager.h"
#include "fight/weapons/SkillComponent.h"
#include "fight/weapons/SkillObject.h"
#include "frame/scenes/CameraManager.h"
#include "frame/scenes/GameWorld.h"
#include "meta/ChapterManager.h"
#include "meta/ChapterTaskManager.h"
#include "meta/DataManager.h"
#include "meta/NewGuideManager.h"
#include "monsters/MonsterAiKinds.h"
#include "monsters/MonsterObject.h"
#include "platform/core/Failure.h"
#include "platform/render/Camera.h"
#include "platform/scene/Node.h"
#include "platform/ui/Object.h"
#include "support/Screens.h"
#include "support/game/Items.h"
#include "support/game/Player.h"
#include "ui/PanelMgr.h"

namespace support {

using namespace GameWorld;
using GameWorld::GameScripts::Manager::FightManager;

namespace {

constexpr int kPlentyOfStamina = 60;
// What a box can pay besides money.
// Far enough round the player, up and down, to take in the whole level, and on either side.
constexpr float kWholeLevel = 200, kWholeHeight = 50;
constexpr int kAnyCamp = 0;
// A drag turns the view by the settings' sensitivity, in degrees a pixel; in one aim the finger moves at most this
// share of the screen's width, and is lifted and put back in the middle when it would leave this share round the
// middle.
constexpr float kLeastSensitivity = 0.01f, kAimReach = 0.3f, kFingerRoom = 0.45f;
// The throw's ring follows the finger by half of its pull, in steps of at most this many pixels, with the finger kept
// this share of the screen clear of its edges.
constexpr float kRingFollows = 0.5f, kRingStep = 40, kEdgeMargin = 0.05f;
// A finger moves over this many frames, as a real one would.
constexpr int kMoveFrames = 4;

/// What the fight's screens offer to go on, tried in this order: a window and the button in it.
constexpr std::pair<const char*, const char*> kWaysOn[] = {
    {"DFightRelivePanel", "m_ok2"},                                  // a revive for a video
    {"DFightShopPanel", "m_list/0"},                                 // the first offer of a shop
    {"DFightShopPanel1", "m_list/0"},  {"DLevelUpPanel", "skill0"},  // the first talent of a level-up
    {"DLevelUpPanel", "skill1"},       {"DFightPausePanel", "ContinueBtn"}, {"DFightSuccessPanel", "getBtn"},
    {"DFightDefeatPanel", "closebtn"}, {"DFightKongTouPanel", "m_list/0"},  // the first gift of an airdrop
    {"DFightBoxPanel", "n12"},  // a spin of the treasure box's roulette for a video
};

Ref<MonsterObject> nearestLivingMonster() {
    const Ref<PlayerObject>& player = FightManager::_player;
    if (!player || !player->isInitized) return nullptr;
    Ref<MonsterObject> best;
    float bestDistance = std::numeric_limits<float>::max();
    for (const Ref<MonsterObject>& monster :
         FightManager::GetMonstersByRadius(player->getCurPosition(), kWholeLevel, kWholeHeight, kAnyCamp)) {
        // Those on the player's own side, such as a crab, are no targets.
        if (monster->isDead || !monster->isInitized || monster->isDisposed || monster->camp == player->camp) continue;
        // Nor are the milk-tea van and the bushes that lurkers hide in, which no shot brings down.
        if (monster->monsterTYpe == MonsterKind::ShopCar || monster->monsterTYpe == MonsterKind::Grass) continue;
        const float away = distance(player->getCurPosition(), monster->getCurPosition());
        if (away < bestDistance) {
            best = monster;
            bestDistance = away;
        }
    }
    return best;
}

/// The projectile that a lesson rings for the player to shoot down, while one flies.
Ref<SkillObject> ringedProjectile() {
    for (const Ref<MonsterObject>& monster :
         FightManager::GetMonstersByRadius(Vec3(0), kWholeLevel, kWholeHeight, kAnyCamp)) {
        const Ref<SkillObject> shot = monster->skillComponent ? monster->skillComponent->curSkill : nullptr;
        if (shot && !shot->isDisposed && shot->blieGuideing && shot->loadObject) return shot;
    }
    return nullptr;
}

/// The ways on that play a video first.
bool needsAVideo(std::string_view window) {
    return window == "DFightRelivePanel" || window == "DFightBoxPanel";
}

/// Taps the first button that a shown screen of the fight offers. Answers whether it tapped.
/// Whether a shop's offers have all stopped rolling: each shows its name once its roll is over. A tap pressed while
/// they roll could be let go once they stop, before a lesson that starts then has pointed.
bool hasRolled(std::string_view window) {
    if (window != "DFightShopPanel" && window != "DFightShopPanel1") return true;
    try {
        const auto& cells = childOf(window, "m_list").as<ui::Component>();
        for (int cell = 0; cell < cells.childCount(); ++cell) {
            if (!childOf(window, fmt::format("m_list/{}/m_name", cell)).isVisible()) return false;
        }
        return true;
    } catch (const std::exception&) {
        return false;  // still coming in
    }
}

bool tapWayOn(Driver& driver, bool watchesVideos) {
    // A lesson leads on its own way: its finger points at what to tap.
    if (NewGuideManager::isRunning()) return false;
    for (const auto& [window, button] : kWaysOn) {
        if (!findWindow(window) || (!watchesVideos && needsAVideo(window)) || !hasRolled(window)) continue;
        try {
            driver.tap(window, button);
            platform::Log::info("The player taps {} in {}", button, window);
            return true;
        } catch (const std::exception&) {
            // That screen is still coming in, or offers no such button.
        }
    }
    return false;
}

/// What the throw lesson's bubble on the heads-up display asks for.
enum class ThrowHint { None, DragOntoTheCircle, LetGo };

ThrowHint throwHint() {
    if (!NewGuideManager::isRunning() || !findWindow("DFightPanel")) return ThrowHint::None;
    std::string text;
    try {
        const ui::Object& bubble = childOf("DFightPanel", "guideBack/n33");
        if (!bubble.isShown()) return ThrowHint::None;
        text = bubble.text();
    } catch (const std::exception&) {
        return ThrowHint::None;  // the panel is still coming in
    }
    if (text == GlobalConfigManager::getContent("Guide_2")) return ThrowHint::LetGo;
    if (text == GlobalConfigManager::getContent("Guide_1")) return ThrowHint::DragOntoTheCircle;
    return ThrowHint::None;
}

/// The glowing circle that the throw lesson asks to drag the aim onto, where it is seen.
std::optional<Vec3> lessonCircle() {
    const Handle<EffectObject> marker = NewGuideManager::GuideEffect.get();
    if (!marker || !marker->baseObject || !marker->baseObject->isActiveInHierarchy()) return std::nullopt;
    return marker->baseObject->position();
}

}  // namespace

void prepareVeteran(GameWorld::GameScripts::Manager::PlayerData& player) {
    player.comguide = true;
    for (int guide = 1; guide <= NewGuideManager::Type_UseBurn_2; ++guide) player.guides[uint8_t(guide)] = true;
    const int stages = GlobalConfigManager::ChapterCfg2()->cfg[1].list.rowCount();
    // A star for each goal of each stage: a special stage has fewer than three.
    std::vector<int> stars;
    for (int level = 1; level <= stages; ++level) {
        const C_c_cfg_list_cond* goals = ChapterTaskManager::getTaskCond(1, level);
        stars.push_back(goals ? static_cast<int>(goals->main.rows().size() + goals->minor.rows().size()) : 0);
    }
    player.chapterStar = {stars};
    player.chapter = kStagesPerChapter + stages;
    player.power = kPlentyOfStamina;
}

int boxPrizesHeld() {
    const PlayerData& player = *DataManager::player;
    return player.Money + player.Diamonds + PlayerManager::getItemNum(kBrassKey) +
           PlayerManager::getItemNum(kSpareParts);
}

FightStart::FightStart(const DriverOptions& options, const std::function<void(PlayerData&)>& prepare, bool settle)
    : GameDriver(options,
                 [prepare](PlayerData& player) {
                     prepareVeteran(player);
                     if (prepare) prepare(player);
                 }),
      size_(options.size.toVector()) {
    // The lobby comes up as a player finds it, the menu over its map. A fight entered while the menu is still building
    // itself would come up under it.
    if (settle) stepUntil(isLobbySettled, 20);
}

bool FightStart::isLobbySettled() {
    return !PanelMgr::IsShow("DMainPanel") || (PanelMgr::IsShow("DFightEnter") && ChapterManager::_camera);
}

FightStart::FightStart(Newcomer, const DriverOptions& options) : GameDriver(options), size_(options.size.toVector()) {}

bool enterPlainStage(Driver& driver, int level, int maxWave, float maxSeconds) {
    GameWorld::GameScripts::Scenes::GameWorld::Instance().destroyLoading();
    FightManager::enter(kPlainChapter, level, maxWave);
    return driver.stepUntil(FightStart::isInPlay, maxSeconds);
}

void enterAFight(Driver& driver) {
    if (!enterPlainStage(driver, 1)) platform::fail("The fight never started");
}

bool FightStart::enterStage(int level, int maxWave, float maxSeconds) {
    return enterPlainStage(*this, level, maxWave, maxSeconds);
}

bool FightStart::resumeStage(float maxSeconds) {
    GameWorld::GameScripts::Scenes::GameWorld::Instance().destroyLoading();
    PlayerManager::fightOk();
    return stepUntil(isInPlay, maxSeconds);
}

bool FightStart::isInPlay() {
    const Ref<PlayerObject>& player = FightManager::_player;
    return FightManager::isFighting && player && player->isInitized && !PanelMgr::IsShow("DFightLoadingPanel");
}

bool FightStart::playUntil(const std::function<bool()>& done, float maxSeconds) {
    constexpr float kLook = 0.2f;
    for (float played = 0; played < maxSeconds; played += kLook) {
        if (done()) break;
        if (tapWayOn(*this, watchesVideos)) {
            isHolding_ = false;
            continue;
        }
        // A throw lesson: the aim goes onto its circle, and the finger lets go when the bubble says so.
        const ThrowHint hint = throwHint();
        if (hint == ThrowHint::LetGo && isHolding_) {
            release();
            isHolding_ = false;
            stepSeconds(kLook);
            continue;
        }
        if (const auto circle = lessonCircle(); hint == ThrowHint::DragOntoTheCircle && circle) {
            dragTheThrowOnto(*circle);
            stepSeconds(kLook);
            continue;
        }
        if (const Ref<SkillObject> shot = ringedProjectile()) {
            aimAt(shot->loadObject->position());
        } else if (const Ref<MonsterObject> monster = nearestLivingMonster()) {
            aimAt(*monster);
        } else if (isHolding_) {
            release();
            isHolding_ = false;
        }
        stepSeconds(kLook);
    }
    if (isHolding_) release();
    isHolding_ = false;
    return done();
}

void FightStart::answerStageScreens() {
    tapIfThere(*this, "DNPCTalkPanel", "btnImg");
    tapIfThere(*this, "DFightLevelUpPanel", "m_close2");
    tapIfThere(*this, "DFightSuccessPanel1", "n20");
    tapIfThere(*this, "DCloseUpPanel", "m_close2");
    const Ref<MonsterObject> boss = FightManager::ArrestMonster;
    if (boss && boss->isDead && !boss->isDisposed && boss->isArrest) tapWorld(boss->getCurPosition());
}

bool FightStart::idleUntil(const std::function<bool()>& done, float maxSeconds) {
    return stepUntil(done, maxSeconds);
}

void FightStart::aimAt(const MonsterObject& monster) {
    // A player aims at the middle of what is seen: a metre up on a zombie, lower on something small.
    constexpr float kZombieMiddle = 1;
    // The head is the top tenth or so of a zombie, whose table height is that of the grown model.
    constexpr float kHead = 0.88f;
    const float height = monster.MonsterCfg ? monster.MonsterCfg->height * monster.scale : 0;
    const float middle = height > 0 ? std::min(kZombieMiddle, height / 2) : kZombieMiddle;
    const float head = monster.MonsterCfg ? monster.MonsterCfg->height * kHead : 0;
    aimAt(monster.getCurPosition() + Vec3(0, aimsForTheHead && head > 0 ? head : middle, 0));
}

void FightStart::aimAt(platform::Vec3 point) {
    const Handle<Camera> camera = CameraManager::MainCamera();
    if (!camera) return;
    const Node& eye = camera->node();
    const Vec3 look = eye.forward();
    const Vec3 toward = normalized(point - eye.position());
    float yaw = glm::degrees(std::atan2(toward.x, toward.z) - std::atan2(look.x, look.z));
    if (yaw > 180) yaw -= 360;
    if (yaw < -180) yaw += 360;
    const float pitch =
        glm::degrees(std::asin(std::clamp(toward.y, -1.0f, 1.0f)) - std::asin(std::clamp(look.y, -1.0f, 1.0f)));
    // The gun fires while a finger is down and the reticle is on a monster.
    const Vec2 centre = size_ / 2.0f;
    if (!isHolding_) {
        press(centre);
        finger_ = centre;
        isHolding_ = true;
    }
    if (std::abs(yaw) < 1 && std::abs(pitch) < 1) return;
    // The player knows how far a drag turns the view: the sensitivity of its settings.
    const float perPixel = std::max(GunManager::Instance().touchSensitivity, kLeastSensitivity);
    const float reach = size_.x * kAimReach;
    const Vec2 step = glm::clamp(Vec2(yaw, pitch) / perPixel, Vec2(-reach), Vec2(reach));
    if (glm::any(glm::greaterThan(glm::abs(finger_ + step - centre), size_ * kFingerRoom))) {
        release();
        press(centre);
        finger_ = centre;
    }
    for (int i = 1; i <= kMoveFrames; ++i) move(finger_ + step * (float(i) / kMoveFrames));
    finger_ += step;
}

void FightStart::dragTheThrowOnto(platform::Vec3 point) {
    // The orange ring shows where the throw would land while a finger is down, and it follows the finger: sideways the
    // view turns, up and down the throw goes farther or nearer. Without it the finger goes down again; a finger let go
    // while it shows would throw, so the finger stays on the screen.
    const Ref<PlayerObject>& player = FightManager::_player;
    const Ref<EffectObject> ring = player ? player->DownEff : nullptr;
    const bool ringShows = ring && ring->loadObject && ring->loadObject->isActiveInHierarchy();
    if (!ringShows) {
        if (isHolding_) release();
        finger_ = size_ / 2.0f;
        press(finger_);
        isHolding_ = true;
        return;
    }
    const Vec2 pull = screenPointOf(point) - screenPointOf(ring->loadObject->position());
    const Vec2 step = glm::clamp(pull * kRingFollows, Vec2(-kRingStep), Vec2(kRingStep));
    const Vec2 to = glm::clamp(finger_ + step, size_ * kEdgeMargin, size_ * (1 - kEdgeMargin));
    for (int i = 1; i <= kMoveFrames; ++i) move(glm::mix(finger_, to, float(i) / kMoveFrames));
    finger_ = to;
}

Driver::Vec2 FightStart::screenPointOf(platform::Vec3 world) {
    const Handle<Camera> camera = CameraManager::MainCamera();
    if (!camera) return {-1, -1};
    const Vec3 point = camera->worldToScreen(world);
    if (point.z <= 0) return {-1, -1};
    return {point.x, point.y};
}

void FightStart::tapWorld(platform::Vec3 world) {
    tap(screenPointOf(world));
}

}  // namespace support
