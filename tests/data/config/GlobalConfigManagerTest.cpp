/*
 * Checks how the config tables are loaded, kept and reported on, and how texts and item names
 * follow the player's language. The GlobalConfigManager tests go through its static getters, which
 * read a table on first use and keep it, so what one call loads is there for the next. The
 * language comes from DataManager::player, which therefore has to be set before any text is asked
 * for. The ItemTable tests feed rows and names as bytes into tables of their own and share
 * nothing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/LogCapture.h"
#include "data/config/ChapterCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/ItemTable.h"
#include "data/config/ShopCfg.h"
#include "frame/assets/SyncAddressables.h"
#include "meta/DataManager.h"
#include "platform/assets/Xml.h"
#include "platform/ui/Translation.h"
#include "support/Driver.h"
#include "support/Failures.h"

namespace GameWorld {
namespace {

using namespace testing;
using namespace std::string_view_literals;
using Config = GlobalConfigManager;

// These two exist only in the tests' content.
constexpr int kTestLanguage = 7;
// Its text table has a List under the key bad, which spoils the reading of every other key as
// well.
constexpr int kMalformedLanguage = 8;

// Replaces the whole player record, so anything else set on the old one is lost. Config is not
// told of the change; switchTo adds that.
void setLanguage(int language) {
    DataManager::player = makeRef<PlayerData>();
    DataManager::player->language = language;
}

void switchTo(int language) {
    setLanguage(language);
    Config::changeLanguage();
}

// The text goes into the attribute unescaped, so it must hold no apostrophe, ampersand or angle
// bracket.
std::string inLayouts(const std::string& text) {
    Element label = parseXml("<text text='" + text + "'/>");
    platform::ui::translate(label);
    return label.text("text");
}

TEST(GlobalConfigManager, ReadsATableOnce) {
    support::Driver driver({.scene = support::kEmptyScene});
    // Start-up is finished before the capture begins, so the log holds only what the getters below
    // write: three lines per table, from the first call of each pair.
    driver.stepUntil(&SyncAddressables::Ready);
    LogCapture log;
    EXPECT_EQ(Config::ShopCfg().get(), Config::ShopCfg().get());
    EXPECT_EQ(Config::ChapterCfg2().get(), Config::ChapterCfg2().get());
    EXPECT_THAT(log.lines,
                ElementsAre(EndsWith("加载配置开始:ShopCfg"), EndsWith("加载配置完成"), EndsWith("配置解析完成"),
                            EndsWith("加载配置开始:ChapterCfg"), EndsWith("加载配置完成"), HasSubstr("配置解析完成:")));
}

TEST(GlobalConfigManager, TriesAMissingTableAgain) {
    const support::ExpectFailure missing("no such address");
    setLanguage(99);
    LogCapture log;
    EXPECT_FALSE(Config::LanguageCfg2());
    EXPECT_FALSE(Config::getContent("time_4"));
    // A failed load is not remembered, so both calls above tried the file again. A missing table
    // gives an empty result, whereas a malformed one is reported as a failure.
    EXPECT_THAT(log.lines, Contains(EndsWith("加载配置开始:language99")).Times(2));
    EXPECT_FALSE(Config::LoadCfg3<ChapterCfg>("NoSuchTable"));
}

TEST(GlobalConfigManager, ReportsAMalformedTableWithItsNameAndThePathOfTheValue) {
    EXPECT_EQ(failureOf([] { Config::LoadCfg3<ChapterCfg>("BrokenChapters"); }),
              "The table BrokenChapters is malformed: cfg[1].list[2].gold: 5.0 cannot be read as int");

    setLanguage(kMalformedLanguage);
    // The second attempt must fail in the same way: a table that broke off while being read is not
    // kept as if it were loaded.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(failureOf([] { Config::getContent("fine"); }),
                  "The table language8 is malformed: bad: expected String, found List");
    }
}

TEST(GlobalConfigManager, FormatsTextsAndRemembersMissingKeys) {
    setLanguage(kTestLanguage);
    // Without arguments the text comes back with its placeholders still in it.
    EXPECT_EQ(Config::getContent("time_4"), "{0} s in seven");
    EXPECT_EQ(Config::getContent("mixed", 1.5f, "a", int16_t{3}, Config::getContent("time_4", 2)),
              "a|1.5|3|2 s in seven");
    // A text that exists but is empty counts as found, and keys are case-sensitive, so Blank is a
    // missing one.
    EXPECT_TRUE(Config::getContent("blank"));
    EXPECT_FALSE(Config::getContent("Blank"));
    EXPECT_FALSE(Config::getContent("gone", 1));
    // An empty CfgText used as a key gives an empty text and is not listed among the missing keys.
    EXPECT_EQ("<" + Config::getContent(CfgText()) + ">", "<>");
    EXPECT_THAT(Config::missingTextKeys(), ElementsAre("Blank", "gone"));
    EXPECT_TRUE(platform::Value(Config::getContent("time_4")).is<std::string>());
}

TEST(GlobalConfigManager, ALanguageChangeReachesTextsItemsAndLayouts) {
    switchTo(0);
    const std::string english = Config::getContent("time_4");
    // Held by reference across the switch, to show that names are written into the existing item
    // and pointers to it stay good.
    const ItemData& gun = *Config::findItem(101);
    const std::string goldName = Config::findItem(1)->Name;

    switchTo(kTestLanguage);
    EXPECT_EQ(Config::getContent("time_4", 3), "3 s in seven");
    EXPECT_EQ(platform::ui::lookUpText("time_4", Element()), "{0} s in seven");
    EXPECT_EQ(gun.Name, "Seven Shooter");
    EXPECT_EQ(gun.des, "One\nTwo");
    // The test language has no name for item 1, so the item keeps the one from before.
    EXPECT_EQ(Config::findItem(1)->Name, goldName);
    EXPECT_EQ(inLayouts("Play"), "Seven");

    switchTo(0);
    EXPECT_EQ(Config::getContent("time_4"), english);
    EXPECT_EQ(inLayouts("Play"), "Play");
    EXPECT_EQ(Config::findItem(32000), nullptr);
}

TEST(GlobalConfigManager, FindsARecipeByItsFragment) {
    EXPECT_EQ(Config::ItemComCfg2(101), nullptr);
    // Without this an empty table would let the loop below pass without checking anything.
    ASSERT_FALSE(Config::ItemComCfg2()->cfg.empty());
    for (const auto& [fragment, recipe] : Config::ItemComCfg2()->cfg) EXPECT_EQ(Config::ItemComCfg2(fragment), &recipe);
}

TEST(ItemTable, TheFirstRowOfAnIdWins) {
    LogCapture log;
    ItemTable items;
    // The first line also shows what a cell may hold: a plus or minus sign, spaces around the
    // number, and a spare cell at the end. The blank line is skipped, and the second row with id 5
    // is logged and dropped.
    items.readRows(
        "rows", bytesOf("5\t1\t2\t3\t4\t+6\t 101 \t7\t8\t9\t-10\t11\tnote\r\n\r\n5\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0"));
    const ItemData& item = *items.find(5);
    EXPECT_THAT((std::vector<int>{item.Icon, item.Res, item.Qua, item.Lv, item.Over, item.Type, item.Type_Equip,
                                  item.Buff, item.BuffRate, item.SceneRes, item.dropEffect}),
                ElementsAre(1, 2, 3, 4, 6, 101, 7, 8, 9, -10, 11));
    EXPECT_FALSE(item.Name);
    EXPECT_THAT(log.lines, ElementsAre("道具编号相同:5"));
}

TEST(ItemTable, ABadLineStopsTheReadAndKeepsTheLinesBefore) {
    const std::string good = "5\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\n";
    for (const char* bad : {"6\t0", "6\t0\t0\t256\t0\t0\t0\t0\t0\t0\t0\t0", "six\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0"}) {
        ItemTable items;
        EXPECT_THAT(failureOf([&] { items.readRows("rows", bytesOf(good + bad)); }),
                    HasSubstr("rows is malformed: line 2"));
        EXPECT_EQ(items.find(6), nullptr);
        EXPECT_THAT(failureOf([&] { items.readNames("names", bytesOf("\tnote\n9\n5\tFig\t\n5\tPlum")); }),
                    HasSubstr("line 4"));
        EXPECT_EQ(items.find(5)->Name, "Fig");
    }
}

TEST(ItemTable, FollowsAByteOrderMark) {
    // The sv suffix keeps the zero bytes, at which a plain C string would end. The second and the
    // last file both begin with FF FE, so the longer mark has to be tried before the shorter one.
    const std::string_view files[] = {
        "\xEF\xBB\xBF\x35\t🍑\t"sv,
        "\xFF\xFE\x35\0\t\0\x3C\xD8\x51\xDF\t\0"sv,
        "\xFE\xFF\0\x35\0\t\xD8\x3C\xDF\x51\0\t"sv,
        "\xFF\xFE\0\0\x35\0\0\0\t\0\0\0\x51\xF3\x01\0\t\0\0\0"sv,
    };
    for (const std::string_view file : files) {
        ItemTable items;
        items.readRows("rows", bytesOf("5\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0"));
        items.readNames("names", bytesOf(file));
        EXPECT_EQ(items.find(5)->Name, "🍑");
    }
}

}  // namespace
}  // namespace GameWorld
