#include <gtest/gtest.h>

#include "data/player/Ids.h"
#include "meta/ChapterManager.h"
#include "platform/host/Screen.h"
#include "platform/render/Camera.h"
#include "support/game/ChapterMap.h"

namespace GameWorld {
namespace {

/// With the first fight left undone the start opens the story, so the map is seen alone, from where a test puts its
/// camera; with it done it is seen under the lobby.
support::GameDriver playerAt(int progress, int cleared, bool isInLobby = false) {
    return support::GameDriver({}, [=](PlayerData& player) {
        player.comguide = isInLobby;
        player.chapter = progress;
        player.chapter_select = progress / kStagesPerChapter;
        player.chapterStar = {support::starsOfCleared(cleared)};
        if (progress >= 2 * kStagesPerChapter) player.chapterStar.push_back(support::starsOfCleared(progress % 1000));
    });
}

/// The map with its camera at `rate` of the way up, once its highlight has come and its flags have hopped a while.
void picture(support::GameDriver& game, float rate, const std::string& name) {
    ChapterManager::playTime(rate);
    game.stepSeconds(1);
    game.savePicture(name);
}

TEST(ChapterMapGallery, TheFirstChapterWithTwoStagesCleared) {
    support::GameDriver game = playerAt(1002, 2);
    support::showMap(game, 1);
    picture(game, ChapterManager::GetChapterRate(3), "map-chapter1-next-stage");
    picture(game, 0, "map-chapter1-start");
    picture(game, 1, "map-chapter1-top");
}

TEST(ChapterMapGallery, TheHelicopterTakesOffForChapter2) {
    support::GameDriver game = playerAt(1012, 12);
    support::showMap(game, 1);
    picture(game, 1, "map-chapter1-all-cleared");
    ChapterManager::clickItem(ChapterManager::_plane->instanceId());
    game.stepSeconds(1.6f);
    game.savePicture("map-chapter1-takeoff");
}

TEST(ChapterMapGallery, TheSecondChapter) {
    support::GameDriver game = playerAt(2001, 12);
    support::showMap(game, 2);
    picture(game, ChapterManager::GetChapterRate(2), "map-chapter2-next-stage");
    picture(game, 0, "map-chapter2-start");
}

// Half-way up the second chapter's lane, with the second act's gift ahead.
TEST(ChapterMapGallery, TheSecondChapterHalfWay) {
    support::GameDriver game = playerAt(2007, 12);
    support::showMap(game, 2);
    picture(game, ChapterManager::GetChapterRate(8), "map-chapter2-half-way");
}

// The top of the lane once the last boss is caught, with the pad that flies on.
TEST(ChapterMapGallery, TheSecondChapterCleared) {
    support::GameDriver game = playerAt(2015, 12);
    support::showMap(game, 2);
    picture(game, ChapterManager::GetChapterRate(15), "map-chapter2-top");
    // The last chapter's helicopter has nowhere to fly.
    ChapterManager::clickItem(ChapterManager::_plane->instanceId());
    game.stepSeconds(0.5f);
    game.savePicture("map-chapter2-top-helicopter");
    screen().setNativeResolution({768, 1024});
    picture(game, ChapterManager::GetChapterRate(15), "map-chapter2-top-768x1024");
}

// After 1-5 the rifle's blueprint is whole: the box of stage 8 holds a part of the cannon's.
TEST(ChapterMapGallery, TheBoxAfterTheRiflesBlueprintNamesTheCannon) {
    support::GameDriver game = playerAt(1005, 5, true);
    game.player()._coll = 5;
    ASSERT_TRUE(support::waitForTheLobbyMap(game));
    game.stepSeconds(2);
    game.savePicture("map-lobby-after-1-5");
    screen().setNativeResolution({768, 1024});
    game.stepSeconds(1);
    game.savePicture("map-lobby-after-1-5-768x1024");
    screen().setNativeResolution({540, 960});
}

TEST(ChapterMapGallery, BothChaptersUnderTheLobby) {
    support::GameDriver game = playerAt(1003, 3, true);
    ASSERT_TRUE(support::waitForTheLobbyMap(game));
    game.stepSeconds(2);
    game.savePicture("map-lobby-chapter1");
    for (const platform::PixelSize shape : {platform::PixelSize{540, 1170}, {768, 1024}, {540, 960}}) {
        screen().setNativeResolution(shape);
        game.stepSeconds(1);
        if (shape.width != 540 || shape.height != 960)
            game.savePicture(fmt::format("map-lobby-chapter1-{}x{}", shape.width, shape.height));
    }

    game.player().chapter = stageKey(2, 1);
    game.player().chapterStar.push_back({3});
    ChapterManager::change(2);
    ASSERT_TRUE(game.stepUntil([] { return ChapterManager::_curSceneId == 102 && ChapterManager::_camera; }));
    game.stepSeconds(5);
    game.savePicture("map-lobby-chapter2");
}

TEST(ChapterMapGallery, WithChapter1ClearedTheGuidePointsAtTheHelicopter) {
    support::GameDriver game = playerAt(1012, 12, true);
    ASSERT_TRUE(support::waitForTheLobbyMap(game));
    game.stepSeconds(2);
    game.savePicture("map-lobby-helicopter-guide");
}

// The second chapter's top as a player who has cleared it sees it, with the plate that counts its stars.
TEST(ChapterMapGallery, TheSecondChapterClearedUnderTheLobby) {
    support::GameDriver game = playerAt(2015, 12, true);
    ASSERT_TRUE(support::waitForTheLobbyMap(game));
    game.stepSeconds(2);
    game.savePicture("map-lobby-chapter2-cleared");
}

}  // namespace
}  // namespace GameWorld
