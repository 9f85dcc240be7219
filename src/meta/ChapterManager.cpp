/*
 * Tells what the player has reached in the chapters, hands out the rewards for it and draws the
 * treasure boxes. The config tables hold the rules and DataManager::player the progress, and
 * claims are recorded in that same player data. The progress plan of the running stage is worked
 * out on first request and cached in static fields, so remove has to clear it before another stage
 * is asked about. A treasure box needs setBoxLib to choose a library before StartBox can draw.
 */
#include "meta/ChapterManager.h"

#include "data/GlobalFunction.h"
#include "data/config/ChapterLibCfg.h"
#include "data/config/FightCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/PlayerManager.h"
#include "fight/actors/PlayerObject.h"
#include "fight/run/FightManager.h"
#include "frame/sound/SoundManager.h"
#include "meta/ChapterTaskManager.h"
#include "meta/DataManager.h"
#include "meta/RedManager.h"
#include "monsters/MonsterManager.h"
#include "platform/core/Random.h"
#include "ui/NotificationIDsMgr.h"

namespace GameWorld::GameScripts::Manager {
namespace {

// Columns of a max wave's row in the stage's plan.
constexpr int kLibraryKey = 1;
constexpr int kHasShop = 3;
constexpr int kParadrop = 9;

constexpr float kParadropToTheLeft = 2.56f;

// Rows of a treasure-box library.
constexpr int kRareSet = 1;
constexpr int kCommonSet = 2;
constexpr int kNoPrize = 0;

const ChapterCfg& table() {
    return *GlobalConfigManager::ChapterCfg2();
}

/// Never the placeholder.
template <class T>
const T* findRow(const CfgList<T>& list, int index) {
    return index >= 1 ? list.find(index) : nullptr;
}

// Each draw that does not end in the rare set adds rare.add to the player's stored bonus, and a
// common-only draw counts as such a miss too. With a prob of 500, an add of 100 and no bonus, a
// roll of 550 misses and leaves a bonus of 100; the same roll then wins, as 600 is not below 550.
// The sums are made in 64 bits so that they cannot overflow an int.
const C_c_boxawd_lib& drawPrizeSet(const CfgList<C_c_boxawd_lib>& library, bool isCommonOnly) {
    int& pity = DataManager::player->rarAddProp;
    const C_c_boxawd_lib& rare = library[kRareSet];
    const int roll = rng().between(1, kRateUnit);
    if (isCommonOnly || int64_t{rare.prob} + pity < roll) {
        pity = saturate(int64_t{pity} + rare.add);
        return library[kCommonSet];
    }
    // A rare draw uses up a positive bonus but keeps a negative one: 300 becomes 0, -50 stays.
    pity = std::min(pity, 0);
    return rare;
}

const C_c_boxawd_awds* drawPrize(const C_c_boxawd_lib& set) {
    const int roll = rng().between(1, kRateUnit);
    for (const C_c_boxawd_awds& prize : set.awds.rows()) {
        // The values are running totals, not single chances, so the rows have to ascend. With 300,
        // 700 and 1000, a roll of 300 takes the first row and 301 the second; a roll above the
        // last total wins nothing.
        if (prize.prob >= roll) return &prize;
    }
    return nullptr;
}

}  // namespace

const ChapterCfg::C_c_cfg* ChapterManager::getChapter(int chapter) {
    return findRow(table().cfg, chapter);
}

const ChapterCfg::C_c_cfg_list* ChapterManager::getChapterLevel(int chapter, int level) {
    const ChapterCfg::C_c_cfg* record = getChapter(chapter);
    return record ? findRow(record->list, level) : nullptr;
}

bool ChapterManager::isUnLockChapter(int chapter) {
    // The first chapter is open even without progress. With three entries in chapterStar, chapters
    // 2 and 3 are open and 4 is not.
    return chapter == 1 || (chapter > 1 && chapter <= countOf(DataManager::player->chapterStar));
}

int ChapterManager::getLevelStar(int chapter, int level) {
    const auto& chapters = DataManager::player->chapterStar;
    if (chapter < 1 || chapter > countOf(chapters)) return 0;
    const std::vector<int>& stages = chapters[chapter - 1];
    return level >= 1 && level <= countOf(stages) ? stages[level - 1] : 0;
}

int ChapterManager::getLevelStar(int key) {
    // The quotient is the chapter and the remainder the level, both counted from 1. A remainder of
    // 0 is no level and answers 0.
    return getLevelStar(key / kStagesPerChapter, key % kStagesPerChapter);
}

int ChapterManager::getChapterStar(int chapter) {
    const ChapterCfg::C_c_cfg* record = getChapter(chapter);
    if (!record) return 0;

    int stars = 0;
    for (int level = 1; level < record->list.size(); ++level) stars += getLevelStar(chapter, level);
    return stars;
}

int ChapterManager::getChapterMaxStar(int chapter) {
    const auto* boxes = findRow(table().cawd, chapter);
    // Takes the last box's threshold for the highest, which holds only while the boxes are listed
    // by rising star.
    return boxes && boxes->rowCount() > 0 ? boxes->back().star : 0;
}

int ChapterManager::getChapterStarTotal(int chapter) {
    const ChapterCfg::C_c_cfg* record = getChapter(chapter);
    if (!record) return 0;
    // A star for each goal: three on an ordinary stage, fewer on a special one, which is played once.
    int stars = 0;
    for (int level = 1; level <= record->list.rowCount(); ++level) {
        if (const C_c_cfg_list_cond* cond = ChapterTaskManager::getTaskCond(chapter, level)) {
            // Two main goals and one minor one add 3; a stage without conditions adds nothing.
            stars += static_cast<int>(cond->main.rows().size() + cond->minor.rows().size());
        }
    }
    return stars;
}

float ChapterManager::GetChapterRate(int num) {
    const ChapterCfg::C_c_cfg* chapter = getChapter(DataManager::player->chapter_select);
    if (!chapter || num < 1) return 0;
    if (chapter->pre) return chapter->pre.nearestOr(std::min(num, chapter->list.rowCount()));
    // Without a table of rates, the answer is all or nothing: for a list of size 11, num 10 gives
    // 0 and 11 gives 1.
    return num >= chapter->list.size() ? 1.0f : 0.0f;
}

const ChapterCfg::C_c_cawd* ChapterManager::getChapterStarAwd(int chapter, int index) {
    const auto* boxes = findRow(table().cawd, chapter);
    return boxes ? findRow(*boxes, index) : nullptr;
}

ChapterManager::BoxState ChapterManager::canGetChapterStarAward(int chapter, int idx) {
    const ChapterCfg::C_c_cawd* box = getChapterStarAwd(chapter, idx);
    if (!box) return Locked;
    const auto* claimed = findValue(DataManager::player->ChapterStarAwd, chapter);
    // Tested before the stars, so a box once taken stays Claimed even if the star count no longer
    // reaches it. The entry's presence counts, not its value.
    if (claimed && claimed->contains(idx)) return Claimed;
    return getChapterStar(chapter) < box->star ? Locked : Claimable;
}

void ChapterManager::getChapterStarAward(int chapter, int index) {
    if (canGetChapterStarAward(chapter, index) != Claimable) return;

    auto& claimed = DataManager::player->ChapterStarAwd[chapter];
    // Marked before the prize is handed out, so a further call for this box stops at the check
    // above.
    claimed[index] = true;
    if (claimed.size() == 1) DataManager::saveData();

    SoundManager::play("Audio_Reward");
    PlayerManager::addItem(getChapterStarAwd(chapter, index)->awd, true, 1, 1, true, "Event", "starbox");
    RedManager::resetRed(RedManager::chapterAward, RedManager::kChanged);
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateChapterReward);
}

