/*
 * Plays real stages with a simulated finger and checks that guns, thrown items and monster attacks
 * fly, hit and hurt as they should. A test enters a stage, creates or awaits monsters, and lets
 * Aim turn the distance between view and target into touch drags; GunManager then fires by itself
 * while the finger is down. Shots are found by skill id in the scene's object list and followed
 * frame by frame until they are gone. Results are read from the monsters' hit points, the
 * magazine, or the player's hit points in the fight record. Monsters have to be initialised, and a
 * weapon change finished, before a test relies on them.
 */
#include <gtest/gtest.h>

#include "data/player/EquipData.h"
#include "data/player/PlayerData.h"
#include "fight/actors/PlayerObject.h"
#include "fight/run/CloseUpManager.h"
#include "fight/run/FightData.h"
#include "fight/run/FightManager.h"
#include "fight/run/TalentManager.h"
#include "fight/weapons/GunManager.h"
#include "fight/weapons/ReboundBullectMoveComponent.h"
#include "fight/weapons/SkillComponent.h"
#include "fight/weapons/SkillObject.h"
#include "frame/scenes/GameWorld.h"
#include "frame/scenes/SceneBase.h"
#include "meta/DataManager.h"
#include "monsters/MonsterManager.h"
#include "monsters/MonsterObject.h"
#include "platform/host/Screen.h"
#include "platform/physics/RigidBody.h"
#include "support/Screens.h"
#include "support/game/FightStart.h"

namespace GameWorld {
namespace {

using support::FightStart;

// Slots of the worn guns. changeGun() takes such a slot or an item id such as 5002, and returns
// the id of the gun now in hand.
constexpr int kLeftGun = 0, kRightGun = 50;
// The item is what the player owns and changes to; the skill number is both the gun id that
// changeGun() returns and the skill id of what flies.
constexpr int kGrenadeItem = 5002, kGrenadeSkill = 502;
constexpr int kSeedMissile = 2050;
constexpr int kSpitter = 2076;  // the seed spitter, and its seed
constexpr int kZombie = 1;
// The worn guns' shots carry the gun's own number as skill id: 101 here, and 301 for the pellets
// below.
constexpr int kPistolShot = 101;
constexpr int kBoomerang = 2053;
constexpr int kPellet = 301;
constexpr int kRifleItem = 201;
constexpr int kFrostJarItem = 5003, kFrostJarSkill = 503;

// Returns references of its own, so a caller can step frames and still read a monster that has
// died since. Empty while there is no scene.
std::vector<Ref<MonsterObject>> liveMonsters() {
    std::vector<Ref<MonsterObject>> found;
    if (!GameWorld::Instance().Cur_Scene) return found;
    for (const auto& [gid, object] : GameWorld::Instance().Cur_Scene->ObjList()) {
        // The cast gives null for players, shots and other objects, which drops them from the
        // result.
        if (const Ref<MonsterObject> monster = object.as<MonsterObject>(); monster && !monster->isDead) {
            found.push_back(monster);
        }
    }
    return found;
}

// Lists the shots of one skill still in play. Tests use an empty result to mean "not fired yet" or
// "already gone", so disposed objects must not be counted.
std::vector<Ref<SkillObject>> liveSkills(int skillId) {
    std::vector<Ref<SkillObject>> found;
    if (!GameWorld::Instance().Cur_Scene) return found;
    for (const auto& [gid, object] : GameWorld::Instance().Cur_Scene->ObjList()) {
        const Ref<SkillObject> skill = object.as<SkillObject>();
        if (skill && skill->skillId == skillId && !skill->isDisposed) found.push_back(skill);
    }
    return found;
}

/// Holds a finger on the fight view and drags it, frame by frame, until the view's centre lies on `target`: the way a
/// player keeps the reticle on a zombie.
class Aim {
public:
    // Starts at the centre of the screen, but the place is of no matter afterwards: what turns the
    // view is how far the finger moves.
    explicit Aim(FightStart& fight) : fight_(fight) {
        at_ = screen().size() * 0.5f;
        fight_.press(at_);
    }
    // Lifts the finger when the scope ends, also when a failed ASSERT leaves it early. Tests close
    // a scope on purpose to stop firing or to let a grenade go. The FightStart has to outlive this
    // object.
    ~Aim() { fight_.release(); }

