/*
 * Runs one-line text commands that change the player record, the running fight or the open panels.
 * A line from the input goes through onClickOk to runCommand, which takes the first word as the
 * key into kCommands and turns the following words into typed values. The handler runs only once
 * all its arguments have been read, so it can take them by position without checks of its own.
 * Some handlers save the record themselves, others change it in memory only.
 */
#include "screens/lobby/DGMPanel.h"

#include <functional>
#include <limits>
#include <map>
#include <variant>

#include "data/config/ChapterCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/SkillCfg.h"
#include "data/player/PlayerManager.h"
#include "fight/actors/PlayerObject.h"
#include "fight/buffs/BufferComponent.h"
#include "fight/drops/SceneItemDropManager.h"
#include "fight/run/FightManager.h"
#include "fight/run/TalentManager.h"
#include "fight/weapons/GunManager.h"
#include "meta/ChapterManager.h"
#include "meta/DataManager.h"
#include "meta/MailManager.h"
#include "meta/NewGuideManager.h"
#include "meta/PlaceManager.h"
#include "meta/TalkManager.h"
#include "meta/TaskManager.h"
#include "platform/core/Preferences.h"
#include "platform/core/Text.h"
#include "platform/ui/Ui.h"
#include "services/CloudSaveManager.h"
#include "services/LogEventManager.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DGMPanel);

