// Every name that one piece of content or the code gives another must lead somewhere: an asset in the catalog, a
// row of a table, a panel that can be shown, a text in every language. Each failure names the table or source file,
// where in it, and the missing thing.

#include <filesystem>
#include <fstream>
#include <regex>

#include <gtest/gtest.h>

#include "data/config/BufferCfg.h"
#include "data/config/ChapterCfg.h"
#include "data/config/ChapterLibCfg.h"
#include "data/config/CloseUpCfg.h"
#include "data/config/EffectCfg.h"
#include "data/config/FightCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/GuideCfg.h"
#include "data/config/GunCfg.h"
#include "data/config/ItemData.h"
#include "data/config/LanguageList.h"
#include "data/config/MailCfg.h"
#include "data/config/MonsterCfg.h"
#include "data/config/MonsterQteCfg.h"
#include "data/config/PanelCfg.h"
#include "data/config/PickUpCfg.h"
#include "data/config/PlaceCfg.h"
#include "data/config/SkillCfg.h"
#include "data/config/TalkCfg.h"
#include "data/json/RawValue.h"
#include "frame/assets/AssetProxy.h"
#include "frame/helpers/ReflectHelper.h"
#include "meta/EquipManager.h"
#include "platform/animation/AnimatorController.h"
#include "platform/assets/Assets.h"
#include "platform/core/Text.h"
#include "platform/ui/List.h"
#include "platform/ui/Package.h"
#include "platform/ui/Translation.h"
#include "support/Driver.h"

