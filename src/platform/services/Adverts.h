// A stand-in for an advertising service. Its rewarded video is the game's own advert card, counting down a few seconds.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Callback.h"
#include "platform/core/Ref.h"

namespace platform {

/// What a video reports. All of these run on the service's own thread, in order; any of them may be empty.
/// After `opening` comes `closed`, with `earnedReward` before it when the video was watched to its end.
struct RewardedAdEvents {
    std::function<void()> loaded{};
    std::function<void()> failedToLoad{};
    std::function<void()> opening{};
    std::function<void()> failedToShow{};
    std::function<void()> earnedReward{};
    std::function<void()> closed{};
};

/// One video, good for one showing. Make it with `makeRef`, and call it on the main thread. Dropping it abandons its
/// load, but not its showing.
class RewardedAd : public Shared {
public:
    RewardedAd(std::string unit, RewardedAdEvents events);

    /// Raises `loaded` or `failedToLoad` after `Adverts::kLoadSeconds`.
    void load();
    bool isLoaded() const { return isLoaded_; }

    /// Raises `opening`; or `failedToShow` when it is not loaded or another video is showing.
    void show();

    const std::string& unit() const { return unit_; }

private:
    void finishLoading();

    std::string unit_;
    RewardedAdEvents events_;
    bool isLoaded_ = false;
};

class AdvertCard;
class EventThread;

class Adverts : public Tracked {
public:
    static constexpr float kLoadSeconds = 0.2f;
    static constexpr float kVideoSeconds = 5.0f;

    Adverts();
    ~Adverts() override;

    /// Starts the service. `done` runs later, on the main thread.
    void initialize(Action done);

    /// Whether the card is up. It then covers the game and takes all input.
    bool isShowing() const { return card_ != nullptr; }

    // For tests.
    bool failsToLoad = false;
    bool failsToShow = false;
    int loadsStarted() const { return loadsStarted_; }
    /// Whether the card asks the player to confirm an early close.
    bool isAsking() const;

    // For hosts.

    /// Sends the events raised since the last call to the service's thread, then runs the card. Call it once in
    /// each frame, before anything reads the input.
    void update();
    /// Draws the card over everything else.
    void draw() const;
    /// Sends the events raised so far to the service's thread, and returns when every one has run. Events wait
    /// for a frame's end, so that what they leave for the main thread is always taken up in the next frame.
    void waitForEvents();
    /// Ends the service's thread, so that no event outlives the game.
    void shutDown();

private:
    friend class RewardedAd;

    void raise(const std::function<void()>& event);
    void releaseEvents();
    void open(const RewardedAdEvents& events);

    std::unique_ptr<EventThread> thread_;
    std::vector<std::function<void()>> raised_;
    std::unique_ptr<AdvertCard> card_;
    RewardedAdEvents showing_;
    int loadsStarted_ = 0;
};

Adverts& adverts();

}  // namespace platform