namespace {

/// What an argument must spell.
enum class Kind { Int, Int16, Float, Text };
using Arg = std::variant<int, float, std::string>;
using Args = std::vector<Arg>;

// The kinds fix both the number and the order of the values that run receives. Words beyond them
// are ignored: "item 5 10 99" acts like "item 5 10".
struct Command {
    std::vector<Kind> kinds;
    std::function<void(const Args&)> run;
};

constexpr int kFullStars = 3;
constexpr int kPendSlots = 6;

// Valid only for a position declared Int or Int16, as parse stores both as int; for another kind
// std::get throws, and for a missing position at() does.
int integer(const Args& args, int index) {
    return std::get<int>(args.at(index));
}

PlayerData& player() {
    return *DataManager::player;
}

/// Leaves the record without belongings, and the counts that are kept of them.
void emptyBelongings(PlayerData& record) {
    record.equip.clear();
    record.BodyEquip.clear();
    // This list lives outside the record, so a new or emptied record alone would leave it filled.
    PlayerManager::_newEquip.clear();
    // Counted from a record without equipment, the counts are cleared.
    PlayerManager::reestNum();
}

void clearRecord() {
    const Ref<PlayerData> fresh = makeRef<PlayerData>();
    // The swap comes before the emptying because reestNum is given no record to count.
    DataManager::replacePlayer(fresh);
    emptyBelongings(*fresh);
    DataManager::saveData();
}

// Unlike clearRecord, this keeps the same record with its chapters, stars and guides, and empties
// only equipment and items.
void clearBelongings() {
    emptyBelongings(player());
    player().item.clear();
    DataManager::saveData();
}

/// Gives every stage before chapter `chapter`, and its first `stage` stages, three stars.
void jumpToChapter(int chapter, int stage) {
    PlayerData& record = player();
    record.chapter = stageKey(chapter, stage);
    record.chapterStar.clear();
    // Chapter n has its stars at position n - 1. For chapter 3, stage 2, the lists of chapters 1
    // and 2 are filled with 3s, and chapter 3 gets zeros with its first two set to 3.
    for (int earlier = 1; earlier < chapter; ++earlier) {
        const ChapterCfg::C_c_cfg* row = ChapterManager::getChapter(earlier);
        // A chapter without a config row still adds an empty list, which keeps the later chapters
        // at their positions.
        record.chapterStar.emplace_back(row ? row->list.rowCount() : 0, kFullStars);
    }
    // Chapter 0 or below has no list of its own, so chapterStar stays empty.
    if (chapter >= 1) {
        const ChapterCfg::C_c_cfg* row = ChapterManager::getChapter(chapter);
        std::vector<int>& stars = record.chapterStar.emplace_back(row ? row->list.rowCount() : 0, 0);
        // The clamp keeps the fill inside the list: in a chapter of 10 stages, stage 99 fills all
        // 10 and stage -1 fills none.
        std::fill_n(stars.begin(), std::clamp(stage, 0, countOf(stars)), kFullStars);
    }
    record.chapter_select = chapter;
    record.comguide = true;
    DataManager::saveData();
    PanelMgr::ShowPanel("DMainPanel", true);
}

void addBuff(int buff) {
    const Ref<PlayerObject>& fighter = FightManager::_player;
    // Outside a fight there may be no fighter, and the command then does nothing.
    if (fighter && fighter->bufferComponent) fighter->bufferComponent->AddBuff(buff);
}

void runTask(int type, int value) {
    if (type != 0) {
        // The value was parsed as Int16, so the cast loses nothing.
        TaskManager::updateTask(type, static_cast<int16_t>(value));
    } else {
        TaskManager::GM(value);
    }
}

/// 0 switches guides off; n marks those before n done and lets n run again.
void resetGuides(int guide) {
    if (guide == 0) {
        // This branch returns before the save, so the player record is left as it was.
        NewGuideManager::IsOpen = false;
        PanelMgr::hide("DGuideNewPanel");
        PanelMgr::hide("DGuideNewPanel1");
        return;
    }
    auto& guides = player().guides;
    // With guide 4, guides 1 to 3 are marked done and 4 loses its mark. Marks of later guides are
    // not touched.
    for (int done = 1; done < guide; ++done) guides[static_cast<uint8_t>(done)] = true;
    guides.erase(static_cast<uint8_t>(guide));
    DataManager::saveData();
}

void resetPreferences() {
    // The keys are set to 0, not removed: "pend_1" to "pend_6" here, then one "skill_" key for
    // each row of the skill table.
    for (int slot = 1; slot <= kPendSlots; ++slot) preferences().setInt("pend_" + std::to_string(slot), 0);
    for (const auto& [skill, row] : GlobalConfigManager::SkillCfg2()->cfg) {
        preferences().setInt("skill_" + std::to_string(skill), 0);
    }
}

// Applies the change to the current record and then saves, so a handler built on this cannot
// forget the save; force is handed on to saveData.
void saved(const std::function<void(PlayerData&)>& change, bool force = false) {
    change(player());
    DataManager::saveData(force);
}

// Handlers look up the current record when they run, so after "clear" has replaced it they work on
// the new one. "star" and "a" do the same thing. "active", "box" and "pause" do not call saveData
// themselves. "active" adds in 64 bits before saturate brings the sum back into range, so a huge
// argument cannot wrap round.
const std::map<std::string, Command, std::less<>> kCommands = {
    {"item",
     {{Kind::Int16, Kind::Int},
      [](const Args& a) { PlayerManager::addItem(static_cast<int16_t>(integer(a, 0)), integer(a, 1), true); }}},
    {"clear", {{}, [](const Args&) { clearRecord(); }}},
    {"clear2", {{}, [](const Args&) { clearBelongings(); }}},
    {"gift", {{Kind::Int}, [](const Args& a) { TalentManager::addTalent(integer(a, 0), 1); }}},
    {"exp",
     {{Kind::Int},
      [](const Args& a) {
          PlayerManager::addExp(integer(a, 0));
          // Shown after every "exp" command, whatever the amount added.
          PanelMgr::ShowPanel("DFightLevelUpPanel");
      }}},
    {"exp2", {{Kind::Int}, [](const Args& a) { TalentManager::addExp(integer(a, 0)); }}},
    {"star", {{Kind::Int}, [](const Args& a) { PlaceManager::fruits_active(integer(a, 0)); }}},
    {"a", {{Kind::Int}, [](const Args& a) { PlaceManager::fruits_active(integer(a, 0)); }}},
    {"chapter", {{Kind::Int, Kind::Int}, [](const Args& a) { jumpToChapter(integer(a, 0), integer(a, 1)); }}},
    {"buff", {{Kind::Int}, [](const Args& a) { addBuff(integer(a, 0)); }}},
    {"mail", {{Kind::Int}, [](const Args& a) { MailManager::addMail(integer(a, 0)); }}},
    {"task", {{Kind::Int, Kind::Int16}, [](const Args& a) { runTask(integer(a, 0), integer(a, 1)); }}},
    {"guide", {{Kind::Int}, [](const Args& a) { resetGuides(integer(a, 0)); }}},
    {"pause",
     {{},
      [](const Args&) {
          player().comguide = true;
          FightManager::reach();
      }}},
    {"hp", {{Kind::Int}, [](const Args& a) { TalentManager::updateHp(integer(a, 0)); }}},
    {"money", {{Kind::Int}, [](const Args& a) { FightManager::updateMoney(integer(a, 0), true); }}},
    {"money2", {{Kind::Int}, [](const Args& a) { FightManager::updateMoney2(integer(a, 0), true); }}},
    {"active",
     {{Kind::Int},
      [](const Args& a) { player().dailyPoint2 = saturate(int64_t{player().dailyPoint2} + integer(a, 0)); }}},
    {"shop", {{}, [](const Args&) { PanelMgr::ShowPanel("DFightShopPanel", true); }}},
    {"shop2", {{}, [](const Args&) { PanelMgr::ShowPanel("DFightKongTouPanel", true); }}},
    {"reset", {{}, [](const Args&) { resetPreferences(); }}},
    {"talk", {{Kind::Int}, [](const Args& a) { TalkManager::talk(integer(a, 0)); }}},
    {"arrest", {{}, [](const Args&) { saved([](PlayerData& p) { p.Arrest.clear(); }); }}},
    {"tact",
     {{},
      [](const Args&) {
          // Both fields change inside one call, so a single save covers them.
          saved([](PlayerData& p) {
              p.EquipTaci = {-1, -1, -1};
              p.TaciPags.clear();
          });
      }}},
    {"panel",
     {{Kind::Text, Kind::Text},
      [](const Args& a) { PanelMgr::ShowPanel(std::get<std::string>(a[0]), std::get<std::string>(a[1])); }}},
    {"save",
     {{},
      [](const Args&) {
          CloudSaveManager::WriteData();
          DataManager::saveFightData(false, false);
      }}},
    {"node", {{}, [](const Args&) { LogEventManager::_showTip = !LogEventManager::_showTip; }}},
    {"cloud", {{}, [](const Args&) { PanelMgr::ShowPanel("DCloudDataPanel", DataManager::player); }}},
    {"col", {{}, [](const Args&) { saved([](PlayerData& p) { p._coll = 0; }, true); }}},
    {"f", {{Kind::Int}, [](const Args& a) { GunManager::Instance()._hitFrame = integer(a, 0); }}},
    {"qua", {{Kind::Int}, [](const Args& a) { FightManager::qua_type = integer(a, 0); }}},
    {"lm", {{Kind::Float}, [](const Args& a) { GunManager::Instance().touchSensitivity = std::get<float>(a[0]); }}},
    {"box", {{}, [](const Args&) { player().boxAwdNum = 0; }}},
    {"sign", {{}, [](const Args&) { saved([](PlayerData& p) { p.signinDay = p.signinTime = 0; }, true); }}},
    {"ce",
     {{},
      [](const Args&) {
          SceneItemDropManager::instance().clearDropEquipData(false);
          DataManager::saveData();
      }}},
    {"milk", {{Kind::Int}, [](const Args& a) { saved([&](PlayerData& p) { p.milkUsing = integer(a, 0); }); }}},
    {"blue", {{}, [](const Args&) { saved([](PlayerData& p) { p.blueGuide = false; }); }}},
};

// Returns nothing when the word does not spell a value of the kind; Text accepts any word as it
// stands.
std::optional<Arg> parse(Kind kind, const std::string& word) {
    switch (kind) {
        case Kind::Text: return word;
        case Kind::Float:
            if (const std::optional<float> value = parseFloat(word)) return *value;
            return std::nullopt;
        case Kind::Int:
        case Kind::Int16: {
            const std::optional<int> value = parseInt(word);
            if (!value) return std::nullopt;
            // 40000 passes as Int but is refused as Int16, whose range ends at 32767. Refusing it
            // here keeps the later casts to int16_t from changing the number.
            const bool fits = kind == Kind::Int || (*value >= std::numeric_limits<int16_t>::min() &&
                                                    *value <= std::numeric_limits<int16_t>::max());
            if (!fits) return std::nullopt;
            // An Int16 is stored as a plain int too, which is what integer() expects.
            return *value;
        }
    }
    return std::nullopt;
}

}  // namespace

