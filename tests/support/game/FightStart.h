#pragma once

#include <functional>

#include "support/game/GameDriver.h"

namespace GameWorld::GameScripts::GameObjects {
class MonsterObject;
}

namespace support {

/// The chapter whose first stages are plain fights: no script, no tutorial.
inline constexpr int kPlainChapter = 2;

/// A player who is past the tutorial: the first guided fight done, every guide complete, chapter 1 cleared with every
/// star.
void prepareVeteran(GameWorld::GameScripts::Manager::PlayerData& player);

/// All that a treasure box's roulette can pay, counted together: the player's gold, gems, brass keys and spare parts.
int boxPrizesHeld();

/// Enters a stage of the plain chapter, as `FightStart::enterStage` does, in any game: for a screen that only a fight
/// shows.
bool enterPlainStage(Driver& driver, int level, int maxWave = 1, float maxSeconds = 60);
/// For the setup of a screen that only a fight shows: enters the first stage, or fails.
void enterAFight(Driver& driver);

/// The game booted with a veteran's record, which starts stages as the lobby will, and a player that fights by touches
/// alone.
///
///     FightStart fight;
///     fight.enterStage(1);
///     ASSERT_TRUE(fight.playUntil([] { return FightManager::fightResult; }, 300));
class FightStart : public GameDriver {
public:
    /// `prepare` changes the record further, after `prepareVeteran`. The lobby settles first unless `settle` is false:
    /// then the game is taken as it is at the end of loading, before the map is in.
    explicit FightStart(const DriverOptions& options = {}, const std::function<void(PlayerData&)>& prepare = {},
                        bool settle = true);
    /// Someone who has never played: the data folder is left as the first start finds it.
    struct Newcomer {};
    explicit FightStart(Newcomer, const DriverOptions& options = {});

    /// Enters a stage of the plain chapter from the lobby, and steps until its loading screen has gone. False when the
    /// fight was refused or did not start within `maxSeconds`.
    bool enterStage(int level, int maxWave = 1, float maxSeconds = 60);
    /// Takes up the stored fight, as the lobby's offer to continue does, and steps until it is in play.
    bool resumeStage(float maxSeconds = 60);
    /// The fight is set up, its loading screen has gone and the player stands in the level.
    static bool isInPlay();
    /// The lobby is up: no main menu, or the menu with its fight entry over the loaded map.
    static bool isLobbySettled();

    /// Steps as a player would, until `done` holds: drags the view onto the nearest monster and keeps it there (onto a
    /// projectile that a lesson rings, while one flies), and taps the buttons that the fight's screens offer to go on.
    /// In a throw lesson it drags the throw onto the lesson's circle and lets go when the bubble says so. False when
    /// `done` has not held within `maxSeconds`.
    bool playUntil(const std::function<bool()>& done, float maxSeconds = 120);
    /// Steps without touching anything.
    bool idleUntil(const std::function<bool()>& done, float maxSeconds = 120);

    /// Holds a finger down and drags it so that the view turns toward the monster; the gun fires while the finger is
    /// down and the reticle is on a monster.
    void aimAt(const GameWorld::GameScripts::GameObjects::MonsterObject& monster);
    /// The same, toward a point of the world.
    void aimAt(platform::Vec3 point);
    /// Aims at the head, where a hit counts as a head shot, rather than the middle of the body.
    bool aimsForTheHead = false;
    /// Takes the revive that a video pays for. Without, that screen is left to `done`.
    bool watchesVideos = true;

    /// With a throwable in hand, holds a finger down and drags it until the ring that marks where the throw would land
    /// lies on `point`.
    void dragTheThrowOnto(platform::Vec3 point);

    /// The screen pixel at which a world point is seen; off-screen points lie outside the window.
    Vec2 screenPointOf(platform::Vec3 world);
    /// Taps the world where the point is seen.
    void tapWorld(platform::Vec3 world);
    /// Answers what a stage's own screens ask and the fight's player leaves alone: the talk, read a line at a time, the
    /// player's level-up, the victory's second screen and a boss's card; and once a boss to catch is down and the net
    /// in hand, taps it to call the capturer.
    void answerStageScreens();

private:
    Vec2 size_;
    /// Where the finger that aims is held, if it is.
    Vec2 finger_{0, 0};
    bool isHolding_ = false;
};

}  // namespace support
