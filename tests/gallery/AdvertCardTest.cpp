#include <gtest/gtest.h>

#include "platform/host/Screen.h"
#include "platform/services/AdvertCard.h"
#include "platform/services/Adverts.h"
#include "support/game/GameDriver.h"

namespace platform {
namespace {

// Over the rules alone, so that the card speaks the record's language: as it plays, at a wider shape, and as it asks
// before an early close.
TEST(AdvertCardPicture, CoversTheGame) {
    support::GameDriver driver({.scene = support::kEmptyScene});
    const support::Screenshot before = driver.picture();
    const auto ad = makeRef<RewardedAd>("unit", RewardedAdEvents{});
    ad->load();
    driver.stepSeconds(1);
    ad->show();
    driver.stepSeconds(2.2f);
    EXPECT_GT(driver.savePicture("advert-card").differenceFrom(before), 0.9f);

    screen().setNativeResolution({768, 1024});
    driver.stepSeconds(1);
    driver.savePicture("advert-card-768x1024");
    driver.tap(AdvertCard::closeButtonCenter());
    ASSERT_TRUE(adverts().isAsking());
    driver.savePicture("advert-card-asking-768x1024");
}

}  // namespace
}  // namespace platform
