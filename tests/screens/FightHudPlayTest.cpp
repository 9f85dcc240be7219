/*
 * Drives the screens of a running fight and compares what they show with the state of the fight
 * behind them. Each test starts its own fight and calls enter(), then brings a situation about by
 * touch, by notification, or by writing to the managers and config tables directly. Monsters
 * arrive some time after the start, so the tests about them wait for firstMonster() and mostly
 * keep that one zombie. Panels and managers are reached through static access, and the references
 * taken from them are read again after further frames to see the change.
 */
#include <gmock/gmock.h>

#include "data/config/ChapterLibCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/MonsterCfg.h"
#include "data/player/PlayerData.h"
#include "data/player/TactPagData.h"
#include "fight/actors/PlayerObject.h"
#include "fight/buffs/BufferComponent.h"
#include "fight/run/ContinueKillManager.h"
#include "fight/run/FightManager.h"
#include "fight/run/TalentManager.h"
#include "fight/weapons/GunManager.h"
#include "frame/scenes/CameraManager.h"
#include "frame/scenes/GameWorld.h"
#include "frame/scenes/SceneBase.h"
#include "monsters/MonsterObject.h"
#include "monsters/MonsterQteManager.h"
#include "platform/render/Camera.h"
#include "platform/ui/ScenePanel.h"
#include "platform/ui/Ui.h"
#include "screens/fight/DBossPanel.h"
#include "screens/fight/DFightBossSkill.h"
#include "screens/fight/DFightBuff.h"
#include "screens/fight/DFightDevice.h"
#include "screens/fight/DFightPanel.h"
#include "screens/fight/DFightTopPanel.h"
#include "screens/fight/DPosArrowPanel.h"
#include "screens/fight/PosArrowPanel.h"
#include "support/Screens.h"
#include "support/game/FightStart.h"
#include "support/game/Panels.h"
#include "ui/NotificationIDsMgr.h"
#include "ui/renders/HeadRender2.h"

namespace GameWorld {
namespace {

using support::FightStart;

constexpr int kBurnItem = 5006;

// The slot number 50 comes back in the tests: CurGunIdx and _curWeapon hold it once this gun is in
// hand, and 0 for the first gun.
void wearSecondGun(PlayerData& player) {
    auto rifle = makeRef<EquipData>(201, 1);
    rifle->isBody = true;
    player.BodyEquip[50] = rifle;
}

// The count of 3 is what the slot's title shows once the item has taken a slot.
void ownBurns(PlayerData& player) {
    player.TaciPags[kBurnItem] = makeRef<TactPagData>(kBurnItem);
    player.item[kBurnItem] = 3;
}

// The radius is large enough to stand for the whole field. Dead monsters and those without a
// position yet are passed over, and the result is null until one qualifies, so callers poll it
// before they use it.
Ref<MonsterObject> firstMonster() {
    for (const Ref<MonsterObject>& monster : FightManager::GetMonstersByRadius(kZero, 100000, 100000, 0)) {
        if (!monster->isDead && monster->isInitedPosition) return monster;
    }
    return nullptr;
}

std::string magazine() {
    return support::childOf(DFightPanel::NAME, "m_addBullet/m_bullet_cur").text();
}

/// Enters the first plain stage, and waits until its screens have their content.
bool enter(FightStart& fight) {
    if (!fight.enterStage(1)) return false;
    // Polled from the first frame on, when the panel may not exist yet, hence the null check
    // before isReady().
    return fight.stepUntil(
        [] { return PanelMgr::GetPanel(DFightPanel::NAME) && PanelMgr::GetPanel(DFightPanel::NAME)->isReady(); });
}

TEST(HudInAFight, TheSwitchButtonSwapsTheTwoWornGuns) {
    FightStart fight({}, &wearSecondGun);
    ASSERT_TRUE(enter(fight));
    ASSERT_TRUE(support::childOf(DFightPanel::NAME, "m_gun0").isShown());
    ASSERT_EQ(GunManager::Instance().CurGunIdx, 0);
    // The pictures go by the hundreds of each gun's scene resource: the pistol's 100s and the second gun's 200s.
    EXPECT_EQ(support::childOf(DFightPanel::NAME, "m_gun0/n15").as<ui::Image>().url(), "ui://battle_fight/Img_81");
    EXPECT_EQ(support::childOf(DFightPanel::NAME, "m_gun0/n16").as<ui::Image>().url(), "ui://battle_fight/Img_80");
    EXPECT_EQ(support::childOf(DFightPanel::NAME, "m_addBullet/n3").as<ui::Image>().url(), "ui://battle_fight/Img_30");
    fight.tap(DFightPanel::NAME, "m_gun0");
    EXPECT_EQ(GunManager::Instance().CurGunIdx, 50);
    EXPECT_EQ(fight.player()._curWeapon, 50);
    EXPECT_EQ(support::childOf(DFightPanel::NAME, "m_addBullet/n3").as<ui::Image>().url(), "ui://battle_fight/Img_116");
    fight.step(30);
    fight.tap(DFightPanel::NAME, "m_gun0");
    EXPECT_EQ(GunManager::Instance().CurGunIdx, 0);
}

TEST(HudInAFight, ATacticalSlotPutsItsItemInHand) {
    FightStart fight({}, &ownBurns);
    ASSERT_TRUE(enter(fight));
    // As a picked-up package does, it takes the first free slot.
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateTactical, int16_t{kBurnItem});
    ASSERT_TRUE(support::childOf(DFightPanel::NAME, "Temp1").isShown());
    EXPECT_EQ(support::childOf(DFightPanel::NAME, "Temp1/title").text(), "3");
    fight.tap(DFightPanel::NAME, "Temp1");
    EXPECT_EQ(GunManager::Instance().CurGunIdx, kBurnItem);
    auto& hud = PanelMgr::GetPanel<DFightPanel>()->as<DFightPanel>();
    // temp_Index counts the slots from 1 and uses 0 for none, while m_tempItem counts from 0, so
    // Temp1 is m_tempItem[0].
    EXPECT_EQ(hud.temp_Index, 1);
    EXPECT_TRUE(hud.m_tempItem[0].root->isSelected());

