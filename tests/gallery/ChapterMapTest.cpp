#include <gtest/gtest.h>

#include "meta/ChapterManager.h"
#include "support/game/ChapterMap.h"

namespace GameWorld {
namespace {

support::GameDriver returningPlayer(int progress, int cleared) {
    return support::GameDriver({}, [=](PlayerData& player) {
        player.comguide = true;
        player.chapter = progress;
        player.chapterStar = {support::starsOfCleared(cleared)};
    });
}

/// The map with its camera at `rate` of the way up, once its highlight has come and its flags have hopped a while.
void picture(support::GameDriver& game, float rate, const std::string& name) {
    ChapterManager::playTime(rate);
    game.stepSeconds(1);
    game.savePicture(name);
}

TEST(ChapterMapGallery, TheFirstChapterWithTwoStagesCleared) {
    support::GameDriver game = returningPlayer(1002, 2);
    support::showMap(game, 1);
    picture(game, ChapterManager::GetChapterRate(3), "map-chapter1-next-stage");
    picture(game, 0, "map-chapter1-start");
    picture(game, 1, "map-chapter1-top");
}

TEST(ChapterMapGallery, TheHelicopterTakesOffForChapter2) {
    support::GameDriver game = returningPlayer(1012, 12);
    support::showMap(game, 1);
    picture(game, 1, "map-chapter1-all-cleared");
    ChapterManager::clickItem(ChapterManager::_plane->instanceId());
    game.stepSeconds(1.6f);
    game.savePicture("map-chapter1-takeoff");
}

TEST(ChapterMapGallery, TheSecondChapter) {
    support::GameDriver game = returningPlayer(2001, 12);
    game.player().chapterStar.push_back({3});
    support::showMap(game, 2);
    picture(game, ChapterManager::GetChapterRate(2), "map-chapter2-next-stage");
    picture(game, 0, "map-chapter2-start");
}

}  // namespace
}  // namespace GameWorld
