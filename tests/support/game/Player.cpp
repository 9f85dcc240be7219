#include "support/game/Player.h"

#include "data/config/ChapterCfg.h"
#include "data/config/FightCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/Ids.h"
#include "fight/run/FightManager.h"
#include "meta/ChapterManager.h"
#include "meta/DataManager.h"
#include "meta/NewGuideManager.h"
#include "monsters/MonsterObject.h"
#include "platform/host/Screen.h"
#include "platform/render/Camera.h"
#include "platform/scene/Node.h"
#include "platform/services/Adverts.h"
#include "platform/ui/Ui.h"
#include "screens/fight/FightEndScreen.h"
#include "screens/lobby/DGuideNewPanel1.h"
#include "screens/progression/DPlaceMainPanel.h"
#include "screens/progression/PlaceRender.h"
#include "support/Screens.h"
#include "support/game/Promises.h"
#include "ui/PanelMgr.h"

namespace support {

using namespace GameWorld;
using GameWorld::GameScripts::Manager::FightManager;

namespace {

/// What a lobby screen offers to go on, tried in this order: a window and the button in it.
constexpr std::pair<const char*, const char*> kWaysOn[] = {
    {"DNPCTalkPanel", "btnImg"},    {"DFightLevelUpPanel", "m_close2"}, {"DFightSuccessPanel1", "n20"},
    {"DPlaceActivePanel", "GoBtn"}, {"DCollectPanel", "btn_JH"},        {"DCollectPanel", "n145"},
    {"DCollectPanel1", "btn_JH"},   {"DCollectPanel1", "n145"},         {"DCloseUpPanel", "m_close2"},
};

/// Screens that stay while the player goes on: the lobby's own, and the overlays of the guides.
const std::set<std::string, std::less<>> kStaying = {
    "DMainPanel", "DFightEnter", "DMainTopPanel", "DGuideNewPanel", "DGuideNewPanel1", "DFightPanel", "DFightTopPanel",
};

/// The buttons that close a screen, by the names that screens give them.
constexpr const char* kCloseButtons[] = {"m_close2", "m_close3", "m_close"};

/// How long a player looks at a quiet screen before going on by itself: a guide may be about to point.
constexpr float kPatience = 1.5f;
/// How much longer it waits after following the finger, as a lesson may show something before it points again.
constexpr float kLessonPause = 6;

bool isShown(std::string_view window) {
    return bool(findWindow(window));
}

/// The lesson points into a screen that is up, at something that is on its way there, as a button that shows once a
/// piece has flown: the player waits for the finger rather than leaving.
bool aLessonWaitsHere() {
    const NewGuideManager::Step* step = NewGuideManager::CurStepCfg;
    return NewGuideManager::isRunning() && step && !step->name.empty() && PanelMgr::IsShow(step->name);
}

bool isBackOnTheMap() {
    return !FightManager::isFighting && PanelMgr::IsShow("DMainPanel") && ChapterManager::_camera;
}

}  // namespace

bool tapIfThere(Driver& driver, std::string_view window, std::string_view path) {
    if (!isShown(window)) return false;
    try {
        driver.tap(window, path);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::string Player::whatIsShown() {
    std::string shown;
    for (const Handle<ui::Window>& window : ui::root().windows()) {
        if (window->isShownOnStage()) shown += std::string(shown.empty() ? "" : ", ") + std::string(window->name());
    }
    return shown;
}

void Player::note(std::string action) {
    action += fmt::format(" [guide {}.{}]", int(NewGuideManager::CurGuideType), NewGuideManager::CurGuideIndex);
    platform::Log::info("The player {}", action);
    // The same action again, as when a finger points at something that does not answer, is counted.
    if (!journal_.empty() && journal_.back().first == action) {
        ++journal_.back().second;
        return;
    }
    journal_.emplace_back(std::move(action), 1);
    if (journal_.size() > kJournalLength) journal_.pop_front();
}

std::string Player::lastActions() const {
    std::string actions;
    for (const auto& [action, times] : journal_) {
        actions += "\n  " + action + (times > 1 ? fmt::format(" ({} times)", times) : "");
    }
    return fmt::format("shown: {}; guide {} step {}; last actions:{}", whatIsShown(),
                       int(NewGuideManager::CurGuideType), NewGuideManager::CurGuideIndex, actions);
}

void Player::noteWindows() {
    if (platform::adverts().isShowing() && !std::exchange(sawAVideo_, true)) note("sees a video");
    for (const Handle<ui::Window>& window : ui::root().windows()) {
        if (window->isShownOnStage()) seen_.insert(std::string(window->name()));
    }
}

void Player::readTheStory() {
    if (!game_.stepUntil([] { return isShown("DOpeningPanel"); }, 10)) throw std::runtime_error("no story opened");
    for (int page = 0; page < 40 && isShown("DOpeningPanel"); ++page) {
        noteWindows();
        tapIfThere(game_, "DOpeningPanel", "m_tap");
        game_.stepSeconds(1.5f);
        if (page >= 12) tapIfThere(game_, "DOpeningPanel", "n39");
    }
    if (isShown("DOpeningPanel")) throw std::runtime_error("the story could not be left");
}

std::optional<platform::Vec2> Player::fingerTip() {
    const Handle<ui::Window> overlay = findWindow(DGuideNewPanel1::NAME);
    if (!overlay || !overlay->as<DGuideNewPanel1>().isReady()) return std::nullopt;
    const auto& finger = *overlay->as<DGuideNewPanel1>().TouchArea1;
    return finger.toScreen(finger.pivot() * finger.size());
}

bool Player::followTheFinger() {
    constexpr int kGlance = 6;
    constexpr float kStill = 2;
    constexpr int kFutileTaps = 3;
    noteWindows();
    const auto tip = fingerTip();
    if (!tip) return false;
    // A finger that slides in is waited for: it points once it has stopped.
    game_.step(kGlance);
    const auto settled = fingerTip();
    if (!settled || distance(*tip, *settled) > kStill) return true;

    // Taps on a finger that stays put and changes nothing mean that a screen lies over what it points at.
    futileTaps_ = lastTip_ && distance(*lastTip_, *settled) <= kStill ? futileTaps_ + 1 : 0;
    lastTip_ = settled;
    if (futileTaps_ >= kFutileTaps && closeTheFrontScreen()) {
        futileTaps_ = 0;
        return true;
    }
    const std::pair step{int(NewGuideManager::CurGuideType), NewGuideManager::CurGuideIndex};
    if (followed_.insert(step).second && pictured_.contains(step.first)) {
        game_.savePicture(fmt::format("campaign_lesson_{}_step_{}", step.first, step.second));
    }
    note(fmt::format("follows the finger to {:.0f}, {:.0f} ({})", settled->x, settled->y, whatIsShown()));
    game_.tap(*settled);
    return true;
}

bool Player::closeTheFrontScreen() {
    const auto& windows = ui::root().windows();
    for (auto window = windows.rbegin(); window != windows.rend(); ++window) {
        if (!(*window)->isShownOnStage() || kStaying.contains((*window)->name())) continue;
        for (const char* button : kCloseButtons) {
            if (tapIfThere(game_, (*window)->name(), button)) {
                note(fmt::format("closes {} by {}", (*window)->name(), button));
                return true;
            }
        }
    }
    return false;
}

bool Player::tapAWayOn() {
    for (const auto& [window, button] : kWaysOn) {
        if (tapIfThere(game_, window, button)) {
            note(fmt::format("taps {} in {}", button, window));
            return true;
        }
    }
    return false;
}

bool Player::goOn() {
    noteWindows();
    return tapAWayOn() || closeTheFrontScreen();
}

bool Player::goOnInTheFight() {
    if (tapAWayOn()) return true;
    if (tapIfThere(game_, "DFightRelivePanel", "m_close")) {
        note("declines the revive for a video");
        return true;
    }
    if (tapIfThere(game_, "DFightBoxPanel", "m_close2")) {
        note("leaves the treasure box's roulette, which a video spins");
        return true;
    }
    // A deployment bought in the shop shows its places: the player taps the first.
    if (!FightManager::deploy_monster.empty() && FightManager::deploy_monster.front()) {
        note("taps the first place of the deployment");
        game_.tapWorld(FightManager::deploy_monster.front()->getCurPosition());
        return true;
    }
    return false;
}

bool Player::lookUntil(const std::function<bool()>& done, float maxSeconds) {
    float calm = 0;
    for (float looked = 0; looked < maxSeconds; looked += 0.5f) {
        if (done()) return true;
        if (followTheFinger()) {
            calm = 0;
        } else if (!aLessonWaitsHere() || (calm += 0.5f) >= kPatience) {
            goOn();
            calm = 0;
        }
        game_.stepSeconds(0.5f);
    }
    return done();
}

bool Player::tapTheStand(int stage) {
    if (!isShown("DFightEnter") || !ChapterManager::_camera || !ChapterManager::_camera->isEnabled()) return false;
    // The stand that a guide pointing at this stage uses.
    const Handle<Node> stand = ChapterManager::GetLevelObj(stage % kStagesPerChapter - 1);
    if (!stand || stand == ChapterManager::_sign) return false;
    const Vec3 seen = ChapterManager::_camera->worldToScreen(stand->position() + Vec3{0, 0.5f, 0});
    const Vec2 size = platform::screen().size();
    // Off the middle of the map, it is dragged into view first: the map scrolls up and down.
    const float middle = size.y / 2;
    if (seen.z <= 0 || seen.y < size.y * 0.25f || seen.y > size.y * 0.75f) {
        const float by = std::clamp(middle - seen.y, -size.y * 0.3f, size.y * 0.3f);
        note(fmt::format("drags the map by {:.0f} toward stage {}", by, stage));
        game_.drag({size.x / 2, middle - by / 2}, {size.x / 2, middle + by / 2}, 0.4f);
        return true;
    }
    note(fmt::format("taps the stand of stage {}", stage));
    game_.tap({seen.x, seen.y});
    return true;
}

bool Player::enterStage(int stage) {
    float calm = 0;
    for (float waited = 0; waited < 60 && !FightManager::isFighting; waited += 0.5f) {
        if (isShown("DBuyPowerPanel")) {
            // Short of stamina: a player closes the offer and comes back later.
            closeTheFrontScreen();
            game_.stepSeconds(0.5f);
            waitForStamina();
        } else if (isShown("DFightEnter2") && !fingerTip()) {
            if (tapIfThere(game_, "DFightEnter2", "n21")) note(fmt::format("taps Fight for stage {}", stage));
        } else if (followTheFinger()) {
            // A lesson under way may go on by itself for a while before it points again.
            calm = -kLessonPause;
        } else if (goOn()) {
            calm = 0;
        } else if ((calm += 0.5f) >= kPatience) {
            // Nothing asks for a tap: the player goes on by itself, to the map first.
            if (!tapTheStand(stage)) goToTheMap();
            calm = 0;
        }
        game_.stepSeconds(0.5f);
    }
    return FightManager::isFighting && stageKey(FightManager::CurChapter, FightManager::CurLevel) == stage;
}

bool Player::flyOn() {
    const int from = ChapterManager::_curSceneId;
    note("looks for the way to the next chapter");
    return lookUntil([from] { return ChapterManager::_curSceneId == from + 1 && isBackOnTheMap(); }, 60);
}

bool Player::goToTheMap() {
    if (!isShown("DFightEnter") && tapIfThere(game_, "DMainPanel", "m_btns/n10")) note("taps the Fight tab");
    if (!game_.stepUntil([] { return isShown("DFightEnter") && ChapterManager::_camera; }, 5)) return false;
    // The tabs slide.
    game_.stepSeconds(1);
    return true;
}

int Player::spinTheTalents(int spins) {
    if (!tapIfThere(game_, "DMainPanel", "m_btns/n13")) return 0;
    note("taps the Talents tab");
    if (!game_.stepUntil([] { return isShown("TalentSkillPanel"); }, 3)) return 0;
    game_.stepSeconds(1);
    int spun = 0;
    for (float looked = 0; spun < spins && looked < 60; looked += 0.5f) {
        // The talent won shows itself; the roulette's button comes back once it has.
        if (isShown("TalentGetPanel")) {
            closeTheFrontScreen();
        } else if (!isShown("DTipCenter") && tapIfThere(game_, "TalentSkillPanel", "m_lvbtn")) {
            note("spins the talents");
            ++spun;
        }
        game_.stepSeconds(0.5f);
    }
    // The last spin's talent shows itself once the roulette stops; an offer of a spin for gems is declined.
    for (float looked = 0; looked < 5; looked += 0.5f) {
        if (isShown("TalentGetPanel") || isShown("DMessageBox2")) closeTheFrontScreen();
        game_.stepSeconds(0.5f);
    }
    return spun;
}

int Player::openTheStarBoxes() {
    constexpr const char* kList = "DChapterRewardPanel";
    constexpr const char* kBoxes[] = {"n7", "n8", "n9", "n10"};
    constexpr int kClaimablePage = 1;
    if (!goToTheMap() || !tapIfThere(game_, "DFightEnter", "ChapterReward")) return 0;
    note("taps the star boxes");
    if (!game_.stepUntil([] { return isShown("DChapterRewardPanel"); }, 3)) return 0;
    game_.stepSeconds(1);
    int opened = 0;
    const auto& rows = childOf(kList, "rewardlist").as<ui::Component>().children();
    for (size_t row = 0; row < rows.size(); ++row) {
        for (const char* box : kBoxes) {
            const std::string path = fmt::format("rewardlist/{}/{}", row, box);
            auto& button = childOf(kList, path).as<ui::Component>();
            if (button.controller("c1").page() != kClaimablePage || !tapIfThere(game_, kList, path)) continue;
            note("opens a star box");
            ++opened;
            game_.stepSeconds(1);
            // What the box held shows itself over the list.
            for (int look = 0; look < 6; ++look) {
                tapAWayOn();
                game_.stepSeconds(0.5f);
            }
        }
    }
    tapIfThere(game_, kList, "m_close");
    game_.stepSeconds(0.5f);
    return opened;
}

void Player::wearWhatTheBagOffers() {
    constexpr const char* kTab = "EquipmentMainPanel";
    constexpr const char* kTip = "DItemTipPanel";
    constexpr int kWearableMark = 5;
    constexpr int kChoicePage = 3;
    constexpr int kMostPieces = 4;
    for (int worn = 0; worn < kMostPieces; ++worn) {
        // A bag cell marked wearable holds a piece for a slot that is empty.
        Handle<ui::Object> offered;
        for (const Handle<ui::Object>& cell : childOf(kTab, "n32/bag").as<ui::Component>().children()) {
            const auto* component = dynamic_cast<const ui::Component*>(cell.get());
            const Handle<ui::Component> mark = component ? component->findChild<ui::Component>("m_mark") : nullptr;
            if (cell->isShown() && mark && mark->isShown() && mark->firstController().page() == kWearableMark) {
                offered = cell;
                break;
            }
        }
        if (!offered) return;
        try {
            game_.tap(*offered);
        } catch (const std::exception&) {
            return;
        }
        if (!game_.stepUntil([] { return isShown("DItemTipPanel"); }, 1)) return;
        game_.stepSeconds(0.5f);
        note("wears a piece from the bag");
        if (!tapIfThere(game_, kTip, "m_use")) return;
        game_.stepSeconds(0.5f);
        // A second gun or trinket asks which of its two slots: the empty second one.
        for (const char* slot : {"n32/Equip50", "n32/Equip51"}) {
            auto& com = childOf(kTab, slot).as<ui::Component>();
            if (childOf(kTab, "n32/Mask0").isShown() && com.controller("c1").page() == kChoicePage) {
                tapIfThere(game_, kTab, slot);
                game_.stepSeconds(0.5f);
            }
        }
    }
}

int Player::levelTheGear() {
    constexpr const char* kTab = "EquipmentMainPanel";
    constexpr const char* kTip = "DItemTipPanel";
    constexpr int kMostLevels = 30;
    if (!tapIfThere(game_, "DMainPanel", "m_btns/n12")) return 0;
    note("taps the Equipment tab");
    if (!game_.stepUntil([] { return isShown("EquipmentMainPanel"); }, 3)) return 0;
    game_.stepSeconds(1);
    wearWhatTheBagOffers();
    int levels = 0;
    // The slots' order on the tab: the gun, then the body from head to foot, then the second gun and trinket.
    for (const int slot : {0, 1, 2, 3, 4, 5, 50, 51}) {
        if (!tapIfThere(game_, kTab, fmt::format("n32/Equip{}", slot))) continue;
        if (!game_.stepUntil([] { return isShown("DItemTipPanel"); }, 1)) continue;
        game_.stepSeconds(0.5f);
        // The button's badge says that gold and parts suffice for the next level.
        for (int bought = 0; bought < kMostLevels && childOf(kTip, "LvUpBtn/n5").isShown(); ++bought) {
            if (!tapIfThere(game_, kTip, "LvUpBtn")) break;
            ++levels;
            game_.stepSeconds(0.7f);
        }
        note(fmt::format("levels the piece in slot {}", slot));
        tapIfThere(game_, kTip, "m_close");
        game_.stepSeconds(0.5f);
    }
    return levels;
}

int Player::tendTheOrchard() {
    // The station's pages: plant here, and the zombie can level or star up.
    constexpr int kPlantPage = 2;
    constexpr int kUpgradePage = 3;
    constexpr int kMostTaps = 20;
    if (!tapIfThere(game_, "DMainPanel", "m_btns/n11")) return 0;
    note("taps the Orchard tab");
    const auto orchard = [] {
        const Handle<DPlaceMainPanel> place = PanelMgr::GetPanel<DPlaceMainPanel>();
        return place && place->isReady() && place->isShowing() && place->_render ? place : nullptr;
    };
    if (!game_.stepUntil([&] { return bool(orchard()); }, 5)) return 0;
    game_.stepSeconds(1);
    int taps = 0, drags = 0;
    constexpr int kMostDrags = 10;
    // A station whose zombie only a star, not a level, would raise keeps its page: it is passed over after one try.
    std::set<const PlaceRenderItem*> tried;
    while (taps < kMostTaps && orchard()) {
        PlaceRenderItem* next = nullptr;
        for (const Ref<PlaceRender>& floor : *orchard()->_render) {
            for (const Ref<PlaceRenderItem>& station : floor->_item) {
                if (next || !station || !station->_btn->isShown() || tried.contains(station.get())) continue;
                const int page = station->_control->page();
                if (page == kPlantPage || page == kUpgradePage) next = station.get();
            }
        }
        if (!next) break;
        // A station off the screen is dragged into view first: the orchard's floors scroll.
        const Vec2 size = platform::screen().size();
        const Vec2 at = next->_btn->toScreen(next->_btn->size() * 0.5f);
        if ((at.y < size.y * 0.2f || at.y > size.y * 0.8f) && drags < kMostDrags) {
            const float by = std::clamp(size.y / 2 - at.y, -size.y * 0.3f, size.y * 0.3f);
            note(fmt::format("drags the orchard by {:.0f}", by));
            game_.drag({size.x / 2, size.y / 2 - by / 2}, {size.x / 2, size.y / 2 + by / 2}, 0.4f);
            game_.stepSeconds(1);
            ++drags;
            continue;
        }
        const bool plants = next->_control->page() == kPlantPage;
        if (!plants) tried.insert(next);
        try {
            game_.tap(*next->_btn);
        } catch (const std::exception&) {
            tried.insert(next);
            continue;
        }
        ++taps;
        const char* card = plants ? "DPlaceCardPanel" : "DPlaceZombieLevelUpPanel";
        if (!game_.stepUntil([card] { return isShown(card); }, 2)) continue;
        game_.stepSeconds(0.5f);
        if (plants) {
            note(fmt::format("plants plot {}", next->index));
            tapIfThere(game_, card, "m_change");
        } else {
            note(fmt::format("levels the zombie of plot {}", next->index));
            tapIfThere(game_, card, "n12");
            game_.stepSeconds(1);
            // Short of what the level costs, an offer to buy it for gems comes up: it is declined with the card.
            for (int screen = 0; screen < 3 && (isShown(card) || isShown("DMessageBox2")); ++screen) {
                closeTheFrontScreen();
                game_.stepSeconds(0.5f);
            }
        }
        game_.stepSeconds(1.5f);
    }
    // The gold that the orchard banked meanwhile, without the video that doubles it.
    if (orchard() && tapIfThere(game_, "DPlaceMainPanel", "m_milk/m_gift") &&
        game_.stepUntil([] { return isShown("DPlaceIncomePanel"); }, 2)) {
        game_.stepSeconds(0.5f);
        if (tapIfThere(game_, "DPlaceIncomePanel", "GetBtn")) {
            note("collects the orchard's income");
            ++taps;
        }
        game_.stepSeconds(1);
    }
    return taps;
}

void Player::waitForStamina() {
    constexpr int kAnHour = 3600;
    note("waits an hour for stamina");
    game_.background();
    game_.foreground(kAnHour);
}

bool Player::playStage(const std::function<void()>& eachLook) {
    // A boss's card may stand before the fight.
    if (!game_.stepUntil(
            [this] {
                goOnInTheFight();
                return FightStart::isInPlay();
            },
            60)) {
        return false;
    }
    const int stage = stageKey(FightManager::CurChapter, FightManager::CurLevel);
    const bool firstWin = ChapterManager::getLevelStar(FightManager::CurChapter, FightManager::CurLevel) == 0;
    bool won = false, lost = false;
    const auto checkTheVictory = [&] {
        for (const char* name : {"DFightSuccessPanel", "DFightSuccessPanel1"}) {
            const Handle<FightEndScreen> victory = PanelMgr::GetPanel(name).as<FightEndScreen>();
            if (won || !isShown(name) || !victory || !victory->isReady()) continue;
            won = true;
            AwardRows paid = victory->shownAwards();
            // A special stage's victory shows no collection piece: the collection screen pays it in the lobby next.
            if (std::string_view(name) == "DFightSuccessPanel1") {
                const FightCfg& table = *GlobalConfigManager::FightCfg2();
                for (const IntRows* collection : {&table.chapter_coll, &table.chapter_coll1}) {
                    for (const IntList& row : collection->rows()) {
                        if (row[1] == DataManager::player->chapter) paid.push_back({0, row[2], 1});
                    }
                }
            }
            for (std::string& fault : support::brokenPromises(stage, firstWin, paid)) {
                brokenPromises_.push_back(std::move(fault));
            }
            for (std::string& fault : support::starFaults(stage, FightManager::CurStar)) {
                brokenPromises_.push_back(std::move(fault));
            }
        }
    };
    const bool back = game_.playUntil(
        [&] {
            noteWindows();
            if (eachLook) eachLook();
            checkTheVictory();
            if (isShown("DFightDefeatPanel")) lost = true;
            // A lesson in the fight points too, at a shop's offer say.
            if (!followTheFinger()) goOnInTheFight();
            // Once a boss is down and the net in hand, a tap on it calls the capturer.
            const Ref<MonsterObject> boss = FightManager::ArrestMonster;
            if (boss && boss->isDead && !boss->isDisposed && boss->isArrest) game_.tapWorld(boss->getCurPosition());
            return isBackOnTheMap();
        },
        400);
    if (lost) note("loses the fight");
    return back && won;
}

}  // namespace support
