#pragma once

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "support/game/FightStart.h"

namespace support {

/// Taps a button if its window shows it and a finger can reach it. Answers whether it did.
bool tapIfThere(Driver& driver, std::string_view window, std::string_view path);

/// A player who plays as the screen shows: the guide's finger first, then what the screen asks for. It never reads the
/// record to decide, only to report.
///
///     FightStart game(FightStart::Newcomer{});
///     Player player(game);
///     player.readTheStory();
///     ASSERT_TRUE(player.playStage());  // the first stage, which the story starts
///     ASSERT_TRUE(player.enterStage(stageKey(1, 2)) && player.playStage());
class Player {
public:
    /// It aims for the head, since the stages' stars ask for head shots, and takes no revive for a video.
    explicit Player(FightStart& game) : game_(game) {
        game_.aimsForTheHead = true;
        game_.watchesVideos = false;
    }

    /// The opening story, read a page at a time and left by its skip button.
    void readTheStory();

    /// Where the guide's finger points on the screen; none while it is not shown.
    static std::optional<platform::Vec2> fingerTip();
    /// Taps where the guide's finger points, if it does. Answers whether it tapped.
    bool followTheFinger();
    /// Taps on what a lobby screen asks for to go on: a talk's next line, a reward's button, a new chapter's banner.
    /// Answers whether it tapped.
    bool goOn();
    /// The same in a fight, where only what the fight's own player does not know is tapped, and a revive that a
    /// video pays for is declined.
    bool goOnInTheFight();

    /// From the lobby's map into `stage` (a stage key): by the guide's finger while it points, else by the stage's own
    /// stand and the level detail's button, after waiting for stamina if it is short. False when no fight came.
    bool enterStage(int stage);
    /// Plays the fight that is loading as a player would, until the lobby's map is back. True when it was won.
    /// `eachLook` runs at each look, for a test that watches the fight.
    bool playStage(const std::function<void()>& eachLook = {});
    /// From a cleared chapter's map, follows the finger to the aircraft until the next chapter's map is up. False when
    /// it does not come within a minute.
    bool flyOn();
    /// Taps the main menu's Fight tab unless its map is shown. False when the map does not come.
    bool goToTheMap();
    /// From the main menu, spends gold on the talents' roulette, up to `spins` times while its button takes a tap.
    /// Answers how many times it spun. The player is left on the talents' tab.
    int spinTheTalents(int spins);
    /// From the map, opens each star box of the chapters' list that shows it can be claimed. Answers how many.
    int openTheStarBoxes();
    /// From the main menu, levels each piece worn while its tip's level-up button shows a badge, the gun first.
    /// Answers how many levels it bought. The player is left on the equipment tab.
    int levelTheGear();
    /// From the main menu, plants each plot of the orchard whose station asks for it, levels the zombies whose
    /// stations show they can level, for more income, and collects the income banked. Answers how many taps it made.
    int tendTheOrchard();
    /// Steps, following the finger and going on, until `done` holds or `maxSeconds` pass.
    bool lookUntil(const std::function<bool()>& done, float maxSeconds);

    /// Takes a gallery picture of each step of these guide kinds as its finger is about to be followed.
    void pictureTheSteps(std::set<int> lessons) { pictured_ = std::move(lessons); }
    /// Whether the finger was followed on step `step` of guide kind `lesson`.
    bool followed(int lesson, int step) const { return followed_.contains({lesson, step}); }

    /// The windows that are shown, for a failure's message.
    static std::string whatIsShown();
    /// The windows seen since the start, for what the player met.
    const std::set<std::string>& seenWindows() const { return seen_; }
    /// Whether a video played while it looked: a video that the fight's own player asked for, say for a revive.
    bool sawAVideo() const { return sawAVideo_; }

    /// At each win, what the stage's entry screen promised and what the victory paid, and the stars against the goals,
    /// where they disagree.
    const std::vector<std::string>& brokenPromises() const { return brokenPromises_; }

    /// What is shown and what the player did last, for a failure's message.
    std::string lastActions() const;

private:
    static constexpr size_t kJournalLength = 16;

    void note(std::string action);
    /// Taps the first of the buttons that go on which a shown screen offers. Answers whether it tapped.
    bool tapAWayOn();
    /// Closes the front screen that has a close button. Answers whether there was one.
    bool closeTheFrontScreen();
    /// Taps the stand of `stage` on the lobby's map, or drags the map toward it. False when no map is shown.
    bool tapTheStand(int stage);
    /// On the equipment tab, wears each piece that the bag marks as wearable.
    void wearWhatTheBagOffers();
    /// Leaves the game for an hour, in which stamina comes back.
    void waitForStamina();
    void noteWindows();

    /// The last actions, each with how many times in a row it was done.
    std::deque<std::pair<std::string, int>> journal_;
    /// Where the finger was last tapped, and how many taps in a row found it still there.
    std::optional<platform::Vec2> lastTip_;
    int futileTaps_ = 0;
    FightStart& game_;
    std::set<std::string> seen_;
    std::set<int> pictured_;
    /// Guide kinds and steps whose finger was followed.
    std::set<std::pair<int, int>> followed_;
    bool sawAVideo_ = false;
    std::vector<std::string> brokenPromises_;
};

}  // namespace support
