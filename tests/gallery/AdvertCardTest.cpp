#include <gtest/gtest.h>

#include "platform/services/Adverts.h"
#include "support/game/GameDriver.h"

namespace platform {
namespace {

// Over the rules alone, so that the card speaks the record's language.
TEST(AdvertCardPicture, CoversTheGame) {
    support::GameDriver driver({.scene = support::kEmptyScene});
    const support::Screenshot before = driver.picture();
    const auto ad = makeRef<RewardedAd>("unit", RewardedAdEvents{});
    ad->load();
    driver.stepSeconds(1);
    ad->show();
    driver.stepSeconds(2.2f);
    EXPECT_GT(driver.savePicture("advert-card").differenceFrom(before), 0.9f);
}

}  // namespace
}  // namespace platform
