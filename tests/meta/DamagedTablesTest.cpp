// A table edited by hand may leave a list empty. What reads the row for a level or a chapter from such a list, clamped
// to its last row, gives the neutral answer, and the game goes on.
#include <functional>
#include <regex>

#include <gmock/gmock.h>

#include "data/config/CfgMapping.h"
#include "data/config/ChapterCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/PlaceCfg.h"
#include "data/config/TalentCfg.h"
#include "data/json/JsonObject.h"
#include "data/player/FruitsData.h"
#include "frame/assets/AssetProxy.h"
#include "meta/ChapterManager.h"
#include "meta/DataManager.h"
#include "meta/NewTalentManager.h"
#include "meta/PlaceManager.h"
#include "support/game/GameDriver.h"

namespace GameWorld {
namespace {

using support::GameDriver;
using support::kEmptyScene;
using Config = GlobalConfigManager;

/// The shipped table's text with every list of numbers under `field` emptied, as a hand edit leaves it.
std::string emptied(const std::string& table, const std::string& field) {
    const std::optional<std::string> text = AssetProxy::LoadConfig(Config::LoadPath(table + ".json"));
    // A missing table gives an empty text, which then fails the test's check for an emptied list.
    if (!text) return {};
    // The pattern takes only a list with no bracket or brace inside: "cost": [1, 2] becomes
    // "cost": [], while "cost": [[1], [2]] is left alone.
    const std::regex list("\"" + field + "\"\\s*:\\s*\\[[^\\[\\]{}]*\\]");
    return std::regex_replace(*text, list, "\"" + field + "\": []");
}

// One damaged list: `read` puts the edited text into the live table, `ask` calls the code that
// reads the list, and `neutral` is the answer expected. Answers are floats so that flags, costs
// and rates fit one type.
struct DamagedList {
    const char* name;
    const char* table;
    const char* field;
    std::function<void(const std::string&)> read;
    std::function<float()> ask;
    float neutral;
};

// GoogleTest finds this function by the argument's type and prints the name instead of the raw
// bytes.
void PrintTo(const DamagedList& damage, std::ostream* out) {
    *out << damage.name;
}

template <class Table>
void mapInto(const CfgRef<Table>& live, const std::string& text) {
    *live = mapRecord<Table>(text);
}

const DamagedList kDamages[] = {
    {"PlotBonusByLevel", "PlaceCfg", "lv_addAtt", [](const std::string& text) { mapInto(Config::PlaceCfg2(), text); },
     [] {
         const FruitsData plot(0, 0, 3, 0, 0, 0, 0);
         return float(PlaceManager::GetAddAtt(Config::PlaceCfg2()->fruits[1], plot));
     },
     0},
    {"GiftLibraryByChapter", "PlaceCfg", "chapter", [](const std::string& text) { mapInto(Config::PlaceCfg2(), text); },
     [] { return PlaceManager::giftLibrary() ? 1.0f : 0.0f; }, 0},
    {"TalentCostByLevel", "TalentCfg", "cost", [](const std::string& text) { mapInto(Config::TalentCfg2(), text); },
     [] { return float(NewTalentManager::GetLevelCost()); }, 0},
    {"ChapterShareByStage", "ChapterCfg", "pre",
     [](const std::string& text) {
         // This table is read by its own parse(), into a fresh record, so nothing of the undamaged
         // table is left in the live one.
         ChapterCfg read;
         read.parse(JsonObject::Deserialise(text));
         *Config::ChapterCfg2() = read;
     },
     [] { return ChapterManager::GetChapterRate(3); }, 0},
};

class DamagedTables : public testing::TestWithParam<DamagedList> {};

TEST_P(DamagedTables, AnEmptyListGivesTheNeutralAnswer) {
    const DamagedList& damage = GetParam();
    // The driver has to come first, as the damage is done to the tables of a running game.
    GameDriver game({.scene = kEmptyScene});
    game.player().chapter_select = 1;
    const std::string text = emptied(damage.table, damage.field);
    // regex_replace() returns the text unchanged when nothing matches, so a renamed field would
    // otherwise let the test pass without any damage.
    ASSERT_THAT(text, testing::HasSubstr(fmt::format("\"{}\": []", damage.field))) << "the edit found its list";
    damage.read(text);
    // No entry has -1 as its neutral answer, so a question that throws cannot match by chance.
    float answer = -1;
    EXPECT_NO_THROW(answer = damage.ask());
    EXPECT_EQ(answer, damage.neutral);
}

// GoogleTest puts these names into the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Lists, DamagedTables, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<DamagedList>& info) { return info.param.name; });

}  // namespace
}  // namespace GameWorld
