/*
 * Plays rewarded videos on a card and reports on them through a queue. A load ends in a timer,
 * which sets the flag that show() uses up before the card opens. update() first hands the queued
 * events to the event thread, then runs the card, so what the card raises waits for the next
 * update() or waitForEvents().
 */
#include "platform/services/Adverts.h"

#include "platform/core/Lasting.h"
#include "platform/core/Timers.h"
#include "platform/host/Input.h"
#include "platform/services/AdvertCard.h"
#include "platform/services/EventThread.h"

namespace platform {

RewardedAd::RewardedAd(std::string unit, RewardedAdEvents events)
    : unit_(std::move(unit)), events_(std::move(events)) {}

void RewardedAd::load() {
    isLoaded_ = false;
    ++adverts().loadsStarted_;
    timers().after(Adverts::kLoadSeconds, this, &RewardedAd::finishLoading);
}

void RewardedAd::finishLoading() {
    isLoaded_ = !adverts().failsToLoad;
    adverts().raise(isLoaded_ ? events_.loaded : events_.failedToLoad);
}

void RewardedAd::show() {
    // A refusal leaves isLoaded_ alone, so an ad refused because another is showing can be shown
    // later.
    if (!isLoaded_ || adverts().failsToShow || adverts().isShowing()) {
        adverts().raise(events_.failedToShow);
        return;
    }
    isLoaded_ = false;
    adverts().open(events_);
}

Adverts::Adverts() = default;
Adverts::~Adverts() = default;

void Adverts::initialize(Action done) {
    timers().after(0, this, [done = std::move(done)] { done(); });
}

void Adverts::open(const RewardedAdEvents& events) {
    // A copy, so the showing does not need the ad that started it.
    showing_ = events;
    card_ = std::make_unique<AdvertCard>(kVideoSeconds);
    raise(showing_.opening);
}

void Adverts::update() {
    releaseEvents();
    if (!card_) return;
    const AdvertCard::State state = card_->update();
    input().swallow();
    if (state == AdvertCard::State::Playing) return;

    // The card goes before its events are queued, so isShowing() is already false when they run.
    card_.reset();
    if (state == AdvertCard::State::Watched) raise(showing_.earnedReward);
    raise(showing_.closed);
}

bool Adverts::isAsking() const {
    return card_ && card_->isAsking();
}

void Adverts::draw() const {
    if (card_) card_->draw();
}

void Adverts::raise(const std::function<void()>& event) {
    if (event) raised_.push_back(event);
}

void Adverts::releaseEvents() {
    if (raised_.empty()) return;
    if (!thread_) thread_ = std::make_unique<EventThread>();
    for (std::function<void()>& event : raised_) thread_->post(std::move(event));
    raised_.clear();
}

void Adverts::waitForEvents() {
    releaseEvents();
    if (thread_) thread_->waitUntilIdle();
}

void Adverts::shutDown() {
    // Events not yet handed over are dropped here, not run.
    raised_.clear();
    thread_.reset();
}

Adverts& adverts() {
    return lasting<Adverts>();
}

}  // namespace platform
