#pragma once

// The numbers by which the monster table names a monster's behaviour and its kind.

namespace GameWorld::GameScripts::GameObjects {

/// Behaviour kinds: the monster table's "aitype".
struct AiType {
    enum : int {
        Plain = 0,
        SelfDestroyer = 1,
        Healer = 2,
        Pitaya = 3,
        Garbage = 4,
        Thicket = 5,
        Pumpkin = 6,
        Leader = 7,
        Spawner = 8,
        NailTrap = 9,
        Mine = 10,
        SpringTrap = 11,
        Crab = 12,
        Bikini = 13,
        HelmetBoss = 14,
        BalloonBoss = 15,
        DancingSpawner = 16,
        Watermelon = 17,
        Swimmer = 18,
        GrassHider = 19,
        TreasureBox = 20,
        Boomer = 21,
        FrozenPose = 22,
        FourWayDodger = 23,
        Grape = 24,
        Lemon = 25,
        BasketBoss = 26,
    };
};

/// Monster kinds: the monster table's "mt".
struct MonsterKind {
    enum : int {
        Ordinary = 0,
        DeathBlast = 1,
        PasserBy = 2,
        Convert = 3,  ///< comes over to the player's side when it falls
        Chicken = 4,
        Capturer = 5,
        DeathBuffer = 6,  ///< gives its "buf" to the allies around it when it dies
        GroundSeeker = 7,
        TutorialNails = 9,
        TutorialMine = 10,
        TutorialSpring = 11,
        LightningProof = 12,  ///< the thunder chain passes it by
        ShopCar = 13,
        Cow = 14,
        DirectCaster = 15,
        Plane = 16,
        Airdrop = 17,
        ItemLayer = 18,  ///< stands on the item layer; shell bullets pass through it
        Grass = 19,      ///< a patch of grass that the grass-hider dives into
        Dancer = 21,
        Helicopter = 22,
    };
};

// The monsters that the code knows by their own ids.
/// The tombstone boss, which never walks, casts its skill on a fixed pace and dies through a close-up.
inline constexpr int kTombstoneBoss = 310;
/// The rising plum of the scripted opening: the script, not its set-up, shows its pendant and balloon, takes it out of
/// the open path and resumes the fight after its close-up.
inline constexpr int kMonsterScriptedOpening = 126;
/// The death effect of a drowning monster ("def"), which plays at the height of the water.
inline constexpr int kDrowningEffect = 91;

}  // namespace GameWorld::GameScripts::GameObjects