    /// One frame of dragging toward the point.
    void toward(Vec3 target) {
        GunManager& gun = GunManager::Instance();
        const PlayerObject& player = *FightManager::_player;
        const Handle<Node> eye = CloseUpManager::MainCameraCM1Trans;
        // The frame is stepped even when there is nothing to steer, or a caller's loop would wait
        // without time passing.
        if (!eye || !player._root2) {
            fight_.step();
            return;
        }
        const Handle<Node> frame = player._root2->parent();
        // The gun's angles count from the parent of the turning node, so the direction is brought
        // into that frame first. For a unit rotation the conjugate is the inverse.
        const Quat toLocal = frame ? glm::conjugate(frame->rotation()) : kNoRotation;
        const Vec3 d = toLocal * (target - eye->position());
        // Zero is straight ahead along z, and positive is toward x: a target at x 1, z 1 lies at
        // 45 degrees.
        const float yaw = glm::degrees(std::atan2(d.x, d.z));
        // Looking up is negative here: a target as high above the eye as it is far away gives -45.
        const float pitch = -glm::degrees(std::atan2(d.y, std::hypot(d.x, d.z)));
        // Guards the division below against a sensitivity of zero.
        const float sensitivity = std::max(0.001f, gun.touchSensitivity);
        // The drag that would close the remaining angle, held to 40 units a frame on each axis.
        // With 10 degrees left and a sensitivity of 0.1 it would take 100 units, so this frame
        // moves 40 and later frames do the rest.
        const Vec2 step =
            glm::clamp(Vec2((yaw - gun.targetAngles.y) / sensitivity, -(pitch - gun.targetAngles.x) / sensitivity),
                       Vec2(-40), Vec2(40));
        at_ += step;
        fight_.move(at_);
    }

private:
    FightStart& fight_;
    Vec2 at_;
};

// Handed to FightStart to prepare the player's data, with gun 101 in the left slot, 301 in the
// right and the left one in hand.
void wearGuns(PlayerData& player) {
    player.BodyEquip[kLeftGun] = makeRef<EquipData>(101, true);
    player.BodyEquip[kRightGun] = makeRef<EquipData>(301, true);
    player._curWeapon = kLeftGun;
}

// The finger stays down, wherever it lies, while the view is dragged onto the zombie: the gun empties its magazine at
// it and reloads, by its own animations.
TEST(GunFight, AHeldDragOnAZombieFiresEmptiesTheMagazineAndReloads) {
    FightStart fight({}, wearGuns);
    ASSERT_TRUE(fight.enterStage(1));
    GunManager& gun = GunManager::Instance();
    ASSERT_EQ(gun.CurGunId, 101);
    const int full = gun.ToallBullet;
    ASSERT_GT(full, 1);
    ASSERT_TRUE(fight.stepUntil([] { return !liveMonsters().empty(); }, 30));
    // Each of these holds for some frames only, so they are collected over the whole loop and
    // checked at the end.
    bool emptied = false, hit = false, flew = false, hurt = false;
    int frames = 0;
    {
        Aim aim(fight);
        // Runs until the magazine has been empty and is full again, which takes a reload. The
        // limit of 3600 frames ends the loop if that never comes.
        while (!(emptied && gun.CurBullet_Num() == full) && ++frames < 60 * 60) {
            const std::vector<Ref<MonsterObject>> monsters = liveMonsters();
            // The gun may kill its target before the magazine is empty; a new zombie keeps it
            // firing.
            if (monsters.empty()) {
                const Vec3 ahead = FightManager::_player->getCurPosition() + Vec3(0, 0, 12);
                MonsterManager::CreateMonsterByid(kZombie, false, ahead, {});
                // Needed because this round skips the drag, which otherwise passes the frame.
                fight.step();
                continue;
            }
            // Aims at the body: the position lies at the feet.
            aim.toward(monsters.front()->getCurPosition() + Vec3(0, 1.2f, 0));
            hit = hit || gun.CheckHitEnemy();
            flew = flew || !liveSkills(kPistolShot).empty();
            // Read from the list taken before the frame, so a zombie killed by this very shot
            // still counts as hurt.
            hurt = hurt || monsters.front()->hp() < monsters.front()->maxhp;
            emptied = emptied || gun.CurBullet_Num() == 0;
        }
    }
    EXPECT_TRUE(hit);
    EXPECT_TRUE(flew);
    EXPECT_TRUE(hurt);
    EXPECT_TRUE(emptied);
    EXPECT_EQ(gun.CurBullet_Num(), full);
}

TEST(GunFight, EachGunKeepsItsMagazine) {
    FightStart fight({}, wearGuns);
    ASSERT_TRUE(fight.enterStage(1));
    GunManager& gun = GunManager::Instance();
    PlayerObject& player = *FightManager::_player;
    // With an argument the call sets the rounds left, without one it reads them.
    gun.CurBullet_Num(5);
    ASSERT_EQ(player.changeGun(kRightGun, true), 301);
    EXPECT_EQ(gun.CurBullet_Num(), gun.ToallBullet);
    gun.CurBullet_Num(2);
    // The change has to play out before the next one is asked for.
    ASSERT_TRUE(fight.stepUntil([&] { return player.curState != EAnimatorState::Change; }, 5));
    ASSERT_EQ(player.changeGun(kLeftGun, true), 101);
    EXPECT_EQ(gun.CurBullet_Num(), 5);
    // The left gun is already in hand, and 0 says that nothing was changed.
    EXPECT_EQ(gun.changeGun(kLeftGun), 0);
    ASSERT_EQ(player.changeGun(kRightGun, true), 301);
    EXPECT_EQ(gun.CurBullet_Num(), 2);
}

// The popcorn grenade is wound up while the finger is down and leaves when it lifts; it flies its arc to where the
// view points and hurts every zombie near where it lands.
TEST(GunFight, AGrenadeFliesItsArcAndHurtsAllNearIt) {
    FightStart fight({}, [](PlayerData& player) {
        wearGuns(player);
        player.item[kGrenadeItem] = 3;
    });
    ASSERT_TRUE(fight.enterStage(1));
    PlayerObject& player = *FightManager::_player;
    const Vec3 ahead = player.getCurPosition() + Vec3(0, 0, 9);
    // Stand 0.7 to either side of the point aimed at, so both are hurt by the blast and not by a
    // direct hit.
    const std::vector<Ref<MonsterObject>> near{
        MonsterManager::CreateMonsterByid(kZombie, false, ahead + Vec3(-0.7f, 0, 0), {}),
        MonsterManager::CreateMonsterByid(kZombie, false, ahead + Vec3(0.7f, 0, 0), {})};
    ASSERT_TRUE(fight.stepUntil([&] { return near[0]->isInitized && near[1]->isInitized; }, 5));
    ASSERT_EQ(player.changeGun(kGrenadeItem, true), 502);
    ASSERT_TRUE(fight.stepUntil([&] { return player._weapon && player.curState == EAnimatorState::Idle; }, 5));
    {
        Aim aim(fight);
        // Forty frames bring the view round and wind up the throw; the end of this scope lifts the
        // finger and lets the grenade go.
        for (int i = 0; i < 40; ++i) aim.toward((near[0]->getCurPosition() + near[1]->getCurPosition()) * 0.5f);
    }
    // Doubles as the sign that no grenade has been seen yet, since the list is empty before the
    // throw as well as after the landing.
    float highest = -1000;
    Vec3 landed = kZero;
    ASSERT_TRUE(fight.stepUntil(
        [&] {
            for (const Ref<SkillObject>& grenade : liveSkills(kGrenadeSkill)) {
                // The object is listed before its model is there, and until then it has no
                // position to read.
                if (!grenade->loadObject) continue;
                highest = std::max(highest, grenade->loadObject->position().y);
                landed = grenade->loadObject->position();
            }
            return highest > -1000 && liveSkills(kGrenadeSkill).empty();
        },
        10));
    // A straight throw would not rise a full unit above its landing point.
    EXPECT_GT(highest, landed.y + 1);
    for (const Ref<MonsterObject>& monster : near) {
        EXPECT_LT(monster->hp(), monster->maxhp)
            << glm::distance(flattened(monster->getCurPosition()), flattened(landed));
    }
}

// A zombie's seed missile flies at the player; held in the reticle, it is shot until it bursts in the air.
TEST(GunFight, AMonstersMissileIsShotDown) {
    FightStart fight({}, wearGuns);
    ASSERT_TRUE(fight.enterStage(1));
    PlayerObject& player = *FightManager::_player;
    const Ref<MonsterObject> thrower =
        MonsterManager::CreateMonsterByid(kZombie, false, player.getCurPosition() + Vec3(0, 0, 16), {});
    ASSERT_TRUE(fight.stepUntil([&] { return thrower->isInitized && thrower->isInitedPosition; }, 5));
    fight.stepSeconds(0.5f);
    thrower->skillComponent->playSkill(kSeedMissile);
    ASSERT_TRUE(fight.stepUntil([] { return !liveSkills(kSeedMissile).empty(); }, 5));
    const Ref<SkillObject> missile = liveSkills(kSeedMissile).front();
    // Remembered because a finished object can come back under a new id; a changed id therefore
    // means this missile is gone too.
    const int gid = missile->objectGid;
    const auto gone = [&] { return missile->isDisposed || missile->objectGid != gid; };
    bool aimedAtIt = false;
    {
        Aim aim(fight);
        for (int i = 0; i < 60 * 6 && !gone(); ++i) {
            if (missile->loadObject) aim.toward(missile->loadObject->position());
            aimedAtIt = aimedAtIt || GunManager::Instance().CheckHitEnemy();
        }
    }
    EXPECT_TRUE(aimedAtIt);
    EXPECT_TRUE(gone());
    // Tells a missile that was shot down from one that ended by reaching the player.
    EXPECT_LE(missile->hp, 0);
}

// The seed spitter's seed leaves its hand, aimed at the player, and flies until it strikes him: it is aimed 2 m above
// his hands, which his body has to reach.
TEST(GunFight, ASpittersSeedFliesIntoThePlayerAndHurtsHim) {
    FightStart fight;
    ASSERT_TRUE(fight.enterStage(1));
    PlayerObject& player = *FightManager::_player;
    const Ref<MonsterObject> spitter =
        MonsterManager::CreateMonsterByid(kSpitter, true, player.getCurPosition() + Vec3(1, 0, 9), {});
    ASSERT_TRUE(fight.stepUntil([&] { return spitter->isInitized && spitter->isInitedPosition; }, 5));
    ASSERT_TRUE(fight.stepUntil([] { return !liveSkills(kSpitter).empty(); }, 30));
    const Ref<SkillObject> seed = liveSkills(kSpitter).front();
    EXPECT_TRUE(seed->isDire) << "it is aimed at the player";
    const int gid = seed->objectGid;
    const auto gone = [&] { return seed->isDisposed || seed->objectGid != gid; };
    ASSERT_TRUE(fight.stepUntil([&] { return bool(seed->loadObject) || gone(); }, 2));
    ASSERT_FALSE(gone());
    const Vec3 from = seed->loadObject->position();
    const int hitPoints = DataManager::fight->hp;
    // Holds the last place seen, as the seed can no longer be asked once it is gone.
    Vec3 last = from;
    ASSERT_TRUE(fight.stepUntil(
        [&] {
            if (!gone() && seed->loadObject) last = seed->loadObject->position();
            return gone();
        },
        5));
    // The spitter stands about 9 away, so more than 6 means the seed crossed most of the gap.
    EXPECT_GT(glm::distance(last, from), 6.0f) << "it flew";
    // Heights are left out: the seed is aimed above the player's position, which would add to the
    // distance.
    EXPECT_LT(glm::distance(flattened(last), flattened(player.getCurPosition())), 1.0f) << "it ended on the player";
    EXPECT_LT(DataManager::fight->hp, hitPoints);
}

// With the pierce talent a bullet passes through two zombies and stops in the third; the fourth in the line is spared.
TEST(GunFight, APiercingShotHitsALineOfZombies) {
    FightStart fight({}, wearGuns);
    ASSERT_TRUE(fight.enterStage(1));
    TalentManager::addTalent(TalentManager::TalentDef::Through, 1);
    PlayerObject& player = *FightManager::_player;
    std::vector<Ref<MonsterObject>> line;
    // One behind the other, 1.5 apart, so a single straight shot can meet them all.
    for (const float z : {9.0f, 10.5f, 12.0f, 13.5f}) {
        line.push_back(MonsterManager::CreateMonsterByid(kZombie, false, player.getCurPosition() + Vec3(0, 0, z), {}));
    }
    ASSERT_TRUE(fight.stepUntil(
        [&] { return std::ranges::all_of(line, [](const auto& m) { return m->isInitized && m->isInitedPosition; }); },
        5));
    GunManager& gun = GunManager::Instance();
    const int full = gun.CurBullet_Num();
    {
        Aim aim(fight);
        // Stops at the first round fired, and the scope then lifts the finger before a second can
        // follow.
        for (int i = 0; i < 60 * 3 && gun.CurBullet_Num() == full; ++i) {
            aim.toward(line.front()->getCurPosition() + Vec3(0, 1.1f, 0));
        }
    }
    // A second bullet could reach the fourth zombie and make the result below meaningless.
    ASSERT_EQ(gun.CurBullet_Num(), full - 1);
    fight.stepSeconds(1);
    std::vector<bool> hurt;
    for (const Ref<MonsterObject>& monster : line) hurt.push_back(monster->hp() < monster->maxhp);
    // In the order of the line, nearest first.
    EXPECT_EQ(hurt, (std::vector<bool>{true, true, true, false}));
}

// A bullet that a zombie knocks back flies at the player's face and hurts him when it arrives; the soft pause holds
// it in the air.
TEST(GunFight, AReboundBulletHurtsThePlayerAndWaitsOutASoftPause) {
    FightStart fight({}, wearGuns);
    ASSERT_TRUE(fight.enterStage(1));
    PlayerObject& player = *FightManager::_player;
    const Ref<MonsterObject> zombie =
        MonsterManager::CreateMonsterByid(kZombie, false, player.getCurPosition() + Vec3(0, 0, 12), {});
    ASSERT_TRUE(fight.stepUntil([&] { return zombie->isInitized && zombie->isInitedPosition; }, 5));
    Node& bullet = Node::create("Rebound");
    // Kept inactive until its fields are set and the pause is on, so the flight cannot begin
    // early.
    bullet.setActive(false);
    bullet.setPosition(zombie->getCurPosition() + Vec3(0, 1.2f, 0));
    auto& flight = bullet.addComponent<ReboundBullectMoveComponent>();
    // A plain pointer: the reference held by this test keeps the zombie alive through the flight.
    flight.owner = zombie.get();
    flight.damage = 7;
    flight.path = "Rebound";
    const int before = DataManager::fight->hp;

    FightManager::pauseOther(true);
    bullet.setActive(true);
    const Vec3 start = bullet.position();
    fight.step(8);
    // Exact equality is right here, because a held bullet must not move at all during the eight
    // frames.
    EXPECT_EQ(bullet.position(), start);
    FightManager::pauseOther(false);
    // On arrival the bullet is switched off rather than destroyed, so the node can still be asked.
    ASSERT_TRUE(fight.stepUntil([&] { return !bullet.isActive(); }, 3));
    // Exactly the 7 set above: the hit counts once.
    EXPECT_EQ(DataManager::fight->hp, before - 7);
}

// A zombie's peel boomerang flies its curved path to the player, hurts him where he stands, and comes back.
TEST(GunFight, ABoomerangFliesItsPathHitsThePlayerAndReturns) {
    FightStart fight({}, wearGuns);
    ASSERT_TRUE(fight.enterStage(1));
    PlayerObject& player = *FightManager::_player;
    const Ref<MonsterObject> thrower =
        MonsterManager::CreateMonsterByid(kZombie, false, player.getCurPosition() + Vec3(0, 0, 12), {});
    ASSERT_TRUE(fight.stepUntil([&] { return thrower->isInitized && thrower->isInitedPosition; }, 5));
    fight.stepSeconds(0.5f);
    const int before = DataManager::fight->hp;
    thrower->skillComponent->playSkill(kBoomerang);
    ASSERT_TRUE(fight.stepUntil([] { return !liveSkills(kBoomerang).empty(); }, 5));
    const Ref<SkillObject> boomerang = liveSkills(kBoomerang).front();
    ASSERT_TRUE(boomerang->move_obj);
    float sideways = 0;
    ASSERT_TRUE(fight.stepUntil(
        [&] {
            // The thrower was placed straight ahead of the player, so a straight flight would
            // leave this near zero; the curve shows as distance to the side.
            sideways = std::max(sideways, std::abs(boomerang->move_obj->position().x - thrower->getCurPosition().x));
            return DataManager::fight->hp < before;
        },
        6));
    EXPECT_GT(sideways, 0.5f);
    // It is still in flight after the hit, and is disposed of once its way back is over.
    EXPECT_TRUE(fight.stepUntil([&] { return boomerang->isDisposed; }, 6));
}

// The pepper mill's five pellets leave together: the first near the aim, the other four spread round it, one in each
// quarter.
TEST(GunFight, AShotgunSpreadsItsPelletsRoundTheAim) {
    FightStart fight({}, [](PlayerData& player) {
        wearGuns(player);
        // Has to follow wearGuns(), which puts the left gun in hand.
        player._curWeapon = kRightGun;
    });
    ASSERT_TRUE(fight.enterStage(1));
    GunManager& gun = GunManager::Instance();
    ASSERT_EQ(gun.CurGunId, 301);
    const Ref<MonsterObject> zombie =
        MonsterManager::CreateMonsterByid(kZombie, false, FightManager::_player->getCurPosition() + Vec3(0, 0, 12), {});
    ASSERT_TRUE(fight.stepUntil([&] { return zombie->isInitized && zombie->isInitedPosition; }, 5));
    std::vector<Ref<SkillObject>> pellets;
    {
        Aim aim(fight);
        // Ends on the first frame that shows all five pellets, before they have had time to hit or
        // vanish.
        for (int i = 0; i < 60 * 3 && pellets.size() < 5; ++i) {
            aim.toward(zombie->getCurPosition() + Vec3(0, 1.2f, 0));
            pellets = liveSkills(kPellet);
        }
    }
    ASSERT_EQ(pellets.size(), 5u);
    // The scene's list promises no order, so the pellets are put in the order of their index.
    std::ranges::sort(pellets, {}, &SkillObject::skillindex);
    const Vec3 aim = normalized(GunManager::_ShotHitPos - GunManager::_ShotSpawPos);
    std::vector<int> quarters;
    for (const Ref<SkillObject>& pellet : pellets) {
        // Rounding can push the product of two unit vectors just past 1, where acos gives no
        // number; the clamp prevents that.
        const float off = glm::degrees(std::acos(std::clamp(glm::dot(pellet->SkillDir, aim), -1.0f, 1.0f)));
        if (pellet->skillindex == 1) {
            EXPECT_LT(off, 0.7f);
        } else {
            EXPECT_GT(off, 2.5f) << pellet->skillindex;
            EXPECT_LT(off, 6) << pellet->skillindex;
            const Vec3 d = pellet->SkillDir - aim;
            // The aim runs roughly along z, so x and y tell the side. The larger x adds 1 and the
            // larger y adds 2: a pellet up and to the positive x side is 3, its opposite 0.
            quarters.push_back((d.x > 0 ? 1 : 0) + (d.y > 0 ? 2 : 0));
        }
    }
    std::ranges::sort(quarters);
    // Once sorted, each quarter has to appear exactly once; two pellets in one would leave a gap.
    EXPECT_EQ(quarters, (std::vector<int>{0, 1, 2, 3}));
}

// The frost jar is fired like a gun, but its one shot waits until the player has a jar to fire.
TEST(GunFight, TheLastShotOfAGunThatUsesAnItemWaitsForTheItem) {
    FightStart fight({}, wearGuns);
    ASSERT_TRUE(fight.enterStage(1));
    PlayerObject& player = *FightManager::_player;
    GunManager& gun = GunManager::Instance();
    ASSERT_EQ(player.changeGun(kFrostJarItem, true), 503);
    ASSERT_TRUE(fight.stepUntil([&] { return player._weapon && player.curState != EAnimatorState::Change; }, 5));
    ASSERT_EQ(gun.CurBullet_Num(), 1);
    const Ref<MonsterObject> zombie =
        MonsterManager::CreateMonsterByid(kZombie, false, player.getCurPosition() + Vec3(0, 0, 9), {});
    ASSERT_TRUE(fight.stepUntil([&] { return zombie->isInitized && zombie->isInitedPosition; }, 5));
    // Lives to the end of the test, so the finger is still down when the jar is added.
    Aim aim(fight);
    bool aimed = false;
    for (int i = 0; i < 90; ++i) {
        aim.toward(zombie->getCurPosition() + Vec3(0, 1.2f, 0));
        aimed = aimed || gun.CheckHitEnemy();
    }
    // Shows that the reticle was on the zombie, so the missing jar is what held the shot back.
    EXPECT_TRUE(aimed);
    EXPECT_EQ(gun.CurBullet_Num(), 1);
    EXPECT_TRUE(liveSkills(kFrostJarSkill).empty());

    // Added in the middle of the fight: the next frames have to notice it without a new touch.
    DataManager::player->item[kFrostJarItem] = 1;
    bool thrown = false;
    for (int i = 0; i < 90 && !thrown; ++i) {
        aim.toward(zombie->getCurPosition() + Vec3(0, 1.2f, 0));
        thrown = !liveSkills(kFrostJarSkill).empty();
    }
    EXPECT_TRUE(thrown);
    // The one round has now been spent.
    EXPECT_EQ(gun.CurBullet_Num(), 0);
}

// A finger on the fight view holds the trigger, wherever it lies on it; one on a button of the screen does not.
TEST(GunFight, OnlyAFingerOnTheFightViewHoldsTheTrigger) {
    FightStart fight({}, wearGuns);
    ASSERT_TRUE(fight.enterStage(1));
    GunManager& gun = GunManager::Instance();
    // Shares of the screen size, so the points fit whatever resolution the test runs at.
    for (const Vec2& share : {Vec2(0.5f, 0.5f), Vec2(0.2f, 0.35f), Vec2(0.8f, 0.6f)}) {
        fight.press(screen().size() * share);
        EXPECT_TRUE(gun.IsTouchDown) << share.x << " " << share.y;
        fight.release();
        EXPECT_FALSE(gun.IsTouchDown);
    }
    // Touches the reload button of the fight panel, which takes the finger before the fight view
    // can.
    fight.press(support::touchPointOf(support::childOf("DFightPanel", "m_addBullet")));
    EXPECT_FALSE(gun.IsTouchDown);
    fight.release();
}

// The worn guns start every fight with a full magazine; a gun taken up in the hand keeps what it had left.
TEST(GunFight, TheWornGunsStartTheNextFightFull) {
    FightStart fight({}, wearGuns);
    ASSERT_TRUE(fight.enterStage(1));
    GunManager& gun = GunManager::Instance();
    // The second fight has its own player object, so this pointer is taken again after entering
    // it.
    PlayerObject* player = FightManager::_player.get();
    gun.CurBullet_Num(3);
    ASSERT_EQ(player->changeGun(kRifleItem, true), 201);
    // Different from the 3 left in the worn gun, so the final checks can tell which count was
    // kept.
    gun.CurBullet_Num(7);
    ASSERT_TRUE(fight.stepUntil([&] { return player->curState != EAnimatorState::Change; }, 5));
    ASSERT_EQ(player->changeGun(kLeftGun, true), 101);
    FightManager::exit();
    ASSERT_TRUE(fight.stepUntil([] { return !FightManager::isFighting; }, 10));
    ASSERT_TRUE(fight.enterStage(1));
    EXPECT_EQ(gun.CurGunId, 101);
    // The worn gun was left with 3 rounds and is full again.
    EXPECT_EQ(gun.CurBullet_Num(), gun.ToallBullet);
    player = FightManager::_player.get();
    ASSERT_EQ(player->changeGun(kRifleItem, true), 201);
    // The rifle is in no slot that is filled at the start, so its 7 rounds carry over.
    EXPECT_EQ(gun.CurBullet_Num(), 7);
}

}  // namespace
}  // namespace GameWorld
