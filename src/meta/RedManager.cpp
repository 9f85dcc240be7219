/*
 * Answers whether a kind of red dot is lit by asking the manager that owns the rule, and remembers
 * the answer. hasRed runs a rule only when no answer is kept; resetRed and forgetAll just drop
 * answers, so the cost falls on the next hasRed. Code that changes what a rule reads must
 * therefore call resetRed, or the old answer stays.
 */
#include "meta/RedManager.h"

#include "meta/ChapterManager.h"
#include "meta/EquipManager.h"
#include "meta/MailManager.h"
#include "meta/NewTalentManager.h"
#include "meta/PlaceManager.h"

namespace GameWorld::GameScripts::Manager {
namespace {

bool runRule(int type) {
    switch (type) {
        case RedManager::EquipCombie: return EquipManager::hasCombine();
        case RedManager::ChapterAwd: return ChapterManager::canChapterAwd();
        case RedManager::WearEquip: return EquipManager::canWearEquip();
        case RedManager::BodyEquipLvStar: return EquipManager::canEquipLv(EquipManager::LevelOrStarHint);
        case RedManager::ActiveFruit: return PlaceManager::canActiveFruit();
        case RedManager::TalentLv: return NewTalentManager::canLv();
        case RedManager::BodyEquipStar: return EquipManager::canEquipLv(EquipManager::StarHint);
        case RedManager::Mail: return MailManager::hasNewMail();
        case RedManager::BodyEquipLv: return EquipManager::canEquipLv(EquipManager::LevelHint);
        case RedManager::ItemCom: return EquipManager::canItemCom();
        case RedManager::chapterAward: return ChapterManager::hasRed();
        case RedManager::milkSkin: return PlaceManager::hasMilkRed();
        // A number without a rule stays unlit, and hasRed keeps that answer like the others.
        default: return false;
    }
}

}  // namespace

bool RedManager::hasRed(int type) {
    if (const bool* isShown = findValue(_redState, type)) return *isShown;
    return _redState[type] = runRule(type);
}

void RedManager::resetRed(int type, int state) {
    const bool* isShown = findValue(_redState, type);
    // A lit dot survives kGained and an unlit one survives kLost; kChanged equals neither, so it
    // drops both.
    if (isShown && state != (*isShown ? kGained : kLost)) _redState.erase(type);
}

void RedManager::forgetAll() {
    _redState.clear();
}

}  // namespace GameWorld::GameScripts::Manager