namespace GameWorld {
namespace {

namespace ui = platform::ui;
using Config = GlobalConfigManager;

// Reads a config file through the loader of the asset proxy. The name carries its ending, as in
// "GuideCfg.json", because the item table is a text file and the others are JSON.
std::string textOfFile(const std::string& fileName) {
    return AssetProxy::LoadConfig(Config::LoadPath(fileName)).value();
}

/// What a name refers to, and why a given name leads nowhere: empty when it is there.
struct Target {
    // Stands in the failure message before the name itself, as in "names monster 12: no row".
    std::string noun;
    // Gets the raw value, so that each target decides for itself whether to read a number or a
    // text.
    std::function<std::string(const RawValue&)> problem;
};

// Brings numbers and texts to one form that fits both a message and an address: the number 12 and
// the text "12" name the same asset.
std::string idOf(const RawValue& value) {
    return value.kind() == JsonElementType::String ? value.asString() : fmt::format("{}", value.asNumber());
}

// Makes a target whose names are the numbers of rows. The complaint is only "no row", since the
// tests add the noun and the number themselves. `exists` is called when a value is tested, not
// when the target is made.
Target rowOf(std::string noun, std::function<bool(int)> exists) {
    return {noun,
            [exists](const RawValue& value) { return exists(static_cast<int>(value.asNumber())) ? "" : "no row"; }};
}

// Makes a target whose names complete an address. Each `{0}` takes the same id, so a skill model
// named 12 leads to "Actor/Prefabs/Skill/12/A_P_Skill_12.prefab".
Target asset(std::string noun, std::string address) {
    return {noun, [address](const RawValue& value) {
                // The pattern is known only at run time, so `fmt::runtime` is needed to get past
                // the check at compile time.
                const std::string filled = fmt::format(fmt::runtime(address), idOf(value));
                return assets().contains(filled) ? std::string() : filled + " is not in the catalog";
            }};
}

/// An item of a UI package, which must be a picture.
std::string pictureProblem(const std::string& url) {
    const std::string package(ui::packageNameIn(url));
    // Asked before loading, so that a missing package becomes a complaint and is never handed to
    // `loadPackage`.
    if (!assets().contains(ui::packageAddress(package))) return "there is no package " + package;
    ui::loadPackage(package);
    const ui::Item* item = ui::findItem(url);
    if (!item) return url + " is not in its package";
    // `findItem` finds items of other kinds too, such as components, and those cannot serve as an
    // icon.
    return item->kind() == ui::Item::Kind::Picture ? "" : url + " is no picture";
}

// Tables hold just the number of an icon. `getIconPath` makes the address from it and the icon
// kind, the same way that the item cells do, so the test follows the path that the game takes.
Target picture(int iconKind) {
    return {"picture", [iconKind](const RawValue& value) {
                return pictureProblem(EquipManager::getIconPath(iconKind, static_cast<int>(value.asNumber())));
            }};
}

// Only the keys are kept: whether a text is well translated, or even empty, is not looked at.
std::set<std::string> textKeys(int language) {
    std::set<std::string> keys;
    const RawValue texts = RawValue::parse(textOfFile(fmt::format("language{}.json", language)));
    for (const auto& [key, text] : *texts.asDictionary()) keys.insert(key);
    return keys;
}

/// Every language that the settings offer.
const std::vector<std::set<std::string>>& languages() {
    // Parsed once and shared, because every text reference asks all languages. The first call
    // comes from within a test, after that test has made its driver.
    static const std::vector<std::set<std::string>> all = [] {
        std::vector<std::set<std::string>> texts;
        // A language's number is its place in the list, counted from 0, and also the number in its
        // file's name: the first is "language0.json".
        for (int language = 0; language < Config::languageList()->list.rowCount(); ++language)
            texts.push_back(textKeys(language));
        return texts;
    }();
    return all;
}

// Collects all languages that lack the key into one complaint: a key missing from the second and
// the fourth gives "not in language 1 3".
std::string textProblem(const std::string& key) {
    std::string missing;
    for (int language = 0; language < countOf(languages()); ++language) {
        if (!languages()[language].contains(key)) missing += fmt::format(" {}", language);
    }
    return missing.empty() ? "" : "not in language" + missing;
}

// The targets at this level are made before any test runs. They may hold functions, but must not
// read a table or an asset until a value is tested.
const Target kText = {"text", [](const RawValue& value) { return textProblem(value.asString()); }};

// Sounds are named without folder and ending, in the tables as in the code, so both are added
// here.
std::string soundProblem(const std::string& name) {
    return assets().contains("Audio/" + name + ".wav") ? "" : "there is no sound Audio/" + name + ".wav";
}

const Target kSound = {"sound", [](const RawValue& value) { return soundProblem(value.asString()); }};

/// A panel that can be shown: its row, its class, and its package holding the item of its name.
std::string panelProblem(const std::string& name) {
    // The row comes first because its `u` decides which package is looked into. The checks stop at
    // the first that fails, so a panel gets one complaint at a time.
    const PanelCfg::C_p_cfg* row = Config::PanelCfg2()->cfg.find(name);
    if (!row) return "no row in PanelCfg";
    // The class is looked up by its full name as text, so renaming a panel's class without its row
    // shows up here.
    if (!ReflectHelper::GetType("GameWorld.UI.Panel." + name)) return "no class";
    // An empty `u` means that the package bears the panel's own name.
    const std::string package = row->u.empty() ? name : std::string(row->u);
    if (!assets().contains(ui::packageAddress(package))) return "there is no package " + package;
    return ui::loadPackage(package).findItem(name) ? "" : "its package " + package + " has no item " + name;
}

/// "Panel.path": the panel comes first.
const Target kPanel = {"panel", [](const RawValue& value) {
                           const std::string& text = value.asString();
                           // Without a dot `find` gives `npos` and `substr` keeps the whole text.
                           // So "DPlaceMainPanel.a/b" and "DPlaceMainPanel" both lead to the same
                           // panel; whether the rest leads to a child is tested by `childProblem`.
                           return panelProblem(text.substr(0, text.find('.')));
                       }};

/// "Panel.tab.page.Panel": every word that is not a number names a panel.
const Target kPanelsOnTheWay = {"panel", [](const RawValue& value) {
                                    std::string problems;
                                    for (const std::string& word : split(value.asString(), '.')) {
                                        // The first character decides: of "A.2.1.B" the words "A"
                                        // and "B" are tested, and the tab and the page are passed
                                        // over. The cast matters because `isdigit` is undefined
                                        // for negative values of `char`.
                                        if (word.empty() || std::isdigit(static_cast<unsigned char>(word[0]))) continue;
                                        if (const std::string problem = panelProblem(word); !problem.empty())
                                            problems += word + ": " + problem;
                                    }
                                    return problems;
                                }};

const Target kItem = rowOf("item", [](int id) { return Config::findItem(id) != nullptr; });
/// An item that drops in a fight: its row, and the model that lies on the ground.
const Target kDroppedItem = {"dropped item", [](const RawValue& value) {
                                 // The model is filed under the item's `Res` and not under its id,
                                 // so the row has to be found first.
                                 const ItemData* item = Config::findItem(static_cast<int>(value.asNumber()));
                                 if (!item) return std::string("no row");
                                 const std::string model =
                                     fmt::format("Actor/Prefabs/Item/{0}/A_P_Item_{0}.prefab", item->Res);
                                 return assets().contains(model) ? std::string() : model + " is not in the catalog";
                             }};
// In this and the similar targets below, `find` gives null for an id without a row. The tables are
// fetched anew in each call, so no target keeps a pointer into a table.
const Target kMonster = rowOf("monster", [](int id) { return Config::MonsterCfg2()->cfg.find(id) != nullptr; });
const Target kSkill = rowOf("skill", [](int id) { return Config::SkillCfg2()->cfg.find(id) != nullptr; });
const Target kBuff = rowOf("buff", [](int id) { return Config::BufferCfg2()->cfg.find(id) != nullptr; });
const Target kEffect = rowOf("effect", [](int id) { return Config::EffectCfg2()->cfg.find(id) != nullptr; });
const Target kQte = rowOf("weak-point window", [](int id) { return Config::MonsterQteCfg()->cfg.find(id) != nullptr; });
/// A talk id counts in thousands: 1000 and on are first plays, 2000 and on bubbles, 3000 and on silent; 1003 is the
/// fly-in. The rest is the number of the dialogue.
const Target kTalk = rowOf("talk", [](int id) {
    // For example 1005 and 5 both lead to row 5 of `cfg`, and 2007 leads to row 7 of `cfg2`. 1003
    // and 3004 pass without a row, because they stand for no dialogue in these two tables.
    if (id == 1003 || id >= 3000) return true;
    const auto& talks = Config::TalkCfg2();
    return (id >= 2000 ? talks->cfg2 : talks->cfg).find(id % 1000) != nullptr;
});
const Target kGuide = rowOf("guide", [](int id) { return Config::GuideCfg()->cfg.find(id) != nullptr; });
const Target kMail = rowOf("mail", [](int id) { return Config::MailCfg()->cfg.find(id) != nullptr; });
const Target kPickUp = rowOf("prop", [](int id) { return Config::PickUpCfg()->cfg.find(id) != nullptr; });
const Target kCloseUp = rowOf("close-up", [](int id) { return Config::CloseUpCfg()->cfg.find(id) != nullptr; });
const Target kWaves = rowOf("wave library", [](int id) { return Config::ChapterLibCfg()->cfg.find(id) != nullptr; });
const Target kWeapon = rowOf("gun", [](int id) {
    // A gun's id is its row times 100 plus its variant: 302 is variant 2 of row 3. Both have to
    // exist.
    const auto* variants = Config::GunCfg2()->cfg.find(id / 100);
    return variants && variants->find(id % 100) != nullptr;
});
const Target kStage = rowOf("stage", [](int key) {
    // A stage's key is its chapter times 1000 plus its number: 3012 is stage 12 of chapter 3.
    // Chapter and stage are looked up in turn, so a missing chapter does not lead to a null
    // access.
    const auto* chapter = Config::ChapterCfg2()->cfg.find(key / 1000);
    return chapter && chapter->list.find(key % 1000) != nullptr;
});

const Target kFightTalent =
    rowOf("fight talent", [](int index) { return Config::FightCfg2()->talent.find(index) != nullptr; });
const Target kTalentHand =
    rowOf("talent hand", [](int index) { return Config::FightCfg2()->talent_lib.find(index) != nullptr; });
// Hands, pools and talents form a chain: a hand in `talent_lib` lists pools, and a pool in
// `talent_lib2` lists fight talents. `kReferences` tests each link by itself.
const Target kTalentPool =
    rowOf("talent pool", [](int index) { return Config::FightCfg2()->talent_lib2.find(index) != nullptr; });
const Target kTools =
    rowOf("tool library", [](int index) { return Config::FightCfg2()->tool_lib.find(index) != nullptr; });
const Target kStandPoints = rowOf("path", [](int index) { return Config::FightCfg2()->path.find(index) != nullptr; });
const Target kDropLibrary =
    rowOf("drop library", [](int index) { return Config::ChapterLibCfg()->droplib.find(index) != nullptr; });
const Target kTacticalLibrary =
    rowOf("tactical library", [](int index) { return Config::ChapterLibCfg()->tactlib.find(index) != nullptr; });
const Target kEquipmentDrops = rowOf("equipment drops", [](int index) {
    // The section as a whole may be absent; then each stage that names equipment drops fails.
    const auto& drops = Config::ChapterCfg2()->equip_drop;
    return drops && drops->libs.find(index) != nullptr;
});
const Target kPlot = rowOf("plot", [](int id) { return Config::PlaceCfg2()->fruits.find(id) != nullptr; });
const Target kSpecialStage =
    rowOf("special stage", [](int key) { return Config::ChapterCfg2()->spelvcfg.find(key) != nullptr; });

/// A stage on the map, or the aircraft that stands one past a chapter's last stage.
const Target kMapObject = rowOf("map object", [](int key) {
    // With ten stages in chapter 2, the keys 2001 to 2011 pass, the last of them for the aircraft,
    // while 2000 and 2012 fail. That is one more than `kStage` would let through.
    const auto* chapter = Config::ChapterCfg2()->cfg.find(key / 1000);
    return chapter && key % 1000 >= 1 && key % 1000 <= chapter->list.rowCount() + 1;
});

// In these patterns the id names both the folder and the file. The model of a plot lies in the
// same folders as the monsters' and differs only in its ending.
const Target kMonsterModel = asset("model", "Actor/Prefabs/Monster/{0}/A_P_Monster_{0}_Root.prefab");
const Target kPlotModel = asset("model", "Actor/Prefabs/Monster/{0}/A_P_Monster_{0}_1.prefab");
const Target kSkillModel = asset("model", "Actor/Prefabs/Skill/{0}/A_P_Skill_{0}.prefab");
const Target kEffectModel = asset("model", "Effect/{0}/Effect_{0}.prefab");
const Target kPendantModel = asset("model", "Actor/Prefabs/Pendant/{0}/A_P_Pendant_{0}.prefab");
const Target kPickUpModel = asset("model", "Actor/Prefabs/PickUp/{0}/A_P_PickUp_{0}.prefab");
const Target kWeaponModel = asset("model", "Actor/Prefabs/Weapon/{0}/A_P_Weapon_{0}.prefab");
const Target kScene = asset("level scene", "Levels_{0}");
// For names that are already whole addresses, as in the preload lists.
const Target kAddress = asset("asset", "{0}");
const Target kAimPicture = {
    "picture", [](const RawValue& value) { return pictureProblem("ui://battle_fight/" + value.asString()); }};

/// A name in a table. The path's steps are keys; `*` is every member or element but the placeholder at 0, and a last
/// `@` is every key of a dictionary, when the keys are what names something.
struct Reference {
    // The name of the file without its ending. `tableNamed` knows which one is not JSON.
    std::string table;
    // Steps parted by dots: "cfg.*.sk.*" is each skill of each row in `cfg`. A step that a row
    // lacks is passed over without a complaint, since fields may be left out, so a path has to
    // spell the table's keys exactly.
    std::string path;
    // One path may appear twice with different targets, as "*.SceneRes" does, when a name has to
    // lead to both a row and a model.
    Target target;
};

using namespace IconKind;

/// What a wave entry names, wherever one stands.
std::vector<Reference> entryReferences(const std::string& table, const std::string& entry) {
    // Wave entries stand in several tables, so their paths are built by putting the place in
    // front: "deploy_select.*" makes "deploy_select.*.id", "deploy_select.*.talk_s" and so on. A
    // new field of wave entries is added once here and tested wherever they stand.
    return {
        {table, entry + ".id", kMonster},
        {table, entry + ".talk_s", kTalk},
        {table, entry + ".talk_e", kTalk},
        {table, entry + ".close", kCloseUp},
        {table, entry + ".dead_close", kCloseUp},
        {table, entry + ".dmonster", kMonster},
        {table, entry + ".dmonster2.*.id", kMonster},
        {table, entry + ".spec", kText},
        {table, entry + ".aimeff", kEffect},
        {table, entry + ".emeff", kEffect},
        {table, entry + ".item.*", kDropLibrary},
        {table, entry + ".tact.*", kTacticalLibrary},
        {table, entry + ".tact2", kDroppedItem},
        {table, entry + ".fend.*.1", kItem},
        {table, entry + ".pathid", kStandPoints},
    };
}

// Award rows are [_, [_, item id, count], ...]: their item sits at "*.1".
const std::vector<Reference> kReferences = {
    {"ItemCfg", "*.Icon", picture(Item)},
    {"ItemCfg", "*.Buff", kBuff},
    {"ItemCfg", "*.dropEffect", kEffect},
    {"ItemCfg", "*.SceneRes", kWeapon},
    {"ItemCfg", "*.SceneRes", kWeaponModel},

    {"MonsterCfg", "cfg.*.r", kMonsterModel},
    {"MonsterCfg", "cfg.*.sk.*", kSkill},
    {"MonsterCfg", "cfg.*.ai.*.sk.*", kSkill},
    {"MonsterCfg", "cfg.*.buf.*", kBuff},
    {"MonsterCfg", "cfg.*.hp_b", kBuff},
    {"MonsterCfg", "cfg.*.pt.*.2", kBuff},
    {"MonsterCfg", "cfg.*.def", kEffect},
    {"MonsterCfg", "cfg.*.def2", kEffect},
    {"MonsterCfg", "cfg.*.aimeff", kEffect},
    {"MonsterCfg", "cfg.*.emeff", kEffect},
    {"MonsterCfg", "cfg.*.hitbeff", kEffect},
    {"MonsterCfg", "cfg.*.pend.id", kPendantModel},
    {"MonsterCfg", "cfg.*.pend.eff", kEffect},
    {"MonsterCfg", "cfg.*.pend.brok", kEffect},
    {"MonsterCfg", "cfg.*.pend.aim.1", kEffect},
    {"MonsterCfg", "cfg.*.refm", kMonster},
    {"MonsterCfg", "cfg.*.detm", kMonster},
    {"MonsterCfg", "cfg.*.head", kItem},
    {"MonsterCfg", "cfg.*.n", kText},
    {"MonsterCfg", "cfg.*.des", kText},
    {"MonsterCfg", "cfg.*.spec", kText},
    {"MonsterCfg", "cfg.*.da", kSound},
    {"MonsterCfg", "cfg.*.aud.*", kSound},
    {"MonsterCfg", "cfg.*.caud", kSound},
    {"MonsterCfg", "cfg.*.kaud", kSound},
    {"MonsterCfg", "cfg.*.kh", kSound},
    {"MonsterCfg", "cfg.*.kfh", kSound},
    {"MonsterCfg", "cfg.*.kf", kSound},
    {"MonsterCfg", "cfg.*.drowning", kSound},
    {"MonsterCfg", "cfg.*.emaud", kSound},
    {"MonsterCfg", "cfg.*.pid", kPlot},

    {"SkillCfg", "cfg.*.r", kSkillModel},
    {"SkillCfg", "cfg.*.qte", kQte},
    {"SkillCfg", "cfg.*.eff", kEffect},
    {"SkillCfg", "cfg.*.df", kEffect},
    {"SkillCfg", "cfg.*.shef", kEffect},
    {"SkillCfg", "cfg.*.sdef", kEffect},
    {"SkillCfg", "cfg.*.hef.*", kEffect},
    {"SkillCfg", "cfg.*.aim.1", kEffect},
    {"SkillCfg", "cfg.*.dbuf", kBuff},
    {"SkillCfg", "cfg.*.ranbuf", kBuff},
    {"SkillCfg", "cfg.*.advb.*.1", kBuff},
    {"SkillCfg", "cfg.*.attb.*.1", kBuff},
    {"SkillCfg", "cfg.*.au", kSound},
    {"SkillCfg", "cfg.*.aulop", kSound},

    {"BufferCfg", "cfg.*.begef", kEffect},
    {"BufferCfg", "cfg.*.exb", kBuff},
    {"BufferCfg", "cfg.*.re.*", kBuff},
    {"BufferCfg", "cfg.*.icon", picture(Fight)},
    {"BufferCfg", "cfg.*.ico", picture(Fight)},
    {"BufferCfg", "cfg.*.des", kText},

    {"EffectCfg", "cfg.*.r", kEffectModel},
    {"EffectCfg", "cfg.*.au", kSound},

    {"GunCfg", "cfg.*.*.skill", kSkill},
    {"GunCfg", "cfg.*.*.use", kItem},
    {"GunCfg", "cfg.*.*.rsound", kSound},
    {"GunCfg", "cfg.*.*.ssound", kSound},
    {"GunCfg", "cfg.*.*.audio_at", kSound},
    {"GunCfg", "cfg.*.*.aiming.fight_00", kAimPicture},
    {"GunCfg", "cfg.*.*.aiming.fight_01", kAimPicture},
    {"GunCfg", "cfg.*.*.aiming.res.*", kAimPicture},
    {"GunCfg", "num.@", kItem},

    {"AnimationCfg", "monster.@", kMonsterModel},
    {"AnimationCfg", "player.@", kWeapon},
    {"AnimationCfg", "auds.*", kSound},

    {"PickUpCfg", "cfg.*.r", kPickUpModel},

    {"ChapterCfg", "cfg.*.n", kText},
    {"ChapterCfg", "cfg.*.des", kText},
    {"ChapterCfg", "cfg.*.list.*.sid", kScene},
    {"ChapterCfg", "cfg.*.list.*.talk_s", kTalk},
    {"ChapterCfg", "cfg.*.list.*.talk_e", kTalk},
    {"ChapterCfg", "cfg.*.list.*.talk", kTalk},
    {"ChapterCfg", "cfg.*.list.*.awd.*.1", kItem},
    {"ChapterCfg", "cfg.*.list.*.fawd.*.1", kItem},
    {"ChapterCfg", "cfg.*.list.*.reflist.*.1", kWaves},
    {"ChapterCfg", "cfg.*.list.*.randlist.*.*.1", kWaves},
    {"ChapterCfg", "cfg.*.list.*.pick.*", kPickUp},
    {"ChapterCfg", "cfg.*.list.*.refm.1", kMonster},
    {"ChapterCfg", "cfg.*.list.*.parap.*.talk", kTalk},
    {"ChapterCfg", "cfg.*.list.*.camera", kCloseUp},
    {"ChapterCfg", "cfg.*.list.*.talent", kTalentHand},
    {"ChapterCfg", "cfg.*.list.*.talent2", kTalentHand},
    {"ChapterCfg", "cfg.*.list.*.tool_lib", kTools},
    {"ChapterCfg", "cfg.*.list.*.path_idx", kStandPoints},
    {"ChapterCfg", "cfg.*.list.*.equip_drop_lib", kEquipmentDrops},
    {"ChapterCfg", "cfg.*.list.*.spelv", kSpecialStage},
    {"ChapterCfg", "cfg.*.lockTal.*", kFightTalent},
    {"ChapterCfg", "cfg.*.list.*.bmic", kSound},
    {"ChapterCfg", "cfg.*.list.*.boxTxt", kText},
    {"ChapterCfg", "cfg.*.list.*.boxHeadId", picture(Head)},
    {"ChapterCfg", "cfg.*.list.*.chappic", picture(Chapter)},
    {"ChapterCfg", "cawd.*.*.awd.*.1", kItem},
    {"ChapterCfg", "task.types.*.des", kText},
    {"ChapterCfg", "dropaudio.*", kSound},
    {"ChapterCfg", "load.*.*", kText},
    {"ChapterCfg", "uiaud.*", kSound},
    {"ChapterCfg", "deploy_effect.*", kEffect},
    {"ChapterCfg", "pshow.*.mode.res", kMonsterModel},
    {"ChapterCfg", "pshow.*.desc", kText},
    {"ChapterCfg", "pshow.*.tip", kText},
    {"ChapterCfg", "pshow.*.drop.*.1", kItem},
    {"ChapterCfg", "spelvcfg.*.awd.*.1", kItem},
    {"ChapterCfg", "spelvcfg.*.des", kText},
    {"ChapterCfg", "spelvcfg.*.icon", picture(Chapter)},
    {"ChapterCfg", "boxawd.open", kStage},
    {"ChapterCfg", "boxawd.lib.*.*.awds.*.awd.*.1", kItem},
    {"ChapterCfg", "Roll.chapterReward.*.*.awds.*.awd.1", kItem},
    {"ChapterCfg", "Roll.chapterReward.*.*.awds.*.reward.*.1", kItem},
    {"ChapterCfg", "equip_drop.libs.*.equip.*.1", kItem},
    {"ChapterCfg", "kill.drop.*.num.*.3", picture(KillStreak)},
    {"ChapterCfg", "kill.drop.*.num.*.4", kEffectModel},
    {"ChapterCfg", "kill.drop.*.num.*.6", kEffectModel},

    {"ChapterLibCfg", "cfg.*.list.*.talk_s", kTalk},
    {"ChapterLibCfg", "cfg.*.bossidx", kMonster},
    {"ChapterLibCfg", "cfg.*.list.*.talk_e", kTalk},
    {"ChapterLibCfg", "cfg.*.list.*.tipitem", kItem},
    {"ChapterLibCfg", "cfg.*.list.*.toptip_1.*", kText},
    {"ChapterLibCfg", "droplib.*.items.*.id", kDroppedItem},
    {"ChapterLibCfg", "tactlib.*.items.*.id", kDroppedItem},

    {"FightCfg", "talent.*.n", kText},
    {"FightCfg", "talent.*.des", kText},
    {"FightCfg", "talent.*.des2", kText},
    {"FightCfg", "talent.*.tip", kText},
    {"FightCfg", "talent.*.icon", picture(Fight)},
    {"FightCfg", "talent.*.buff", kBuff},
    {"FightCfg", "talent.*.effect", kEffect},
    {"FightCfg", "tool2.*.n", kText},
    {"FightCfg", "tool2.*.des", kText},
    {"FightCfg", "tool2.*.icon", picture(Fight)},
    {"FightCfg", "shopTalk.*", kText},
    {"FightCfg", "talent_lib.*.list.*", kTalentPool},
    {"FightCfg", "talent_lib2.*.*.2", kFightTalent},
    {"FightCfg", "talent_mutex.@", kFightTalent},
    {"FightCfg", "talent_skill_res.res.*", kSkillModel},
    {"FightCfg", "relation.*.n", kText},
    {"FightCfg", "relation.*.des", kText},
    {"FightCfg", "relation.*.tal.@", kFightTalent},
    {"FightCfg", "item_cfg.qua.*", picture(ShopEquip)},
    {"FightCfg", "ChapterAwdCfg.*.list.*.0", kItem},
    {"FightCfg", "chapter_coll.*.1", kStage},
    {"FightCfg", "chapter_coll.*.2", kItem},
    {"FightCfg", "guideChapterLevel.*", kStage},
    {"FightCfg", "openShop.1", kStage},
    {"FightCfg", "chapter_coll.*.3", kItem},
    {"FightCfg", "chapter_coll1.*.1", kStage},
    {"FightCfg", "chapter_coll1.*.2", kItem},
    {"FightCfg", "chapter_coll1.*.3", kItem},

    {"EquipCfg", "attName2.*", kText},
    {"EquipCfg", "combie_equip.*.1", kItem},
    {"EquipCfg", "lv_att.@", kItem},
    {"EquipCfg", "skill.@", kItem},
    {"EquipCfg", "skill.*.*.1", kFightTalent},
    {"EquipCfg", "lv.*.*.*.1", kItem},
    {"EquipCfg", "recoverItem.*.*.*.1", kItem},

    {"ExchangeCfg", "list.*.id", kItem},
    {"ExchangeCfg", "list.*.list.*.1", kItem},
    {"ItemAttrCfg", "cfg.*.list.*.1", kItem},
    {"ItemComCfg", "cfg.*.list.*.1", kItem},
    {"SigninCfg", "day.*.*.1", kItem},
    {"MailCfg", "cfg.*.award.*.1", kItem},
    {"MailCfg", "cfg.*.title", kText},
    {"MailCfg", "cfg.*.cont", kText},

    {"TacticalCfg", "cfg.*.id", kItem},
    {"TacticalCfg", "cfg.*.buf", kBuff},
    {"TacticalCfg", "cfg.*.des", kText},
    {"TacticalCfg", "cfg.*.fly.btn", kPanel},
    {"TacticalCfg", "cfg.*.fly.ico", picture(Fly)},
    {"TacticalCfg", "cfg.*.level.*.cost.*.1", kItem},

    {"TalentCfg", "list.*.n", kText},
    {"TalentCfg", "list.*.ico", picture(Talent)},
    {"TalentCfg", "list.*.q", picture(TalentLevel)},
    {"TalentCfg", "list.*.level.*.des", kText},
    {"TalentCfg", "list.*.level.*.des2", kText},
    {"TalentCfg", "list.*.level.*.des3", kText},
    {"TalentCfg", "list.*.level.*.cbuf.1", kBuff},

    {"PlaceCfg", "fruits.*.n", kText},
    {"PlaceCfg", "fruits.*.chapter", kStage},
    {"PlaceCfg", "fruits.*.icon", picture(Zombie)},
    {"PlaceCfg", "fruits.*.res.1", kPlotModel},
    {"PlaceCfg", "fruits.*.lv_attarr.*.n", kText},
    {"PlaceCfg", "fruits.*.star_attarr.*.monster.*", kMonster},
    {"PlaceCfg", "milkShop.*.n", kText},
    {"PlaceCfg", "milkShop.*.text", kText},
    {"PlaceCfg", "milkShop.*.icon", picture(Milk)},
    {"PlaceCfg", "milkShop.*.pi", picture(Pipe)},
    {"PlaceCfg", "milkShop.*.bg.1", picture(ShopBack)},
    {"PlaceCfg", "milkShop.*.open.2", kItem},
    {"PlaceCfg", "gift.lib.*.list.*.1", kItem},
    {"PlaceCfg", "privateAdv.*.test", kText},
    {"PlaceCfg", "privateAdv.*.test1", kText},

    {"ShopCfg", "box.list.*.id", kItem},
    {"ShopCfg", "box.lib.*.*.list.*.item1.*.2", kItem},
    {"ShopCfg", "box.lib.*.*.list.*.item2.*.2", kItem},
    {"ShopCfg", "box.lib.*.*.list.*.item3.*.2", kItem},
    {"ShopCfg", "buy1.*.n", kText},
    {"ShopCfg", "buy1.*.i", picture(Goods)},
    {"ShopCfg", "buy1.*.effect", kAddress},
    {"ShopCfg", "buy2.*.n", kText},
    {"ShopCfg", "buy2.*.i", picture(Goods)},
    {"ShopCfg", "buy2.*.effect", kAddress},
    {"ShopCfg", "immbuy.title", kText},
    {"ShopCfg", "immbuy.gift.*.*.n", kText},
    {"ShopCfg", "immbuy.gift.*.*.award.*.1", kItem},
    {"ShopCfg", "immbuy2.*.level.*.*.title", kText},
    {"ShopCfg", "immbuy2.*.level.*.*.award.*.1", kItem},
    {"ShopCfg", "immbuy2.*.level.*.*.jump", kPanelsOnTheWay},
    {"ShopCfg", "first.*.1", kItem},

    {"TaskCfg", "type.*.des", kText},
    {"TaskCfg", "pawd.*.mail", kMail},
    {"TaskCfg", "pawd.*.awd.*.*.1", kItem},
    {"TaskCfg", "day.*.*.awd.*.1", kItem},
    {"TaskCfg", "day.*.*.go", kPanelsOnTheWay},
    {"TaskCfg", "main.*.*.awd.*.1", kItem},
    {"TaskCfg", "main.*.*.go", kPanelsOnTheWay},
    {"TaskCfg", "active.*.awd.*.1", kItem},
    {"TaskCfg", "main.*.*.condition.level.2", kStage},
    {"TaskCfg", "day.*.*.condition.level.2", kStage},

    {"GuideCfg", "cfg.*.*.name", kPanel},
    {"GuideCfg", "cfg.*.*.open", kPanel},
    {"GuideCfg", "cfg.*.*.epanel", kPanel},
    {"GuideCfg", "cfg.*.*.eff", kEffect},
    {"GuideCfg", "cfg.*.*.level", kMapObject},
    {"GuideCfg", "cfg.*.*.cond.panel", kPanel},
    {"GuideCfg", "cfg.*.*.cond.select", kPanel},
    {"GuideCfg", "cfg.*.*.cond.btn", kPanel},
    {"GuideCfg", "cfg.*.*.cond.level", kStage},
    {"GuideCfg", "trigger.*.level", kStage},
    {"GuideCfg", "trigger.*.tarlv", kStage},

    {"TalkCfg", "cfg.*.*.n", kText},
    {"TalkCfg", "cfg.*.*.ct", kText},
    {"TalkCfg", "cfg.*.*.guide", kGuide},
    {"TalkCfg", "cfg.*.*.Img1", picture(Role)},
    {"TalkCfg", "cfg.*.*.Img2", picture(Role)},
    {"TalkCfg", "cfg2.*.*.ct", kText},
    {"TalkCfg", "cfg3.*", kText},
    {"TalkCfg", "cfg.*.*.con.level.1", kStage},

    {"PanelCfg", "cfg.@", kPanel},
    {"PanelCfg", "cfg.*.m_tab.*", kPanel},
    {"PanelCfg", "cfg.*.m_tabString.*", kText},
    {"PanelCfg", "cfg.*.sound", kSound},
    {"PanelCfg", "menu.*.*.panel", kPanelsOnTheWay},
    {"PanelCfg", "menu.*.*.n", kText},
    {"PanelCfg", "menu.*.*.icon", picture(SideMenu)},

    {"Preload", "*.*", kAddress},
    {"NodeCfg", "chapter.@", kStage},
};

/// The item table is tab-separated; this makes it a dictionary like the others.
RawValue itemTable() {
    // The order is that of the columns in the file, because a cell gets its name from its position
    // alone.
    const std::vector<std::string> columns = {"id",   "Icon",       "Res",  "Qua",      "Lv",       "Over",
                                              "Type", "Type_Equip", "Buff", "BuffRate", "SceneRes", "dropEffect"};
    RawDictionary rows;
    for (const std::string& line : split(textOfFile("ItemCfg.txt"), '\n')) {
        const std::vector<std::string> cells = split(line, '\t');
        // Lines with fewer than the twelve named cells, such as an empty one at the end, are no
        // rows. Cells beyond the twelfth are ignored.
        if (cells.size() < columns.size()) continue;
        RawDictionary row;
        // Each cell has to begin with a whole number, or `stoll` throws and the test ends there.
        for (size_t column = 0; column < columns.size(); ++column)
            row.insert_or_assign(columns[column], RawValue(static_cast<std::int64_t>(std::stoll(cells[column]))));
        // Filed under the id as text, like the keys of a JSON dictionary, so `walk` treats this
        // table like the rest. If an id comes twice, the last row stays.
        rows.insert_or_assign(cells[0], RawValue(std::move(row)));
    }
    return RawValue(std::move(rows));
}

// Tells whether a field is left empty, which tables express as null, an empty text, or a number of
// zero or below. Such a field names nothing and is not looked up. Containers and truth values are
// never none.
bool isNone(const RawValue& value) {
    switch (value.kind()) {
        case JsonElementType::Null: return true;
        case JsonElementType::String: return value.asString().empty();
        case JsonElementType::Long:
        case JsonElementType::Double: return value.asNumber() <= 0;
        default: return false;
    }
}

/// Calls `visit` with each value at `steps` under `value`, and where it lies.
void walk(const RawValue& value, std::span<const std::string> steps, const std::string& where,
          const std::function<void(const RawValue&, const std::string&)>& visit) {
    // No steps left means that the path has reached its goal. If it meets a plain value earlier,
    // none of the branches below fits and nothing is visited.
    if (steps.empty()) return visit(value, where);
    const std::string& step = steps.front();
    const auto rest = steps.subspan(1);
    // Hands over the keys in place of the members and goes no deeper, which is why `@` has to be
    // the last step. JSON keys are always texts, so one made up of digits is turned into a number
    // for the targets that read numbers: "3012" becomes 3012, while a panel's name stays a text.
    if (step == "@" && value.kind() == JsonElementType::Dictionary) {
        for (const auto& [key, member] : *value.asDictionary())
            visit(std::ranges::all_of(key, ::isdigit) ? RawValue(static_cast<std::int64_t>(std::stoll(key)))
                                                      : RawValue(key),
                  where + "." + key);
    } else if (value.kind() == JsonElementType::Dictionary) {
        for (const auto& [key, member] : *value.asDictionary()) {
            // A named step goes into one member and `*` into all of them. The key is added to the
            // place either way, so a failure shows the actual row and not the star.
            if (step == "*" || step == key) walk(member, rest, where + "." + key, visit);
        }
    } else if (value.kind() == JsonElementType::List) {
        const RawList& list = *value.asList();
        for (size_t index = 0; index < list.size(); ++index) {
            // `*` leaves out element 0, but a number names its element outright, even 0: the path
            // "ChapterAwdCfg.*.list.*.0" reads the first element of each row.
            if (step == "*" ? index > 0 : step == std::to_string(index))
                walk(list[index], rest, fmt::format("{}.{}", where, index), visit);
        }
    }
}

// Parses the file anew on each call, so a caller that needs a table more than once should keep the
// result.
RawValue tableNamed(const std::string& table) {
    return table == "ItemCfg" ? itemTable() : RawValue::parse(textOfFile(table + ".json"));
}

/// The short names of the clips in the controllers under a folder.
std::set<std::string> clipsIn(const std::string& folder) {
    // A set, because several controllers of one model may share a clip.
    std::set<std::string> names;
    for (const std::string& address : assets().addresses(folder)) {
        if (!address.ends_with(".controller")) continue;
        for (const AnimationClip& clip : assets().get<AnimatorController>(address)->clips()) {
            // Clip names are read as an owner, an "@" and the short name: "x@idle" gives "idle". A
            // clip without "@" has no short name and cannot be meant by the table.
            const size_t at = clip.name().find('@');
            if (at == std::string::npos) continue;
            names.insert(clip.name().substr(at + 1));
        }
    }
    return names;
}

/// The kind of clip event that plays a sound.
constexpr int kSoundEvent = 103;

/// The gift boxes of a chapter map are the nodes "lihe_zu" followed by their stage's number.
void forEachGiftBox(const Element& element, const std::function<void(int stage)>& found) {
    const std::string name = element.text("name", "");
    // The prefix has seven characters, so "lihe_zu12" gives stage 12. The test for a longer name
    // keeps a bare "lihe_zu" from reaching `stoi` as an empty text, which would throw.
    if (element.tag == "node" && name.starts_with("lihe_zu") && name.size() > 7) found(std::stoi(name.substr(7)));
    // Goes on below a gift box and below other elements alike, so a box is found at any depth of
    // the map.
    for (const Element& child : element.children) forEachGiftBox(child, found);
}

// Follows every path in `kReferences` and those of the wave entries, then tests what one path
// cannot express: addresses made from two fields, clips and their sounds, and the maps with their
// gift boxes. Failures are added and never end the test, so one run lists all broken names.
TEST(ContentReferences, EveryNameInATableLeadsToWhatItNames) {
    support::Driver driver({.scene = support::kEmptyScene});
    std::map<std::string, RawValue> tables;
    // A copy, because the shared list is constant and the paths of the wave entries are added to
    // it.
    std::vector<Reference> references = kReferences;
    for (const auto& [table, entry] :
         std::vector<std::pair<std::string, std::string>>{{"ChapterLibCfg", "cfg.*.list.*.monsters.*"},
                                                          {"ChapterLibCfg", "cfg.*.grass.monsters.*"},
                                                          {"ChapterCfg", "cfg.*.list.*.dairys.*"},
                                                          {"ChapterCfg", "cfg.*.list.*.deploy.*.*.*"},
                                                          {"ChapterCfg", "cfg.*.list.*.parap.*.airc"},
                                                          {"ChapterCfg", "deploy_select.*"},
                                                          {"ChapterCfg", "boxawd.monsters.*"},
                                                          {"MonsterCfg", "cfg.*.spwm.*"},
                                                          {"SkillCfg", "cfg.*.sum.list.*"},
                                                          {"SkillCfg", "cfg.*.mid"}}) {
        std::ranges::copy(entryReferences(table, entry), std::back_inserter(references));
    }
    for (const Reference& reference : references) {
        // One lookup tells whether the table has been read already, so each file is parsed once
        // however many paths lead into it. The later parts of this test fetch tables with `at` and
        // therefore rely on some reference having named them.
        auto [slot, isNew] = tables.try_emplace(reference.table);
        if (isNew) slot->second = tableNamed(reference.table);
        // The place starts empty because the message puts the table's name before it, which gives
        // "MonsterCfg.cfg.12.r". The walks further down begin with the name instead and print the
        // place alone.
        walk(slot->second, split(reference.path, '.'), "", [&](const RawValue& value, const std::string& where) {
            // A path can end at a list or a dictionary in some rows. Only a single value can be a
            // name, so containers are passed over here; their contents need a path of their own.
            if (isNone(value) || value.kind() == JsonElementType::Dictionary || value.kind() == JsonElementType::List)
                return;
            if (const std::string problem = reference.target.problem(value); !problem.empty())
                ADD_FAILURE() << reference.table << where << " names " << reference.target.noun << " " << idOf(value)
                              << ": " << problem;
        });
    }
    // A monster's controller and its opening timeline lie beside its model, in the folder of its `r`.
    walk(tables.at("MonsterCfg"), split("cfg.*", '.'), "MonsterCfg",
         [&](const RawValue& row, const std::string& where) {
             const RawDictionary& fields = *row.asDictionary();
             // The folder comes from `r`, so without it there is no address to test.
             if (!fields.contains("r")) return;
             // Ends in "A_", which both file names begin with. A row with `r` 12, `ctr` 3 and
             // `plb` 2 has to have "A_C_Monster_3.controller" and
             // "A_P_Monster_12_Root_Timeline_2.playable" in the folder 12.
             const std::string folder = fmt::format("Actor/Prefabs/Monster/{0}/A_", idOf(fields.at("r")));
             for (const auto& [field, address] :
                  {std::pair{"ctr", "C_Monster_{1}.controller"}, {"plb", "P_Monster_{0}_Root_Timeline_{1}.playable"}}) {
                 // Both fields are optional, but one that is present must name an asset.
                 if (!fields.contains(field)) continue;
                 // Both patterns get the same two arguments. The controller's uses only the
                 // second, which `fmt` permits.
                 const std::string named =
                     folder + fmt::format(fmt::runtime(address), idOf(fields.at("r")), idOf(fields.at(field)));
                 if (!assets().contains(named))
                     ADD_FAILURE() << where << "." << field << " names " << named << ", which is not in the catalog";
             }
         });

    // A clip's events belong to a clip of the model's controllers.
    for (const auto& [owner, folder] :
         {std::pair{"monster", "Actor/Prefabs/Monster/{}/"}, {"player", "Actor/Prefabs/Weapon/{}/"}}) {
        walk(tables.at("AnimationCfg"), split(std::string(owner) + ".*", '.'), "AnimationCfg",
             [&](const RawValue& clips, const std::string& where) {
                 // The owner's id is the last step of the place: "AnimationCfg.monster.12" gives
                 // "12", which then fills in the folder.
                 const std::string id = where.substr(where.rfind('.') + 1);
                 // Collected once for each owner and compared with all its clips, since it means
                 // opening every controller in the folder.
                 const std::set<std::string> names = clipsIn(fmt::format(fmt::runtime(folder), id));
                 for (const auto& [name, events] : *clips.asDictionary()) {
                     if (!names.contains(name))
                         ADD_FAILURE() << where << "." << name << " names a clip that no controller of " << id
                                       << " has";
                 }
             });
    }

    // A clip's sound event names its sound by its place in the list of sounds.
    const RawValue clips = tables.at("AnimationCfg");
    // Refers into `clips`, which therefore has to outlive the loop below.
    const RawList& sounds = *clips.asDictionary()->at("auds").asList();
    for (const std::string owner : {"monster", "player", "npc"}) {
        // The steps after the owner's kind are its id, the clip, the event and the event's numbers
        // `d`.
        walk(clips, split(owner + ".*.*.*.d", '.'), "AnimationCfg",
             [&](const RawValue& event, const std::string& where) {
                 const RawList& numbers = *event.asList();
                 // Place 1 holds the kind of event and place 2 the sound's index. The size is
                 // tested first because other events may carry fewer numbers.
                 if (numbers.size() < 3 || numbers[1].asNumber() != kSoundEvent) return;
                 const auto index = static_cast<size_t>(numbers[2].asNumber());
                 // Index 0 is the placeholder of the list and no sound, so the valid ones run from
                 // 1 to the size less one. An empty entry counts as missing as well.
                 if (index < 1 || index >= sounds.size() || isNone(sounds[index]))
                     ADD_FAILURE() << where << " names sound " << index << ", which auds lacks";
             });
    }

    // Each chapter's map is a scene of its own, counted from 101, and a gift box on it names its stage.
    for (int chapter = 1; chapter < Config::ChapterCfg2()->cfg.size(); ++chapter) {
        // Chapter 1 has the map "Levels_101" and chapter 12 "Levels_112". The loop starts at 1
        // because row 0 is a placeholder.
        const std::string map = fmt::format("Levels_{}", 100 + chapter);
        if (!assets().contains(map)) {
            ADD_FAILURE() << "chapter " << chapter << " has no map " << map;
            // Without the map there is no tree to search, but the following chapters are still
            // tested.
            continue;
        }
        forEachGiftBox(assets().get<Document>(map)->tree(), [&](int stage) {
            const auto* row = Config::ChapterCfg2()->cfg[chapter].list.find(stage);
            if (!row) {
                ADD_FAILURE() << map << " has a gift box on stage " << stage << ", which has no row";
            } else if (!row->boxTxt || row->boxHeadId <= 0) {
                ADD_FAILURE() << map << "'s gift box on stage " << stage << " needs the stage's boxTxt and boxHeadId";
            }
        });
    }
}

/// Ids that the code itself counts on, where the content can reach them.
const std::vector<std::pair<Target, std::vector<int>>>& idsOfTheCode() {
    // Written by hand and not gathered from the sources: when the code comes to rely on another
    // id, it has to be added here. Each list is tested against the target it is paired with, so
    // the same number may stand in several.
    static const std::vector<std::pair<Target, std::vector<int>>> all = {
        {kItem, {1, 2, 3, 4, 7, 101, 5001, 5006, 8001, 9001}},
        {kBuff, {9, 17, 20, 22}},
        {kEffect, {6, 10, 12, 22, 23, 51, 64, 67, 77, 87, 89, 91, 96}},
        {kCloseUp, {4, 8, 11, 13, 18}},
        {kSkill, {2, 126, 129}},
        {kFightTalent, {5, 6, 7, 8, 11, 21, 24, 26, 27, 28, 30, 31}},
        {kTalk, {3, 5, 7, 12}},
        {kMonster, {12, 25, 61, 128, 310}},
    };
    return all;
}

// Uses the same targets as the tables do, so an id that the code names has to meet the same
// demands, for example a dropped model where the target asks for one.
TEST(ContentReferences, EveryIdThatTheCodeCountsOnHasItsRow) {
    support::Driver driver({.scene = support::kEmptyScene});
    for (const auto& [target, ids] : idsOfTheCode()) {
        for (const int id : ids) {
            // Wrapped as the whole number that a table would hold, since the targets take raw
            // values. `isNone` is not asked here, so an id of 0 would be looked up like the
            // others.
            const std::string problem = target.problem(RawValue(static_cast<std::int64_t>(id)));
            EXPECT_EQ(problem, "") << target.noun << " " << id;
        }
    }
}

// The tombstone's damage and fall are the numbers that the fight writes into its animator.
TEST(ContentReferences, TheTombstonesAnimatorHoldsTheValuesThatTheFightSets) {
    support::Driver driver({.scene = support::kEmptyScene});
    constexpr int kTombstone = 310;
    const auto* row = Config::MonsterCfg2()->cfg.find(kTombstone);
    // Ends the test at once, because the row is read through this pointer further down.
    ASSERT_TRUE(row);
    // Folder and file both take `ctr`, whereas the first test takes the folder from `r`. This
    // address therefore holds as long as the two are the same number in the tombstone's row.
    const std::string address = fmt::format("Actor/Prefabs/Monster/{0}/A_C_Monster_{0}.controller", row->ctr);
    // Keeps the kind of each declared parameter by its name, as the order of declaration does not
    // matter.
    std::map<std::string, AnimatorParameter::Kind> declared;
    for (const AnimatorParameter& parameter : assets().get<AnimatorController>(address)->parameters()) {
        declared[parameter.name] = parameter.kind;
    }
    // A parameter that is not declared counts as a trigger, a kind that neither line expects. So a
    // missing one fails just like one of the wrong kind.
    EXPECT_EQ(valueOr(declared, "State", AnimatorParameter::Kind::Trigger), AnimatorParameter::Kind::Int);
    EXPECT_EQ(valueOr(declared, "Blend", AnimatorParameter::Kind::Trigger), AnimatorParameter::Kind::Float);
}

// Items of this type name a gun in `SceneRes`, so their tips need a text for its speed.
constexpr int kGunItemType = 101;
// Objectives of this kind carry a skill's id at place 3 of their row.
constexpr int kShootDownObjective = 17;

/// The texts whose keys the code builds from a number that a table gives, or from a fixed range.
std::vector<std::pair<std::string, std::string>> textsThatTheCodeBuilds() {
    std::vector<std::pair<std::string, std::string>> keys;  // where the number comes from, and the key
    // Pairs a key with its origin, so the failure can say which number of which table asks for it.
    // Keys may come up many times; each origin is then reported by itself.
    const auto add = [&](const std::string& where, const std::string& key) { keys.emplace_back(where, key); };
    // Kept in a variable because both loops over the rows read from it.
    const RawValue items = itemTable();
    for (const auto& [id, row] : *items.asDictionary())
        add("ItemCfg." + id + ".Qua", fmt::format("qua_{}", row.asDictionary()->at("Qua").asLong()));
    // A gun's tip tells its fire speed.
    for (const auto& [id, row] : *items.asDictionary()) {
        const RawDictionary& cells = *row.asDictionary();
        if (cells.at("Type").asLong() != kGunItemType) continue;
        // Split like the id of `kWeapon`: 302 is variant 2 of row 3.
        const int weapon = static_cast<int>(cells.at("SceneRes").asLong());
        const auto* variants = Config::GunCfg2()->cfg.find(weapon / 100);
        // A missing row becomes speed 0 below instead of a null access. The missing row itself is
        // reported by the test of the tables.
        const auto* gun = variants ? variants->find(weapon % 100) : nullptr;
        add(fmt::format("GunCfg.cfg.{}.{}.speed, of item {}", weapon / 100, weapon % 100, id),
            fmt::format("gun_speed_{}", gun ? gun->speed : 0));
    }
    // A fight talent's level, from the first to its highest.
    const auto& talents = Config::FightCfg2()->talent;
    for (int index = 1; index < talents.size(); ++index) {
        // `find` may give null for a number without a row. The inner loop tests for that in its
        // condition and then adds nothing.
        const auto* talent = talents.find(index);
        // At least one level is assumed: a talent with `c` at 0 or 1 needs "gift_color_1", one
        // with 3 needs "gift_color_1" to "gift_color_3".
        for (int level = 1; talent && level <= std::max(talent->c, 1); ++level)
            add(fmt::format("FightCfg.talent.{}.c", index), fmt::format("gift_color_{}", level));
    }
    // An objective of shooting down a skill names that skill in its text.
    walk(RawValue::parse(textOfFile("ChapterCfg.json")), split("cfg.*.list.*.cond.*.*", '.'), "ChapterCfg",
         [&](const RawValue& objective, const std::string& where) {
             // A row has its kind at place 1 and the skill at place 3, so the size has to be above
             // 3 before the skill is read. A skill 12 asks for the text "skill_12".
             const RawList& row = *objective.asList();
             if (row.size() > 3 && row[1].asNumber() == kShootDownObjective)
                 add(where, fmt::format("skill_{}", row[3].asLong()));
         });
    // An objective with `form` shows its progress through the texts of its key ending in _1 (met) and _2 (not yet).
    walk(RawValue::parse(textOfFile("ChapterCfg.json")), split("task.types.*", '.'), "ChapterCfg",
         [&](const RawValue& kind, const std::string& where) {
             const RawDictionary& fields = *kind.asDictionary();
             // An absent field counts as false, and then only the plain key is needed, which
             // `kReferences` tests.
             if (!fields.contains("form") || !fields.at("form").asBool()) return;
             // With `des` as "x" the texts "x_1" and "x_2" are needed.
             for (const char* end : {"_1", "_2"}) add(where + ".form", fields.at("des").asString() + end);
         });
    // A talent's level tells its effect now and next through its `des2` and `des3` with _1 and _2.
    for (const auto& [field, ends] : {std::pair{"des2", std::vector{"_1"}}, {"des3", std::vector{"_1", "_2"}}}) {
        // Walks the table once for each of the two fields, since each has its own endings: `des2`
        // needs only "_1", `des3` needs both.
        walk(RawValue::parse(textOfFile("TalentCfg.json")), split(std::string("list.*.level.*.") + field, '.'),
             "TalentCfg", [&](const RawValue& key, const std::string& where) {
                 // A level may leave the field empty, and then no text is built from it.
                 if (isNone(key)) return;
                 for (const char* end : ends) add(where, key.asString() + end);
             });
    }
    for (const char* need : {"FruitLevel", "FruitStar"}) {
        // Makes four keys, from "FruitLevel_1" to "FruitStar_2". They come from no table, so the
        // origin is given in words.
        for (const char* end : {"_1", "_2"}) add("the zombie's level-up costs", std::string(need) + end);
    }
    // Each of the four units needs three texts: for unit 2 they are "time_2", "time_2_1" and
    // "ExtraTime_2".
    for (int unit = 1; unit <= 4; ++unit) {
        for (const char* key : {"time_{}", "time_{}_1", "ExtraTime_{}"})
            add("the units of time", fmt::format(fmt::runtime(key), unit));
    }
    for (const int type : {1, 2}) add("the kinds of money", fmt::format("noMoney_{}", type));
    // The page becomes the last digit, which gives "equip_100" and "equip_101".
    for (const int page : {0, 1}) add("the exchange's tabs", fmt::format("equip_10{}", page));
    return keys;
}

// Covers the keys that a search through the sources cannot see whole, because the code puts them
// together as it runs. When the code builds texts in a new way, `textsThatTheCodeBuilds` has to
// learn it.
TEST(ContentReferences, EveryTextThatTheCodeBuildsIsThere) {
    support::Driver driver({.scene = support::kEmptyScene});
    for (const auto& [where, key] : textsThatTheCodeBuilds()) {
        if (const std::string problem = textProblem(key); !problem.empty())
            ADD_FAILURE() << where << " makes the text " << key << ": " << problem;
    }
}

/// Reads the sources for the matches of a pattern's first group, and calls `found` with each and where it stands.
void forEachInTheCode(const std::regex& pattern,
                      const std::function<void(const std::string&, const std::string& where)>& found) {
    // The macro is expected from the build and has to be the root of the sources, since the places
    // in the failures are given relative to it.
    const std::filesystem::path sources = OVERRIPE_SOURCE_DIR;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
        // Its first part is the topmost folder: "platform/ui/Text.h" begins with "platform" and is
        // left out.
        const std::filesystem::path relative = entry.path().lexically_relative(sources);
        // The platform knows nothing of the game's content.
        if (!entry.is_regular_file() || *relative.begin() == "platform") continue;
        std::ifstream file(entry.path());
        std::string line;
        // Counted from 1, as editors do, so the place in a failure can be looked up directly.
        for (int number = 1; std::getline(file, line); ++number) {
            // Only lines that are wholly a comment are skipped. The search goes line by line, so a
            // call and the name inside it have to stand on one line to be found.
            if (trimmed(line).starts_with("//")) continue;
            // The iterators point into `line`, which stays unchanged until all its matches are
            // done. One line may hold several names, and a default-made iterator marks the end.
            for (std::sregex_iterator match(line.begin(), line.end(), pattern), end; match != end; ++match)
                found((*match)[1], fmt::format("{}:{}", relative.string(), number));
        }
    }
}

/// Names that the code gives to parts of a panel as it runs.
const std::set<std::string>& namesGivenByTheCode() {
    // Gathered once, because it reads all the sources. The set is asked again for each step of
    // each path.
    static const std::set<std::string> names = [] {
        std::set<std::string> found;
        forEachInTheCode(std::regex(R"x(setName\("(\w+)"\))x"),
                         [&](const std::string& name, const std::string&) { found.insert(name); });
        return found;
    }();
    return names;
}

/// Where a guide or a panel's rule points inside a panel: every name must be a child of the one before, up to a list
/// or a name that the code gives, whose children come only at run time.
std::string childProblem(const std::string& panel, const std::string& path) {
    // Has to come first: it proves that the row exists, which the next line reads without a test,
    // and that the package is loaded and holds the panel's item.
    if (const std::string problem = panelProblem(panel); !problem.empty()) return panel + ": " + problem;
    const PanelCfg::C_p_cfg& row = *Config::PanelCfg2()->cfg.find(panel);
    // Builds the panel's content without opening the panel, so the test sees the children that the
    // layout gives and none that the code adds.
    ui::Component& content = ui::create(row.u.empty() ? panel : std::string(row.u), panel);
    Handle<ui::Object> current = content;
    std::string problem;
    for (const std::string& name : split(path, '/')) {
        // Null if the step before led to something that is no component, such as a plain text. It
        // then has no children, and the lookup below fails with the usual complaint.
        const Handle<ui::Component> holder = current.as<ui::Component>();
        if (holder.as<ui::List>() || namesGivenByTheCode().contains(name)) break;
        // Each name is sought only among the children of the one before: for "a/b", "a" must be in
        // the panel and "b" in "a".
        current = holder ? holder->findChild(name) : nullptr;
        if (!current) {
            problem = fmt::format("{} has no {} on the way to {}", panel, name, path);
            // Leaves the loop instead of returning, so that the content is disposed of in this
            // case too.
            break;
        }
    }
    // The component was created for this check alone and belongs to no panel that would dispose of
    // it.
    content.dispose();
    return problem;
}

/// "Panel.path".
std::string childProblem(const std::string& panelAndPath) {
    const size_t dot = panelAndPath.find('.');
    // The path is required here, unlike for `kPanel`, which is content with the panel alone.
    if (dot == std::string::npos) return panelAndPath + " names no child";
    // Cut at the first dot: "DPlaceMainPanel.a/b" gives the panel "DPlaceMainPanel" and the path
    // "a/b".
    return childProblem(panelAndPath.substr(0, dot), panelAndPath.substr(dot + 1));
}

// Tests the three places where tables point inside a panel: the steps of the guides, the `show`
// rules of the panels and the buttons of the tacticals. Each is given in its own form, so each is
// brought to a panel and a path before `childProblem` sees it.
TEST(ContentReferences, EveryPathIntoAPanelLeadsToAChild) {
    support::Driver driver({.scene = support::kEmptyScene});
    const auto expectChild = [](const std::string& where, const std::string& problem) {
        if (!problem.empty()) ADD_FAILURE() << where << ": " << problem;
    };
    const RawValue guides = RawValue::parse(textOfFile("GuideCfg.json"));
    walk(guides, split("cfg.*.*", '.'), "GuideCfg", [&](const RawValue& step, const std::string& where) {
        // Not every value at this depth is a step; plain ones are passed over.
        if (step.kind() != JsonElementType::Dictionary) return;
        const RawDictionary& fields = *step.asDictionary();
        const auto text = [&](const std::string& key) {
            // A missing field reads as an empty text, so the callers need just one test for both.
            return fields.contains(key) ? fields.at(key).asString() : std::string();
        };
        // These two hold the path alone, while the panel stands in the step's `name`.
        for (const std::string key : {"btn", "rc"}) {
            if (!text(key).empty()) expectChild(where + "." + key, childProblem(text("name"), text(key)));
        }
        if (!fields.contains("cond")) return;
        for (const auto& [key, value] : *fields.at("cond").asDictionary()) {
            // Here the panel is part of the text, before the dot. The other conditions do not
            // point to a child.
            if (key == "select" || key == "btn") expectChild(where + ".cond." + key, childProblem(value.asString()));
        }
    });
    for (const auto& [panel, row] : Config::PanelCfg2()->cfg) {
        // The keys of `show` are the paths, and the panel is the one that the row belongs to.
        for (const auto& [path, rule] : row.show)
            expectChild("PanelCfg.cfg." + panel + ".show", childProblem(panel, path));
    }
    const RawValue tacticals = RawValue::parse(textOfFile("TacticalCfg.json"));
    walk(tacticals, split("cfg.*.fly.btn", '.'), "TacticalCfg",
         [&](const RawValue& value, const std::string& where) { expectChild(where, childProblem(value.asString())); });
}

/// Calls `found` with each "@key" that a layout gives as a text, or as the text of one of a controller's pages. In a
/// picture's drawing, "@name" is one of the picture's own parameters.
void forEachTextKey(const Element& element, const std::function<void(const std::string&, const Element&)>& found) {
    // Leaves out the whole subtree, since the elements of a drawing are its children.
    if (element.tag == "picture") return;
    for (const auto& [name, value] : element.attributes) {
        if (!ui::isTextAttribute(name)) continue;
        // An attribute with a dot in its name has one text for each page, parted by "|": "@a|@b"
        // gives the keys "a" and "b". Without a dot the value is one single text, even if it
        // contains a "|".
        const bool paged = name.find('.') != std::string::npos;
        for (const std::string& text : paged ? split(value, '|') : std::vector{value}) {
            // One "@" marks a key and is cut off, so "@shop" asks for "shop". A text that begins
            // with "@@" is not taken as a key.
            if (text.starts_with('@') && !text.starts_with("@@")) found(text.substr(1), element);
        }
    }
    for (const Element& child : element.children) forEachTextKey(child, found);
}

// Finds the keys that stand only in the layouts and that neither a table nor the code mentions.
// The failure gives the layout's file and line, which the elements carry with them.
TEST(ContentReferences, EveryTextOfALayoutIsInEveryLanguage) {
    support::Driver driver({.scene = support::kEmptyScene});
    int found = 0;
    for (const std::string& address : assets().addresses("UI/")) {
        // The folder also holds other assets; the layouts are known by this ending.
        if (!address.ends_with("_fui.bytes")) continue;
        forEachTextKey(assets().get<Document>(address)->tree(), [&](const std::string& key, const Element& user) {
            ++found;
            if (const std::string problem = textProblem(key); !problem.empty())
                ADD_FAILURE() << user.file << ":" << user.line << " names the text " << key << ": " << problem;
        });
    }
    // Keeps the test from passing for want of anything to test, for instance after the ending of
    // the layouts or the mark of a key has changed.
    EXPECT_GT(found, 100);
}

/// How the code names content. The first group of each pattern is the name.
struct CodeReference {
    // Needs a first group, since `forEachInTheCode` hands over that and not the whole match.
    std::regex pattern;
    // Takes a plain text and follows the same rule as a target: an empty answer means that the
    // name leads somewhere.
    std::function<std::string(const std::string&)> problem;
};

// Like `pictureProblem`, but content with any kind of item, because the code also creates
// components by such addresses.
std::string uiItemProblem(const std::string& url) {
    const std::string package(ui::packageNameIn(url));
    if (!assets().contains(ui::packageAddress(package))) return "there is no package " + package;
    ui::loadPackage(package);
    return ui::findItem(url) ? "" : url + " is not in its package";
}

const std::vector<CodeReference>& codeReferences() {
    // The patterns end in a comma or a bracket so that the literal is the whole argument:
    // `getContent("fight_8", level)` is tested, `getContent("skill_" + id)` is not. An address of
    // an item must not end in "_" for the same reason. The delimiter `x` of the raw strings lets a
    // pattern contain a quote after a bracket without ending there.
    static const std::vector<CodeReference> all = {
        // A whole name: one that the code completes is checked through the table that gives the rest, if any.
        {std::regex(R"x(getContent\("([^"]+)"\s*[,)])x"), textProblem},
        {std::regex(R"x(lookUpText\("([^"]+)"\s*[,)])x"), textProblem},
        // Text keys that a fight's event carries to the screen that shows them.
        {std::regex(R"x(NotificationIDs::ID_Show\w+, (?:std::string\()?"(\w+)")x"), textProblem},
        {std::regex(R"x((?:ShowPanel|PanelMgr::(?:show|hide|IsShow|GetPanel|Dispose))\("(\w+)"\s*[,)])x"),
         panelProblem},
        // A panel's own name, and the names that the code keeps for the panels that it opens.
        {std::regex(R"x(\bNAME = "(\w+)")x"), panelProblem},
        {std::regex(R"x(\bk\w+ = "(D[A-Z]\w*Panel\d*)")x"), panelProblem},
        {std::regex(R"x((?:SoundManager::play|playSound)\("(\w+)"\s*[,)])x"), soundProblem},
        {std::regex(R"x(\bk\w*(?:Sound|Music)\w* = "([A-Z]\w+)")x"), soundProblem},
        {std::regex(R"x("((?:Actor|Effect|Levels|Audio|UI)/[^"{}]+\.(?:prefab|controller|mat|playable|wav|bytes))")x"),
         [](const std::string& address) { return assets().contains(address) ? "" : "not in the catalog"; }},
        {std::regex(R"x("(ui://\w+/\w*[^_"{}])")x"), uiItemProblem},
        {std::regex(R"x(ui::create\w*(?:<[\w:]+>)?\("(\w+", "\w+)")x"),
         [](const std::string& packageAndItem) {
             return uiItemProblem("ui://" + replaceAll(packageAndItem, "\", \"", "/"));
         }},
    };
    return all;
}

// Goes through all the sources once for each pattern. A name is tested wherever it stands, so one
// that is used in five places and missing gives five failures.
TEST(ContentReferences, EveryNameInTheCodeLeadsToWhatItNames) {
    support::Driver driver({.scene = support::kEmptyScene});
    int found = 0;
    for (const CodeReference& reference : codeReferences()) {
        forEachInTheCode(reference.pattern, [&](const std::string& name, const std::string& where) {
            ++found;
            if (const std::string problem = reference.problem(name); !problem.empty())
                ADD_FAILURE() << where << " names " << name << ": " << problem;
        });
    }
    // Guards against patterns that no longer fit the way the code is written, which would leave
    // nothing to test. The number is the sum over all patterns.
    EXPECT_GT(found, 100);
}

}  // namespace
}  // namespace GameWorld
