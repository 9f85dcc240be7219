// English and Simplified Chinese carry the same texts: a key or an argument that one of them lacks shows up as a blank
// or a stray "{1}" only on the screens of the other.

#include <map>
#include <regex>

#include <gtest/gtest.h>

#include "data/config/GlobalConfigManager.h"
#include "frame/assets/AssetProxy.h"
#include "meta/DataManager.h"
#include "platform/core/Text.h"

namespace GameWorld {
namespace {

using Config = GlobalConfigManager;

constexpr int kEnglish = 0;
constexpr int kChinese = 1;

using Texts = std::map<std::string, std::string>;

Texts textsOf(int language) {
    DataManager::player->language = language;
    Config::changeLanguage();
    Texts texts;
    for (const auto& [key, text] : *Config::LanguageCfg2()) texts[key] = text;
    return texts;
}

/// Item id to its name and description, as the name file of a language has them.
Texts itemNamesOf(int language) {
    const std::string fileName = fmt::format("ItemNameCfg{}.txt", language);
    Texts names;
    for (const std::string& row : split(AssetProxy::LoadConfig(Config::LoadPath(fileName)).value(), '\n')) {
        if (row.empty()) continue;
        const std::vector<std::string> cells = split(row, '\t');
        names[cells[0]] = row.substr(cells[0].size());
    }
    return names;
}

/// What a translation must keep as it stands: the arguments, in any order, then the markup and the line breaks, in
/// order. Tabs count too, so an item row keeps its name and description apart.
std::string frameOf(const std::string& text) {
    static const std::regex argument(R"(\{\d+\})");
    static const std::regex fixed(R"(\[/?[a-z]+(=[^\]]*)?\]|\\n|\n|\t)");
    std::vector<std::string> arguments;
    for (std::sregex_iterator it(text.begin(), text.end(), argument), end; it != end; ++it)
        arguments.push_back(it->str());
    std::sort(arguments.begin(), arguments.end());
    std::string frame;
    for (const std::string& each : arguments) frame += each;
    frame += " |";
    for (std::sregex_iterator it(text.begin(), text.end(), fixed), end; it != end; ++it) frame += " " + it->str();
    return frame;
}

void expectSameKeysAndFrames(const Texts& english, const Texts& chinese, const std::string& what) {
    for (const auto& [key, text] : english) {
        const auto found = chinese.find(key);
        if (found == chinese.end()) {
            ADD_FAILURE() << what << " " << key << " has no Chinese text";
            continue;
        }
        EXPECT_NE(found->second, "") << what << " " << key << " is blank in Chinese";
        EXPECT_EQ(frameOf(found->second), frameOf(text))
            << what << " " << key << ": \"" << found->second << "\" against \"" << text << "\"";
    }
    for (const auto& [key, text] : chinese) {
        EXPECT_TRUE(english.contains(key)) << what << " " << key << " has no English text";
    }
}

TEST(Languages, ChineseHasEveryEnglishTextWithItsArgumentsAndMarkup) {
    DataManager::player = makeRef<PlayerData>();
    const Texts english = textsOf(kEnglish);
    const Texts chinese = textsOf(kChinese);
    ASSERT_FALSE(english.empty());
    expectSameKeysAndFrames(english, chinese, "the text");

    int translated = 0;
    for (const auto& [key, text] : chinese) translated += text != english.at(key);
    // Texts made only of arguments and markup read the same in both; every other one is Chinese.
    EXPECT_GT(translated, static_cast<int>(english.size()) * 9 / 10);

    expectSameKeysAndFrames(itemNamesOf(kEnglish), itemNamesOf(kChinese), "the item");
}

TEST(Languages, FrameKeepsArgumentsMarkupAndBreaks) {
    const struct {
        std::string english, chinese;
        bool same;
    } cases[] = {
        {"Stage {0}-{1}", "第{0}-{1}关", true},
        {"The helicopter needs {1} stars. You have {0}.", "你有{0}颗，需要{1}颗。", true},
        {"Stage {0}-{1}", "第{0}关", false},
        {"[color=#E23B3B]{0}[/color]/{1}", "{0}/{1}", false},
        {"[color=#E23B3B]{0}[/color]/{1}", "[color=#3FAE49]{0}[/color]/{1}", false},
        {"Collect ten.\\nThey make a whole gun.", "集齐十个，\\n就能拼成一把枪。", true},
        {"Collect ten.\\nThey make a whole gun.", "集齐十个，就能拼成一把枪。", false},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(frameOf(each.english) == frameOf(each.chinese), each.same) << each.english << " / " << each.chinese;
    }
}

}  // namespace
}  // namespace GameWorld