bool ChapterManager::hasRed() {
    for (int chapter = 1; chapter < table().cawd.size(); ++chapter) {
        // Boxes are numbered without gaps, as the first missing one ends the chapter's search.
        for (int box = 1; getChapterStarAwd(chapter, box); ++box) {
            if (canGetChapterStarAward(chapter, box) == Claimable) return true;
        }
    }
    return false;
}

bool ChapterManager::canChapterAwd() {
    const PlayerData& player = *DataManager::player;
    // The next milestone is the one after the last taken. The addition wraps instead of
    // overflowing, and findRow turns the negative result away.
    const auto* next = findRow(GlobalConfigManager::FightCfg2()->ChapterAwdCfg, wrappingAdd(player.chapterAwdIndex, 1));
    return next && player.chapter >= next->v;
}

bool ChapterManager::getChapterAwd(int index) {
    const auto* milestone = findRow(GlobalConfigManager::FightCfg2()->ChapterAwdCfg, index);
    // One number stands for all claims so far: with 3 stored, milestones 1 to 3 are refused.
    if (!milestone || DataManager::player->chapterAwdIndex >= index) return false;

    DataManager::player->chapterAwdIndex = index;
    RedManager::resetRed(RedManager::ChapterAwd, RedManager::kChanged);
    PlayerManager::addItem(milestone->list, true, 0);
    NotificationIDsMgr::send(NotificationIDs::ID_ChapterAwdSuc);
    return true;
}