void DGMPanel::runCommand(const std::string& line) {
    if (line.empty()) {
        PanelMgr::ShowPanel("DCloudDataPanel");
        return;
    }
    std::string text = line;
    // A line break left in the input would stick to the last word, and "clear\n" would not match
    // "clear".
    std::erase(text, '\n');
    std::erase(text, '\r');
    // Spaces separate the words, so a Text argument cannot contain one.
    const std::vector<std::string> words = split(text, ' ');

    const auto found = kCommands.find(words.front());
    // An unknown word ends here without a log entry, while a bad argument is logged below.
    if (found == kCommands.end()) return;
    const Command& command = found->second;

    // Every argument is read before anything changes, so a bad one leaves all as it was.
    Args args;
    for (int index = 0; index < countOf(command.kinds); ++index) {
        // Word 0 is the command itself, so in "item 5 10" the first argument is word 1.
        const int word = index + 1;
        if (word >= countOf(words)) {
            Log::error("GM {}: argument {} is missing", words.front(), word);
            return;
        }
        const std::optional<Arg> arg = parse(command.kinds[index], words[word]);
        if (!arg) {
            Log::error("GM {}: argument {} \"{}\" is no number of its kind", words.front(), word, words[word]);
            return;
        }
        args.push_back(*arg);
    }
    command.run(args);
}

void DGMPanel::CreateComponents() {
    bind(m_ok, "m_ok");
    bind(m_txt, "m_txt");
    bind(m_close, "m_close");
    m_ok->onClick.add(this, &DGMPanel::onClickOk);
    // Submitting the text field and pressing the button share one handler, so both run the line
    // the same way.
    m_txt->onSubmit.add(this, &DGMPanel::onClickOk);
    m_close->onClick.add(this, &DGMPanel::onClickClose);
}

void DGMPanel::onClickOk() {
    // The text is copied before the field is cleared, and the field is cleared before the command
    // runs, so a command that opens another panel leaves no old line behind.
    const std::string line = m_txt->text();
    if (!line.empty()) m_txt->setText("");
    runCommand(line);
}

}  // namespace GameWorld::UI::Panel
