/*
 * Checks the GlobalFunction helpers by their results: calendar sums, texts for times, numbers,
 * items and attributes, award lists, bits, flying icons, button wrappers, pools and time scale.
 * All tests but one share the Utilities fixture, whose driver stands in an empty scene and lets a
 * test set the clock, step time and tap. Icon tests count the children of the UI root before and
 * after a flight, and a small panel counts the notification sent at landing. The currency test
 * boots a full game of its own, because it needs the real top bar.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/GlobalFunction.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/PanelCfg.h"
#include "frame/Pool.h"
#include "frame/effects/ParticleSystemComonent.h"
#include "platform/animation/Animator.h"
#include "platform/render/Particles.h"
#include "platform/ui/Ui.h"
#include "support/game/GameDriver.h"
#include "support/game/Panels.h"
#include "ui/BasePanel.h"
#include "ui/NotificationIDsMgr.h"

namespace GameWorld {
namespace {

struct GoldCounter : BasePanel {
    GoldCounter() : BasePanel("GoldCounter") {}
    void OnInit() override {}
    // The notification id is ignored, so the count means something only because the test registers
    // the panel for a single id.
    void HandleNotification(int, const Value&) override { ++refreshes; }

    int refreshes = 0;
};

class Utilities : public testing::Test {
protected:
    // T is the concrete kind of the child, which lets a test put the wrong kind under a name and
    // see whether a lookup refuses it.
    template <class T>
    static T& addTo(ui::Component& parent, const char* name) {
        T& child = ui::make<T>();
        child.setName(name);
        parent.addChild(child);
        return child;
    }

    // The offset is nine hours, 32400 seconds, so local midnight and UTC midnight differ.
    support::GameDriver game{{.scene = support::kEmptyScene, .utcOffset = 9 * 3600}};
};

TEST_F(Utilities, CountsDaysAndWeeksOnTheLocalCalendar) {
    // The expected counts go by calendar, not by elapsed time. One second before Monday's midnight
    // is already 1 day and 1 week ago, while Monday the 6th is 7 days but still 1 week. Sunday the
    // 5th, one day earlier, falls in the week before that and gives 2. A future time in the next
    // day still counts as 0, and the day after it as -1.
    struct Case {
        DateTime stored;
        int days, weeks;
    };
    game.setClock({2024, 5, 13, 0, 0, 0});  // A Monday.
    for (const auto& [stored, days, weeks] : {Case{{2024, 5, 13, 23, 59, 59}, 0, 0},
                                              {{2024, 5, 12, 23, 59, 59}, 1, 1},
                                              {{2024, 5, 6, 0, 0, 0}, 7, 1},
                                              {{2024, 5, 5, 12, 0, 0}, 8, 2},
                                              {{2024, 5, 14, 1, 0, 0}, 0, 0},
                                              {{2024, 5, 15, 1, 0, 0}, -1, 0}}) {
        const int time = static_cast<int>(stored.toSeconds());
        EXPECT_EQ(GlobalFunction::getDiffDaysFromTime(time), days) << stored.day;
        EXPECT_EQ(GlobalFunction::getDiffWeekFromTime(time), weeks) << stored.day;
    }
    // Kept as a stored time for the check on Sunday below.
    const int monday = GlobalFunction::nowTime();
    EXPECT_EQ(GlobalFunction::week(), 1);

    // Sunday is day 7 and closes the week that Monday opened, so the difference in weeks is still
    // 0. The night ends at 23:59:59, which is 10 seconds away, not at midnight, which would be 11.
    game.setClock({2024, 5, 19, 23, 59, 49});
    EXPECT_EQ(GlobalFunction::week(), 7);
    EXPECT_EQ(GlobalFunction::getDiffWeekFromTime(monday), 0);
    EXPECT_EQ(GlobalFunction::getToNightTime(), 10);
}

TEST_F(Utilities, WritesTimesAndNumbers) {
    // 3725 is 1 × 3600 + 2 × 60 + 5. The largest unit of a format does not wrap: 360000 seconds
    // stay 100 hours, and 3605 seconds become 60 minutes and 5 seconds.
    EXPECT_EQ(GlobalFunction::TimeStr(3725), "01:02:05");
    EXPECT_EQ(GlobalFunction::TimeStr(360000), "100:00:00");
    EXPECT_EQ(GlobalFunction::TimeStr2(3605), "60:05");
    // TimeStr3 shows the two largest units and keeps a zero in the second, as in "1h 0m". TimeStr5
    // leaves a zero unit out: 86524 is 86400 + 124, so no hours appear between the day and the 2
    // minutes.
    EXPECT_EQ(GlobalFunction::TimeStr3(93600), "1d 2h");
    EXPECT_EQ(GlobalFunction::TimeStr3(3600), "1h 0m");
    EXPECT_EQ(GlobalFunction::TimeStr3(59), "59s");
    EXPECT_EQ(GlobalFunction::TimeStr4(125), "2 min 5 sec");
    EXPECT_EQ(GlobalFunction::TimeStr5(86524), "1d 2m 4s");

    // Shortened numbers are cut, not rounded, to three digits: 999999 gives 999K rather than 1M,
    // and 1999999 gives 1.99M. Zeros after the point are dropped, as in 1M. A negative number is
    // written in full, even at a size that would be shortened if positive.
    for (const auto& [number, text] : {std::pair{-250000, "-250000"},
                                       {99999, "99999"},
                                       {999999, "999K"},
                                       {1000000, "1M"},
                                       {1999999, "1.99M"},
                                       {12345678, "12.3M"},
                                       {2147483647, "2.14B"}}) {
        EXPECT_EQ(GlobalFunction::numToStr(number), text);
    }
}

TEST_F(Utilities, NamesItemsAndAttributes) {
    const auto text = [](const char* key, auto... args) -> std::string {
        return GlobalConfigManager::getContent(key, args...);
    };
    const std::string name = GlobalFunction::getItemName(3001);
    // The owned amount, 2, goes into the texts below: with 3 asked for, the first one takes 2 and
    // 3.
    game.player().item[3001] = 2;
    EXPECT_EQ(GlobalFunction::getItemName(3001, false, 3, 0), name + "  " + text("equip_7", 2, 3));
    EXPECT_EQ(GlobalFunction::getItemName(3001, false, 2, 1), name + text("equip_34", 2));
    EXPECT_THAT(GlobalFunction::getItemName(3001, true),
                testing::MatchesRegex(R"(\[color=#[0-9A-F]{6}\].+\[/color\])"));
    // An unknown item gives an empty text, with no colour tag or count around it.
    EXPECT_EQ(GlobalFunction::getItemName(31999, true, 3, 0), "");
    // The player owns 2 but the text takes 1 and 1, so the amount shown does not pass the amount
    // needed.
    EXPECT_EQ(GlobalFunction::itemNumStringById(3001, 1, true), text("equip_8", 1, 1));

    const std::string attack = GlobalFunction::attName(2);
    // Stops here if the name is empty, since the comparisons below would then prove nothing.
    ASSERT_NE(attack, "");
    EXPECT_EQ(GlobalFunction::attName(207), attack);
    EXPECT_EQ(GlobalFunction::attName(99), "");
    // In English a space parts the name from its value.
    EXPECT_EQ(GlobalFunction::attName(200, 15), attack + " [color=#5C1401]+15[/color]");
    // The value is stored in hundredths: -250 reads as -2.5 and 300 as 3. The last argument adds
    // the percent sign.
    EXPECT_EQ(GlobalFunction::attName(201, -250, true, true), "-2.5%");
    EXPECT_EQ(GlobalFunction::attName(201, 300, true, false), "3");
}

TEST_F(Utilities, MergesAwardsAndSetsBits) {
    AwardRows result = {{2, 1}, {3, 4}};
    // Row 1 is new and is added, row 2 sums 1 + 5 to 6, and row 3 keeps its 4.
    GlobalFunction::addAwd({{1, 10}, {2, 5}}, 0, result);
    EXPECT_EQ(result, (AwardRows{{1, 10}, {2, 6}, {3, 4}}));

    // Bits are numbered from 1, so bit 32 is the sign bit, and clearing bit 2 of 7 (111) leaves 5
    // (101). A position past 32 or a bit value other than 0 and 1 returns the number unchanged.
    EXPECT_EQ(GlobalFunction::SetBit(0, 32, 1), std::numeric_limits<int>::min());
    EXPECT_EQ(GlobalFunction::SetBit(7, 2, 0), 5);
    EXPECT_EQ(GlobalFunction::SetBit(4, 33, 1), 4);
    EXPECT_EQ(GlobalFunction::SetBit(4, 1, 2), 4);
}

TEST_F(Utilities, FlyingIconsLandAndGoEvenInAPause) {
    GoldCounter& counter = ui::make<GoldCounter>();
    counter.show();
    NotificationIDsMgr::register_(counter, std::array<int, 1>{NotificationIDs::ID_UpdateMoney1});
    // With game time stopped, the icons can move only on unscaled time.
    clocks().setTimeScale(0);
    // Taken after the counter is shown, so later differences are icons alone, and the first icon
    // sits at this index.
    const int idle = ui::root().childCount();
    GlobalFunction::flyMoney(ItemId::Gold, 200, 200);
    EXPECT_EQ(ui::root().childCount(), idle) << "there is no top bar to fly to";

    GlobalFunction::flyMoney(ItemId::Gold, {100, 100}, {900, 50}, 200, 200, 5, 1, 0, true);
    // All five icons are still in the air at 0.8 seconds. By 1.27 seconds in total they are gone,
    // and the counter has been told once, not five times.
    game.stepSeconds(0.8f);
    EXPECT_EQ(ui::root().childCount(), idle + 5);
    EXPECT_TRUE(ui::root().childAt(idle).as<ui::Image>().hasPicture());
    game.stepSeconds(0.17f);
    EXPECT_EQ(counter.refreshes, 0) << "only the last icon tells";
    game.stepSeconds(0.3f);
    EXPECT_EQ(ui::root().childCount(), idle);
    EXPECT_EQ(counter.refreshes, 1);

    std::vector<Vec2> landings;
    // Reads the position through the handle, so the icon must still exist when the callback runs
    // and be removed only afterwards.
    const Callback<const Value&> land(
        forever, [&](const Value& icon) { landings.push_back(icon.handle<ui::Image>()->position()); });
    // An unknown item yields an empty handle. The single landing expected at the end also shows
    // that this call never reported one.
    EXPECT_FALSE(GlobalFunction::FlyItemIcon(31999, {0, 0}, {1, 1}, 0.5f, land));
    const Handle<ui::Image> icon = GlobalFunction::FlyItemIcon(ItemId::Gems, {0, 0}, {300, 400}, 0.5f, land);
    game.stepSeconds(0.6f);
    EXPECT_FALSE(icon);
    EXPECT_THAT(landings, testing::ElementsAre(Vec2{300, 400}));
}

// The counters' texts count only in a game that has booted, so this one boots it all.
TEST(FlyingMoney, EachCurrencyFliesToItsOwnCounter) {
    support::GameDriver game({}, [](PlayerData& player) { player.comguide = true; });
    BasePanel& bar = support::openPanel(game, "DMainTopPanel");
    for (const auto& [type, name] :
         {std::pair{ItemId::Gold, "m_money1"}, {ItemId::Gems, "m_money2"}, {ItemId::Stamina, "m_power"}}) {
        // On the counter's icon, the square at its leading end.
        const ui::Object& pill = bar.child(name);
        const Vec2 counter = pill.toRoot({pill.height() / 2, pill.height() / 2});
        // No target is passed, so the helper has to find the counter by the currency. It sends one
        // icon, which is then the last child of the root.
        GlobalFunction::flyMoney(type, {500, 900}, 0, 0, 1);
        const Handle<ui::Object> icon = ui::root().childAt(ui::root().childCount() - 1);
        Vec2 lastSeen{};
        // The handle empties when the icon is destroyed, so its place is noted at each step. The
        // last one seen may be a step short of the target, hence the tolerance of 5.
        ASSERT_TRUE(game.stepUntil([&] {
            if (icon) lastSeen = icon->position();
            return !icon;
        }));
        EXPECT_NEAR(lastSeen.x, counter.x, 5) << name;
        EXPECT_NEAR(lastSeen.y, counter.y, 5) << name;
    }
}

TEST_F(Utilities, ButtonWrappersBindOnlyChildrenOfTheRightKind) {
    ui::Button& button = ui::make<ui::Button>();
    ui::root().addChild(button);
    button.setSize({200, 200});
    auto& price = addTo<ui::Image>(button, "item");
    auto& count = addTo<ui::Text>(button, "n42");
    auto& close = addTo<ui::Button>(button, "n4");
    // A text under the name Icon is a decoy: the wrapper must leave its Icon field empty rather
    // than bind a child of another kind.
    addTo<ui::Text>(button, "Icon");
    addTo<ui::Image>(button, "n3");
    price.setVisible(false);

    GlobalFunction::GetCommonbtn(button).setItem(ItemId::Gems);
    EXPECT_TRUE(price.isVisible());
    EXPECT_EQ(price.url(), GlobalFunction::getItemIconPth(ItemId::Gems));

    int clicks = 0;
    const auto slot = GlobalFunction::GetTacticalBtn(button, {forever, [&](ui::TouchEvent&) { ++clicks; }});
    EXPECT_EQ(slot.Tex.get(), &count);
    EXPECT_FALSE(slot.Icon || slot.Tex2 || slot.typectr || slot.ficker);
    // The slot has no Icon child, so this call must do nothing instead of failing.
    slot.setIcon(ItemId::Gems);
    game.tap(button);
    EXPECT_EQ(clicks, 1);

    const auto row = GlobalFunction::GetTacticalBtn2(button);
    EXPECT_EQ(row.btnclose.get(), &close);
    EXPECT_FALSE(row.btntips);
}

TEST_F(Utilities, WalksNamesAndEmptiesOnlyThePoolsOfTheInterface) {
    const Handle<ui::Component> top = ui::make<ui::Component>();
    auto& outer = addTo<ui::Component>(*top, "a");
    auto& inner = addTo<ui::Component>(outer, "b");
    addTo<ui::Text>(outer, "t");
    // A part of the path that matches no child is skipped: x is not found under a, the walk stays
    // at a, and b is found from there. If nothing matches, the start itself comes back.
    EXPECT_EQ(GlobalFunction::GetChildDepth(top, "a/x/b").get(), &inner);
    EXPECT_EQ(GlobalFunction::GetChildDepth(top, "x"), top);
    // The name exists but belongs to a text, which is not a component, so the result is empty.
    EXPECT_FALSE(GlobalFunction::GetChildDepth(top, "a/t"));

    Pool::recover("Card", top);
    Pool::recover("Shell", &Node::create("Shell"));
    GlobalFunction::poolClear();
    // The pooled component is destroyed, not just dropped from the pool, while the pooled scene
    // node stays.
    EXPECT_FALSE(top);
    EXPECT_EQ(Pool::getObjectNumBySign("Card"), 0);
    EXPECT_EQ(Pool::getObjectNumBySign("Shell"), 1);
}

TEST_F(Utilities, FreesAModelFromGameTime) {
    Node& model = Node::create("Model");
    Node& sparks = Node::create("Sparks");
    sparks.setParent(model);
    sparks.addComponent<Particles>();
    const Animator& animator = model.addComponent<Animator>();

    // The call with true comes first: made second, it would find the component that the call with
    // false adds to the child.
    GlobalFunction::changeObjTimeScale(model, true);
    EXPECT_FALSE(sparks.findComponent<ParticleSystemComonent>());
    GlobalFunction::changeObjTimeScale(model, false);
    EXPECT_TRUE(animator.usesUnscaledTime);
    EXPECT_TRUE(sparks.findComponent<ParticleSystemComonent>());
}

}  // namespace
}  // namespace GameWorld