    // The same hint is sent twice: it is ignored right after the item was taken and accepted 5.1 s
    // later. Page 0 of the slot's controller means no hint, page 1 a hint.
    NotificationIDsMgr::send(NotificationIDs::ID_ShowGuide, std::vector<int>{kBurnItem, 0});
    EXPECT_EQ(hud.m_tempItem[0].aniController->page(), 0) << "no hint just after the item was taken";
    fight.stepSeconds(5.1f);
    NotificationIDsMgr::send(NotificationIDs::ID_ShowGuide, std::vector<int>{kBurnItem, 0});
    EXPECT_EQ(hud.m_tempItem[0].aniController->page(), 1);

    fight.tap(DFightPanel::NAME, "Temp1");
    EXPECT_EQ(GunManager::Instance().CurGunIdx, 0) << "the item in hand again gives the gun back";
    EXPECT_EQ(hud.temp_Index, 0);
    EXPECT_FALSE(hud.m_tempItem[0].root->isSelected());
}

TEST(HudInAFight, AnArrowPointsToAZombieOutOfView) {
    FightStart fight;
    ASSERT_TRUE(enter(fight));
    ASSERT_TRUE(fight.idleUntil([] { return firstMonster() != nullptr; }, 30));
    // Turn the view well away from the lane.
    const Vec2 middle = ui::root().pointToScreen(ui::root().size() / 2.0f);
    fight.drag(middle, middle + Vec2(ui::root().pointToScreen({900, 0}).x, 0), 0.5f);
    // A reference to the panel's own list, so that the check inside the wait sees arrows added in
    // later frames.
    const auto& arrows = PanelMgr::GetPanel<DPosArrowPanel>()->as<DPosArrowPanel>().m_arrows;
    ASSERT_TRUE(fight.idleUntil(
        [&] { return std::ranges::any_of(arrows, [](const Handle<ui::Object>& arrow) { return arrow->isVisible(); }); },
        10));
}

// In view is judged by the whole body: a zombie whose middle lies just past the edge, half of it on screen, gets no
// arrow; one wholly past the edge does.
TEST(HudInAFight, AnArrowPointsOnlyToAZombieWhollyOutOfView) {
    FightStart fight;
    ASSERT_TRUE(enter(fight));
    ASSERT_TRUE(fight.idleUntil([] { return firstMonster() != nullptr; }, 30));
    const Handle<Camera> camera = CameraManager::MainCamera();
    const auto& arrows = PanelMgr::GetPanel<DPosArrowPanel>()->as<DPosArrowPanel>().m_arrows;
    // The points below are taken at half the screen's height, and their y is replaced by the
    // player's so that the monsters stand on the ground.
    const float ground = FightManager::_player->getCurPosition().y;
    struct Case {
        float across;  // where its middle stands on the screen, from 0 at the left edge to 1 at the right
        bool arrow;
    };
    // At -0.04 and 1.04 the middle is just past the left or right edge and part of the body is
    // still in view. At -0.6 nothing of it is.
    for (const Case& place : {Case{0.5f, false}, Case{-0.04f, false}, Case{1.04f, false}, Case{-0.6f, true}}) {
        const Vec3 at = camera->viewportToWorld({place.across, 0.5f, 7});
        // Does two jobs: it moves every living monster to the spot, then reports whether any arrow
        // shows. In the loop below it is called for the move alone.
        const auto shown = [&] {
            // All stand there, so that any arrow is theirs; they walk on between frames.
            for (const Ref<MonsterObject>& monster : FightManager::GetMonstersByRadius(kZero, 1000, 1000, 0)) {
                if (!monster->isDead && monster->baseObject) monster->baseObject->setPosition({at.x, ground, at.z});
            }
            return std::ranges::any_of(arrows, [](const Handle<ui::Object>& arrow) { return arrow->isVisible(); });
        };
        // Ten frames let the arrows settle after the move from the last case. The monsters are put
        // back before each frame, since they walk and new ones may arrive.
        for (int frame = 0; frame < 10; ++frame) {
            shown();
            fight.step();
        }
        EXPECT_EQ(shown(), place.arrow) << place.across;
        fight.savePicture("arrow-" + std::to_string(static_cast<int>(place.across * 100)));
    }
}

// Damage numbers show whole in the view: under the bars along its top, inside its edges, and clear of each other.
TEST(HudInAFight, DamageNumbersShowWholeUnderTheTopBarAndApart) {
    FightStart fight;
    ASSERT_TRUE(enter(fight));
    // The numbers are made through the zombie's head panel, which may come later than the zombie
    // itself, so both are awaited.
    ASSERT_TRUE(fight.idleUntil([] { return firstMonster() && firstMonster()->_headPanel; }, 30));
    const Ref<MonsterObject> zombie = firstMonster();
    const Handle<Camera> camera = CameraManager::MainCamera();
    // The lowest lower edge of the three bars; y grows downward here, so the largest value is the
    // one the numbers must stay below.
    float barsBottom = 0;
    for (const char* bar : {"hp_pro", "n34", "n56"}) {
        barsBottom = std::max(barsBottom, support::childOf(DFightTopPanel::NAME, bar).rootBounds().max().y);
    }
    // Points of the world seen at the top left and top right corners, under the top bar, and in the middle.
    const Vec3 corner = camera->viewportToWorld({0.02f, 0.97f, 6});
    const Vec3 other = camera->viewportToWorld({0.98f, 0.97f, 6});
    const Vec3 middle = camera->viewportToWorld({0.5f, 0.5f, 6});
    // Each point is hit more than once, so numbers drawn just where the hit fell would lie on each
    // other.
    const std::vector<std::pair<Vec3, int>> hits = {{corner, 10}, {corner, 120}, {other, 38},  {other, 8},
                                                    {middle, 33}, {middle, 41},  {middle, 120}};
    for (const auto& [at, value] : hits) zombie->_headPanel->blood(value, "", at, {}, false, {}, 50, HeadRender2::Rise);
    std::vector<const ui::Text*> numbers;
    // Walks the head's tree for damage numbers: visible texts, more than half opaque, that start
    // with a digit. Faded numbers are left out, so these may overlap. The empty check has to come
    // before the first character is read. A std::function is used because the lambda calls itself.
    const std::function<void(const ui::Object&)> collect = [&](const ui::Object& object) {
        if (const auto* text = dynamic_cast<const ui::Text*>(&object); text && text->isVisible()) {
            if (text->alpha() > 0.5f && !text->text().empty() && std::isdigit(text->text()[0])) numbers.push_back(text);
        }
        if (const auto* parent = dynamic_cast<const ui::Component*>(&object)) {
            for (const Handle<ui::Object>& child : parent->children()) collect(*child);
        }
    };
    int checked = 0;
    for (int frame = 0; frame < 50; ++frame) {
        fight.step();
        if (frame == 25) fight.savePicture("damage-numbers");
        // The list holds plain pointers to texts that may go away as the fight runs, so it is
        // rebuilt after each step and not carried into the next frame.
        numbers.clear();
        collect(*zombie->_headPanel->head());
        std::vector<Rect> boxes;
        for (const ui::Text* number : numbers) {
            const Rect box = number->rootBounds();
            // A text's box can be larger than its letters, so the letters' size is scaled to the
            // root and centred in the box. For a text 100 wide drawn 200 wide, the scale is 2;
            // letters 40 wide become 80 and begin 40 left of the centre.
            const Vec2 size = number->layout().size() * (box.size() / number->size());
            boxes.push_back({box.center().x - size.x / 2, box.center().y - size.y / 2, size.x, size.y});
            const Rect& letters = boxes.back();
            // The half unit here and below allows for rounding at the edges.
            EXPECT_GE(letters.y, barsBottom - 0.5f) << number->text() << " over the top bar, frame " << frame;
            EXPECT_GE(letters.x, -0.5f) << number->text();
            EXPECT_LE(letters.max().x, ui::root().width() + 0.5f) << number->text();
        }
        for (size_t a = 0; a < boxes.size(); ++a) {
            for (size_t b = a + 1; b < boxes.size(); ++b) {
                // Two boxes are apart if one ends before the other begins on either axis. Touching
                // is allowed: spans of 0 to 10 and 10 to 20 pass.
                const bool apart = boxes[a].max().x <= boxes[b].x || boxes[b].max().x <= boxes[a].x ||
                                   boxes[a].max().y <= boxes[b].y || boxes[b].max().y <= boxes[a].y;
                EXPECT_TRUE(apart) << numbers[a]->text() << " lies on " << numbers[b]->text() << ", frame " << frame;
            }
        }
        checked += static_cast<int>(numbers.size());
    }
    // The checks above pass by themselves when no number is found. More than 100 over 50 frames
    // means that over two were looked at per frame on average.
    EXPECT_GT(checked, 100);
}

TEST(HudInAFight, NoArrowPointsToAZombieWhoseRowHidesIt) {
    FightStart fight;
    ASSERT_TRUE(enter(fight));
    ASSERT_TRUE(fight.idleUntil([] { return firstMonster() != nullptr; }, 30));
    // The flag belongs to the config row and not to the monster, so it reaches all monsters of the
    // kinds now in the field. It needs at least one monster present to change anything.
    const auto hideArrows = [](bool hide) {
        for (const Ref<MonsterObject>& monster : FightManager::GetMonstersByRadius(kZero, 100000, 100000, 0)) {
            GlobalConfigManager::MonsterCfg2()->cfg[monster->monsterid].posarrow = hide;
        }
    };
    hideArrows(true);
    const Vec2 middle = ui::root().pointToScreen(ui::root().size() / 2.0f);
    fight.drag(middle, middle + Vec2(ui::root().pointToScreen({900, 0}).x, 0), 0.5f);
    const auto& arrows = PanelMgr::GetPanel<DPosArrowPanel>()->as<DPosArrowPanel>().m_arrows;
    const auto anyShown = [&] {
        return std::ranges::any_of(arrows, [](const Handle<ui::Object>& arrow) { return arrow->isVisible(); });
    };
    // Gives an arrow a full second to come up, so that its absence tells something.
    fight.stepSeconds(1);
    EXPECT_FALSE(anyShown());

    // The counter-check: with the flag taken back and the view unchanged, an arrow must appear.
    // Otherwise the silence above might just mean that the zombie was in view.
    hideArrows(false);
    EXPECT_TRUE(fight.idleUntil(anyShown, 1));
}

TEST(HudInAFight, TheBuffListCountsDownAHeldBuff) {
    FightStart fight;
    ASSERT_TRUE(enter(fight));
    FightManager::addbuffer(FightManager::_player, TalentManager::kReviveBuff);
    ASSERT_TRUE(FightManager::_player->bufferComponent->GetBuffer(TalentManager::kReviveBuff));
    // The thousands tell the kind and the rest the id: 2000 and up are buffs, 1000 and up talents.
    // So 1030 is talent 30, whose text is fightTalentDes_30, and 2999 asks for buff 999, which the
    // table does not have.
    const std::vector<int> icons{2000 + TalentManager::kReviveBuff, 1030, 2999};
    support::openPanel(fight, DFightBuff::NAME, &icons);
    const auto title = [](int item) {
        return support::childOf(DFightBuff::NAME, fmt::format("m_list/{}/icon/title", item)).text();
    };
    const std::string first = title(0);
    // Besides the format, this makes sure that the text is not empty before its last character is
    // cut off below.
    ASSERT_THAT(first, testing::EndsWith("s"));
    // Slightly over one second, so that the countdown passes one whole second: "12s" must become
    // "11s". The "s" is cut off before the numbers are compared.
    fight.stepSeconds(1.05f);
    EXPECT_EQ(parseInt(title(0).substr(0, title(0).size() - 1)),
              parseInt(first.substr(0, first.size() - 1)).value() - 1);
    EXPECT_EQ(title(1), "") << "a talent has no countdown";
    EXPECT_EQ(support::childOf(DFightBuff::NAME, "m_list/1/des").text(),
              std::string(GlobalConfigManager::getContent("fightTalentDes_30")));
    EXPECT_EQ(support::childOf(DFightBuff::NAME, "m_list/2/des").text(), "") << "past the buff table, an empty item";
}

TEST(HudInAFight, MarkersStandWhereTheirMaxWavesEndAndTheCurrentOneBubbles) {
    FightStart fight;
    ASSERT_TRUE(enter(fight));
    auto& bar = PanelMgr::GetPanel<DFightTopPanel>()->as<DFightTopPanel>();
    using Kind = ChapterManager::EPersonProType;
    // Replaces the stage's own markers with two known ones: a shop that ends at 25 in max wave 1
    // and a drop that ends at 60 in max wave 2. ShowPersonPro() then builds the markers from this
    // list.
    bar.PersonPros = {{Kind::Shop, 25, 1}, {Kind::Paradrop, 60, 2}};
    bar.ShowPersonPro();
    ASSERT_EQ(bar.persons.size(), 2u);
    const float width = support::childOf(DFightTopPanel::NAME, "n34").width();
    const float total = static_cast<float>(ChapterManager::LevelTotalPro());
    // A marker's place is its share of the bar. On a bar 400 wide with a total of 100, the two
    // would stand at 100 and 240.
    EXPECT_FLOAT_EQ(bar.persons[0].root->x(), width * 25 / total);
    EXPECT_FLOAT_EQ(bar.persons[1].root->x(), width * 60 / total);
    EXPECT_EQ(bar.persons[0].c1->page(), 1);
    EXPECT_EQ(bar.persons[1].c1->page(), 0);

    NotificationIDsMgr::send(NotificationIDs::ID_TopBubbles, true);
    // On this controller page 0 is the bubble and page 1 is rest. The fight is still in max wave
    // 1, so the second marker stays at rest.
    EXPECT_EQ(bar.persons[0].c2->page(), 0) << "the shop of this max wave bubbles";
    EXPECT_EQ(bar.persons[1].c2->page(), 1);
    NotificationIDsMgr::send(NotificationIDs::ID_TopBubbles, false);
    EXPECT_EQ(bar.persons[0].c2->page(), 1);
}

TEST(HudInAFight, TheBossBarFollowsTheBoss) {
    FightStart fight;
    ASSERT_TRUE(enter(fight));
    const Ref<MonsterObject> boss =
        FightManager::SummonMonster(2079, false, Value(), FightManager::_player->getCurPosition() + Vec3(0, 0, 8));
    ASSERT_TRUE(boss);
    // The boss is not complete right after it is summoned, and the bar's maximum means nothing
    // until its hit points are set.
    ASSERT_TRUE(fight.idleUntil([&] { return boss->isInitized && boss->maxhp > 0; }, 10));
    const auto& bar = support::childOf(DFightTopPanel::NAME, "n59/n0").as<ui::ProgressBar>();
    EXPECT_EQ(bar.max(), boss->maxhp);

    // The bar is compared with the boss's own hit points and not with a sum of the hits, so the
    // test does not depend on how damage is worked out.
    for (const int hit : {700, 900}) {
        boss->onTakeDamage(FightManager::_player, hit, nullptr, {});
        EXPECT_EQ(bar.value(), boss->hp());
    }
    // Equality would also hold if no damage had got through; this shows that the bar really went
    // down.
    EXPECT_LT(bar.value(), bar.max());
    fight.stepSeconds(0.5f);
    EXPECT_EQ(support::childOf(DFightTopPanel::NAME, "n59").alpha(), 1) << "the boss's arrival brings its bar in";
}

TEST(HudInAFight, FiringSpreadsTheReticleRedOnAZombieAndEmptiesTheMagazine) {
    FightStart fight;
    ASSERT_TRUE(enter(fight));
    const std::string full = magazine();
    auto& device = PanelMgr::GetPanel<DFightDevice>()->as<DFightDevice>();
    // Taken before the first shot, as the mark that the spread is measured against.
    const Vec2 rest = device.m_list[0]->position();

    bool spread = false;
    bool onTarget = false;
    ASSERT_TRUE(fight.playUntil(
        [&] {
            // Both flags stay set once seen, because the spread and the red sight need not fall in
            // the same frame as the change of the magazine.
            spread = spread || device.m_list[0]->position() != rest || device.m_list[0]->scale() != Vec2(1, 1);
            onTarget = onTarget || device.m_list[0]->url() == "ui://battle_fight/aim_arm_on";
            return spread && onTarget && magazine() != full;
        },
        60));
}

// The sight is red exactly while a held finger fires: not after the aim has left its zombie for the sky.
TEST(HudInAFight, TheSightIsRedOnlyWhileAHeldFingerWouldFire) {
    FightStart fight;
    ASSERT_TRUE(enter(fight));
    ASSERT_TRUE(fight.idleUntil([] { return firstMonster() && firstMonster()->emergeEnd; }, 30));
    auto& device = PanelMgr::GetPanel<DFightDevice>()->as<DFightDevice>();
    GunManager& gun = GunManager::Instance();
    const Ref<MonsterObject> zombie = firstMonster();
    const auto red = [&] { return device.m_list[0]->url() == "ui://battle_fight/aim_arm_on"; };

    bool onZombie = false;
    // The aim is renewed before each frame because the zombie keeps walking. The sight is read
    // after the step, and 200 looks bound the search.
    for (int look = 0; look < 200 && !onZombie; ++look) {
        fight.aimAt(*zombie);
        fight.step();
        onZombie = red();
    }
    ASSERT_TRUE(onZombie);
    EXPECT_TRUE(gun.aimsToFire());
    fight.savePicture("sight-on-a-zombie");

    // High over the lane, where the aim ray meets nothing.
    const Vec3 sky =
        FightManager::_player->feet() + Vec3(0, 60, 0) + (zombie->getCurPosition() - FightManager::_player->feet());
    bool onSky = false;
    for (int look = 0; look < 200 && !onSky; ++look) {
        fight.aimAt(sky);
        fight.step();
        // An empty node means that the aim ray met nothing at all, which is stricter than having
        // no zombie under it.
        onSky = !gun.RaycastHitInfo().node;
    }
    ASSERT_TRUE(onSky);
    // One more frame, so that the sight is drawn from the new aim and not from the one before.
    fight.step();
    EXPECT_FALSE(gun.aimsToFire());
    EXPECT_FALSE(red()) << "nothing under the sight, and a held finger fires nothing";
    fight.savePicture("sight-on-the-sky");
}

TEST(HudInAFight, TheSightTurnsItsPageOnAZombieOutOfReachOnly) {
    FightStart fight;
    ASSERT_TRUE(enter(fight));
    ASSERT_TRUE(fight.idleUntil([] { return firstMonster() && firstMonster()->emergeEnd; }, 30));
    auto& device = PanelMgr::GetPanel<DFightDevice>()->as<DFightDevice>();
    GunManager& gun = GunManager::Instance();
    ASSERT_TRUE(gun._curGunCfg);
    // No gun of the tables has a reach; one of a metre leaves every zombie out of it.
    gun._curGunCfg->range = 1;
    const Ref<MonsterObject> zombie = firstMonster();
    // GetAimMonster answers through its argument. Starting from a null reference, the result stays
    // null when no monster is aimed at.
    const auto aimedAt = [&] {
        Ref<BaseObject> aimed;
        gun.GetAimMonster(aimed);
        return aimed;
    };

    bool onZombie = false;
    for (int look = 0; look < 200 && !onZombie; ++look) {
        fight.aimAt(*zombie);
        fight.step();
        // Both parts are needed: the ray is on this zombie, and the zombie is beyond the reach of
        // 1. The page is expected to turn for that pair.
        onZombie = aimedAt() == zombie && !GunManager::isInDistance();
    }
    ASSERT_TRUE(onZombie);
    EXPECT_EQ(device.disctr->page(), 1) << "a zombie out of reach";

    // The ground a few metres ahead of the player, well to the side of the zombie.
    const Vec3 player = FightManager::_player->feet();
    Vec3 ahead = zombie->getCurPosition() - player;
    // The height is dropped before normalizing, so the direction lies flat and has length 1.
    ahead = normalized(Vec3(ahead.x, 0, ahead.z));
    // Swapping x and z with one sign changed gives the direction at right angles. With ahead as
    // (0, 0, 1), the point is player + (-3, 0, 4), which is 5 units away and so well beyond the
    // reach of 1.
    const Vec3 ground = player + ahead * 4.0f + Vec3(-ahead.z, 0, ahead.x) * 3.0f;
    bool offZombie = false;
    for (int look = 0; look < 200 && !offZombie; ++look) {
        fight.aimAt(ground);
        fight.step();
        // The ray must hit something that is not a monster and is out of reach. Without the node
        // check, an aim at nothing could pass for the ground.
        offZombie = gun.RaycastHitInfo().node && !aimedAt() && !GunManager::isInDistance();
    }
    ASSERT_TRUE(offZombie);
    EXPECT_EQ(device.disctr->page(), 0) << "anything else out of reach";
}

TEST(HudInAFight, AZombiesHitPointHeadStandsAsHighAsItsRowSaysForItsState) {
    using State = EAnimatorState;
    FightStart fight;
    ASSERT_TRUE(enter(fight));
    ASSERT_TRUE(fight.idleUntil([] { return firstMonster() && firstMonster()->initanictrcple; }, 30));
    const Ref<MonsterObject> zombie = firstMonster();
    ASSERT_TRUE(zombie->MonsterCfg && zombie->head2Trans);
    // No row of the tables raises a head yet.
    GlobalConfigManager::MonsterCfg2()->cfg[zombie->monsterid].hp_pos.edit()[static_cast<int>(State::Paralysis)] = 42;
    const ui::Component& head = zombie->head2Trans->component<ui::ScenePanel>().content();

    ASSERT_TRUE(zombie->playAnimation(State::Paralysis, true));
    EXPECT_EQ(head.y(), 42);
    ASSERT_TRUE(zombie->playAnimation(State::Idle, true));
    EXPECT_EQ(head.y(), 0) << "a state that the row leaves out";
}

TEST(HudInAFight, WeakPointRingsFollowTheMarkedPartsUntilTheSequenceEnds) {
    FightStart fight;
    ASSERT_TRUE(enter(fight));
    ASSERT_TRUE(fight.idleUntil([] { return firstMonster() && firstMonster()->initanictrcple; }, 30));
    const Ref<MonsterObject> zombie = firstMonster();
    // Creates the entry under the zombie's id, where the overlay finds it by the monster it is
    // opened with. The reference is void once the entry is erased below.
    auto& qte = MonsterQteManager::QteDatas[zombie->objectGid];
    // Three kinds of part: one partly worn down, one already at zero, and one whose name matches
    // no mount point on the model. The rings are expected in this order of adding.
    qte.par["Head2"] = {.val = 30, .max = 40, .mode = 1};
    qte.par["Pendant"] = {.val = 0, .max = 10, .mode = 2};
    qte.par["NoSuchPoint"] = {.val = 5, .max = 5, .mode = 2};

    auto& overlay = support::openPanel(fight, DFightBossSkill::NAME, zombie).as<DFightBossSkill>();
    fight.step();
    EXPECT_EQ(overlay.m_cirs.size(), 1u) << "one ring a frame";
    // Four frames in all for three parts: the first three add a ring each, and the fourth must add
    // none.
    fight.step(3);
    ASSERT_EQ(overlay.m_cirs.size(), 3u) << "until each part has one";
    const ui::ProgressBar& head = *overlay.m_cirs[0];
    EXPECT_EQ(std::pair(head.value(), head.max()), std::pair(30.0, 40.0));
    EXPECT_EQ(overlay.m_cirs[1]->value(), 0) << "a destroyed part keeps its ring";
    EXPECT_NE(head.position(), overlay.m_cirs[1]->position());
    // m_cir is the ring that the others are compared with: without a mount point to follow, the
    // copy keeps its position.
    EXPECT_EQ(overlay.m_cirs[2]->position(), overlay.m_cir->position()) << "a part without a mount point stays put";

    // Erasing the entry is what ends the sequence. The overlay notices in its next frame, closes
    // itself and drops its rings, so the ring reference above must not be used from here on.
    MonsterQteManager::QteDatas.erase(zombie->objectGid);
    fight.step();
    EXPECT_FALSE(PanelMgr::IsShow(DFightBossSkill::NAME));
    EXPECT_TRUE(overlay.m_cirs.empty());
}

TEST(HudInAFight, StreakCoinsFlyToTheTopBar) {
    FightStart fight;
    ASSERT_TRUE(enter(fight));
    const auto& takings = support::childOf(DFightTopPanel::NAME, "n65");
    // The takings stay empty until a streak has paid out, so the fight is played and not just
    // waited through, for up to 240 s.
    ASSERT_TRUE(fight.playUntil([&] { return !takings.text().empty(); }, 240));
    EXPECT_THAT(takings.text(), testing::StartsWith("+"));
}

TEST(HudInAFight, TheTapGuideHoldsTheFightAndTheWarningBringsTheWave) {
    FightStart fight;
    ASSERT_TRUE(enter(fight));
    support::openPanel(fight, "DFightGuidePanel");
    EXPECT_TRUE(FightManager::TimePause);
    fight.tap("DFightGuidePanel", "n6");
    EXPECT_FALSE(PanelMgr::IsShow("DFightGuidePanel"));
    EXPECT_FALSE(FightManager::TimePause) << "closed, the fight goes on";

    // Set before the panel opens, as the wave number is read for its text.
    FightManager::CurWave = 2;
    support::openPanel(fight, "DFightWarnPanel");
    EXPECT_EQ(support::childOf("DFightWarnPanel", "m_num").text(), "Wave 2!");
    // The two waits enclose the 2 s limit: the warning is still up at 1.9 s and gone at 2.1 s.
    fight.stepSeconds(1.9f);
    EXPECT_TRUE(PanelMgr::IsShow("DFightWarnPanel"));
    fight.stepSeconds(0.2f);
    EXPECT_FALSE(PanelMgr::IsShow("DFightWarnPanel")) << "after 2 s the wave comes and the warning goes";
}

TEST(HudInAFight, TheCaptureIsOfferedOnceTheCameraIsBack) {
    FightStart fight;
    ASSERT_TRUE(enter(fight));
    ASSERT_TRUE(fight.idleUntil([] { return firstMonster() != nullptr; }, 30));
    // The argument of 2400 becomes the maximum of the hit point bar.
    auto& capture = support::openPanel(fight, "DBossPanel", 2400).as<DBossPanel>();
    EXPECT_FALSE(capture.m_arrest->isVisible());
    EXPECT_EQ(capture.m_hpprog->max(), 2400);
    NotificationIDsMgr::send(NotificationIDs::ID_ShowArrestBtn);
    EXPECT_FALSE(capture.m_arrest->isVisible()) << "without a capture target there is nothing to offer";

    // The same notification as before now has a target, so the button appears and can be tapped.
    // The tap sets sumed and hides the button again.
    FightManager::ArrestMonster = firstMonster();
    NotificationIDsMgr::send(NotificationIDs::ID_ShowArrestBtn);
    fight.tap("DBossPanel", "m_arrest");
    EXPECT_TRUE(capture.sumed);
    EXPECT_FALSE(capture.m_arrest->isVisible());
    // The panel object outlives its hiding, so the reference can still be read to see the flag
    // cleared.
    PanelMgr::hide("DBossPanel");
    EXPECT_FALSE(capture.sumed) << "the next showing may capture again";
}

TEST(HudInAFight, ThePlainArrowsTurnTowardTheirZombie) {
    FightStart fight;
    ASSERT_TRUE(enter(fight));
    ASSERT_TRUE(fight.idleUntil([] { return firstMonster() && firstMonster()->emergeEnd; }, 30));
    const Vec2 middle = ui::root().pointToScreen(ui::root().size() / 2.0f);
    fight.drag(middle, middle + Vec2(ui::root().pointToScreen({900, 0}).x, 0), 0.5f);
    auto& panel = support::openPanel(fight, "PosArrowPanel").as<PosArrowPanel>();
    ASSERT_TRUE(fight.idleUntil(
        [&] {
            return std::ranges::any_of(panel.m_arrows,
                                       [](const Handle<ui::Object>& arrow) { return arrow->isVisible(); });
        },
        5));
    // Hiding the panel must also empty its list, so that no arrow is left over for the next
    // showing.
    PanelMgr::hide("PosArrowPanel");
    EXPECT_TRUE(panel.m_arrows.empty());
}

// The short tips of a fight come one at a time, whichever panel shows them. The newest ends the one on screen, which
// still does what its end does: a max wave's tip hands the kill streak its countdown back.
TEST(HudInAFight, ANewTipEndsTheOneOnScreen) {
    FightStart fight;
    ASSERT_TRUE(enter(fight));
    // A tip may come up on either of two panels, so the texts of both are joined before they are
    // searched.
    const auto shown = [] {
        std::vector<std::string> texts = support::visibleTexts(DFightPanel::NAME);
        std::ranges::copy(support::visibleTexts(DFightTopPanel::NAME), std::back_inserter(texts));
        return texts;
    };
    const std::string wave(GlobalConfigManager::getContent("zombie_1"));
    const std::string gift(GlobalConfigManager::getContent("fightTalentDes_3"));
    const std::string dodge(GlobalConfigManager::getContent("fightTip_2"));

    NotificationIDsMgr::send(NotificationIDs::ID_ShowNextWave, wave);
    fight.stepSeconds(0.5f);
    EXPECT_THAT(shown(), testing::Contains(wave));
    // Each new tip is checked for two things: that it shows, and that the one before it is gone,
    // even though half a second is all that the older one had.
    NotificationIDsMgr::send(NotificationIDs::ID_GetGiftTip, gift);
    fight.stepSeconds(0.5f);
    EXPECT_THAT(shown(), testing::AllOf(testing::Contains(gift), testing::Not(testing::Contains(wave))));
    NotificationIDsMgr::send(NotificationIDs::ID_ShowFightTip, 2);
    fight.stepSeconds(0.5f);
    EXPECT_THAT(shown(), testing::AllOf(testing::Contains(dodge), testing::Not(testing::Contains(gift))));

    // A local row gives the max wave a tip of its own. FightManager holds just a pointer to it, so
    // the old pointer is kept and must be put back before this function ends.
    ChapterLibCfg::C_c_lib_cfg maxWave;
    maxWave.toptip_1 = {"", "fightTip_2"};
    ChapterLibCfg::C_c_lib_cfg* before = FightManager::MaxWaveCfg;
    FightManager::MaxWaveCfg = &maxWave;
    FightManager::setCurMaxWave(2);
    // Holds the streak's countdown first, so that the 1 expected below can come from the end of
    // the max wave's tip and not from the value it had before.
    ContinueKillManager::Instance().timeStep = 0;
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateLevelPro);
    // The gift tip pushes the max wave's tip off the screen. The result is checked at once,
    // without a step, so the countdown must be handed back within this very call.
    NotificationIDsMgr::send(NotificationIDs::ID_GetGiftTip, gift);
    EXPECT_EQ(ContinueKillManager::Instance().timeStep, 1);
    FightManager::MaxWaveCfg = before;
}

}  // namespace
}  // namespace GameWorld