int ChapterManager::LevelTotalPro() {
    // Zero doubles as "not worked out yet", so a stage whose total really is 0 is worked out again
    // on each call. That rebuilds the list as well, so a reference from ShopPersonPro should not
    // be held across calls.
    if (_LevelTotalPro == 0) InitChapterPro();
    return _LevelTotalPro;
}

const std::vector<ChapterManager::PersonPro>& ChapterManager::ShopPersonPro() {
    if (!_ShopPerson) InitChapterPro();
    return *_ShopPerson;
}

void ChapterManager::InitChapterPro() {
    // Both results are reset before the plan is looked up; without a plan the list is empty but
    // present, and ShopPersonPro does not try again.
    _ShopPerson.emplace();
    _LevelTotalPro = 0;
    const FloatRows* plan = FightManager::CurRefGroup();
    if (!plan) return;

    for (int maxWave = 1; maxWave < plan->size(); ++maxWave) {
        const FloatList& row = (*plan)[maxWave];
        const auto* library = GlobalConfigManager::ChapterLibCfg()->cfg.find(truncToInt(row[kLibraryKey]));
        // The total runs on from wave to wave, and a marker gets it with its own wave included. If
        // three waves add 20, 30 and 50 and the second has a shop, the shop stands at 50 of 100.
        if (library && library->addpro) _LevelTotalPro += library->addpro[1];

        // A wave with both a shop and a paradrop is listed as a shop only.
        if (row.valueOr(kHasShop) == 1) {
            _ShopPerson->push_back({EPersonProType::Shop, _LevelTotalPro, maxWave});
        } else if (row.valueOr(kParadrop) > 0) {
            _ShopPerson->push_back({EPersonProType::Paradrop, _LevelTotalPro, maxWave});
        }
    }
}

void ChapterManager::remove() {
    _LevelTotalPro = 0;
    _ShopPerson.reset();
}

void ChapterManager::CreateParap(int id, Action act) {
    const ChapterCfg::C_c_cfg_list* stage = getChapterLevel(FightManager::CurChapter, FightManager::CurLevel);
    const C_c_cfg_list_parap* drop = stage ? findRow(stage->parap, id) : nullptr;
    // Without such a drop in the current stage, act is discarded and not called.
    if (!drop) return;

    PlayerObject& player = *FightManager::_player;
    // Left is taken from the player's own facing: at x 10, with right along +x, the drop appears
    // at x 7.44, raised by kUp.
    const Vec3 position = player.getCurPosition() - player.baseObject->right() * kParadropToTheLeft + kUp;
    MonsterManager::CreateMonsterBycfg(nullptr, drop->airc.get(), 0, false, position, std::move(act), nullptr, true);
}

bool ChapterManager::boxIsOpen() {
    return DataManager::player->chapter >= table().boxawd->open;
}

bool ChapterManager::hasBoxAwdNum() {
    return getBoxAwdResidNum() > 0;
}

int ChapterManager::getBoxAwdResidNum() {
    // Goes below zero when more boxes were taken than the table allows: 5 allowed and 7 taken
    // gives -2, which hasBoxAwdNum treats as none.
    return saturate(int64_t{table().boxawd->num} - DataManager::player->boxAwdNum);
}

bool ChapterManager::canTrigBoxAwd() {
    return boxIsOpen() && hasBoxAwdNum();
}

void ChapterManager::setBoxLib(int index) {
    // An unknown index leaves the library chosen before in place.
    if (const auto* library = findRow(table().boxawd->lib, index)) _boxAwards = library;
}

void ChapterManager::StartBox(bool isprivate) {
    if (!canTrigBoxAwd() || !_boxAwards) return;

    const C_c_boxawd_awds* prize = drawPrize(drawPrizeSet(*_boxAwards, isprivate));
    // Only a draw that wins counts against the limit, and boxTime is set by the first win while it
    // is still 0. The notification goes out either way, with kNoPrize for a draw that won nothing,
    // so listeners hear of each draw made.
    if (prize) {
        PlayerData& player = *DataManager::player;
        ++player.boxAwdNum;
        if (player.boxTime == 0) player.boxTime = GlobalFunction::nowTime();
    }
    NotificationIDsMgr::send(NotificationIDs::ID_BoxAwardBack, prize ? prize->idx : kNoPrize);
}

}  // namespace GameWorld::GameScripts::Manager
