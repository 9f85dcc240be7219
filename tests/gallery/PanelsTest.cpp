/*
 * Pictures the parts that screens are built from: the loading screen, toasts, item cells, rendered
 * characters, a model and the damage numbers over a zombie. The showcase fills one prepared screen
 * with widgets in many variants, so a single picture covers them. The damage test clears the
 * interface away and loads a level, so that the numbers stand over a zombie in a scene.
 */
#include <gmock/gmock.h>

#include "data/config/GlobalConfigManager.h"
#include "frame/scenes/CameraManager.h"
#include "platform/scene/Scene.h"
#include "support/Screens.h"
#include "support/game/GameDriver.h"
#include "support/game/HeadedZombie.h"
#include "ui/PanelMgr.h"
#include "ui/renders/MilkRender.h"
#include "ui/renders/ModelRender.h"
#include "ui/widgets/ItemRener.h"
#include "ui/widgets/ItemSelect.h"

namespace GameWorld {
namespace {

/// One item for each icon in use.
std::vector<int> itemsOfEveryIcon() {
    // Goes through the whole range of item ids and skips those without an item. The counter is an
    // int on purpose: an int16_t could not get past 32767, and the loop would not end.
    std::vector<int> items;
    std::set<int> icons;
    for (int id = 1; id <= std::numeric_limits<int16_t>::max(); ++id) {
        const ItemData* item = GlobalConfigManager::findItem(id);
        // insert reports true only for an icon not met before, so of several items with one icon
        // the lowest id is kept.
        if (item && icons.insert(item->Icon).second) items.push_back(id);
    }
    return items;
}

TEST(Framework, TheLoadingScreen) {
    // The plain driver, not the game's: the picture is of the start-up itself, 0.9 seconds in.
    support::Driver driver;
    driver.stepSeconds(0.9f);
    driver.savePicture("loading");
}

TEST(Framework, Toasts) {
    support::GameDriver game;
    PanelMgr::showTip(GlobalConfigManager::getContent("panel_2", 1, 4));
    PanelMgr::showTipImg(GlobalConfigManager::getContent("Damage_1", 35));
    PanelMgr::showTopTip(GlobalConfigManager::getContent("buyPower_1", 5));
    PanelMgr::showTopTip1(GlobalConfigManager::getContent("place_30", 120));
    // The four toasts were raised together, so one pause has to catch them all while they are
    // still up.
    game.stepSeconds(0.6f);
    game.savePicture("toasts");
    for (const char* toast : {"DTipCenter", "DTipCenter1", "DTipTop", "DTipTop1"}) {
        EXPECT_THAT(support::layoutFaults(toast), testing::IsEmpty());
    }
}

TEST(Framework, CellsCharactersAndAModel) {
    support::GameDriver game;
    ui::loadPackage("Probes");
    ui::Component& screen = ui::create("Probes", "Showcase");
    ui::root().addChild(screen);

    auto& cells = screen.child<ui::List>("cells");
    for (int quality = 0; quality < 5; ++quality) {
        // Five pieces with the ids 101 to 105. The second number climbs in nines, 1, 10, 19, 28
        // and 37, and the flag is set for the first piece alone.
        ItemRener::showItem(cells.addItem(), makeRef<EquipData>(101 + quality, 1 + quality * 9, quality == 0), {},
                            true);
    }
    // Ids under 100 are shown with a count of 250, to try a number of three digits; the others get
    // 1.
    for (const int id : itemsOfEveryIcon()) ItemRener::showItem(cells.addItem(), id, {}, id < 100 ? 250 : 1);
    cells.itemAt(0).controller("promote").setPage(1);
    int index = 0;
    for (const int badge : {ItemRener::Dot, ItemRener::Count, ItemRener::Stock, ItemRener::Wearable, ItemRener::New}) {
        // The index goes up before it is used, so the five badges land on cells 1 to 5 and cell 0
        // stays without one.
        ItemRener::showRed(cells.itemAt(++index).child<ui::Component>("m_mark"), badge, 3);
    }

    const auto piece = makeRef<EquipData>(202, false);
    const auto selector =
        makeRef<ItemSelect>(Params{int16_t{1}, piece, piece->clone()}, screen.child<ui::List>("picks"));
    // The list offers the piece and a clone of it, and only the piece is put into the selection.
    // The field is set directly, so refresh has to follow for the cells to show it.
    selector->_selectEquip = {piece};
    selector->refresh();

    const auto counter = makeRef<MilkRender>(screen.child<ui::Component>("counter"), true);
    counter->show(1);
    // The renderers are held in locals until after the picture, so they stay alive while the game
    // steps.
    const auto customer = makeRef<SkeletonRender>(1);
    customer->change(kForward, Vec3(50));
    customer->obj->setPosition({590, 1600});
    screen.addChild(*customer->obj);
    customer->startTime();
    const auto model = makeRef<ModelRender>();
    model->change("Actor/Prefabs/Monster/5/A_P_Monster_5_Root.prefab", screen.child<ui::Graph>("model"), {0, 0, 600},
                  Vec3(190), {0, 200, 0});

    game.stepSeconds(3);
    game.savePicture("cells-and-renders");
}

TEST(Framework, DamageNumbersOverAZombie) {
    support::GameDriver game;
    // The launcher's picture and the open windows would cover the scene, so they go before the
    // level is loaded.
    if (const Handle<Node> picture = scenes().findNode("/Launcher/ui")) picture->destroyNow();
    for (const Handle<ui::Window>& window : ui::root().windows()) window->hide();
    assets().loadSceneNow("Levels_1");
    const support::HeadedZombie zombie({0, 0, 2}, 100);
    zombie.head->showCirclePro(true);
    zombie.head->updateCircleData(2, 3, Color::rgb(0xffa020));

    for (const int motion : {HeadRender2::Scatter, HeadRender2::Scatter, HeadRender2::Rise}) {
        // The two scattering numbers are body hits in white; the rising one is the head shot, in
        // yellow.
        const bool isHeadShot = motion == HeadRender2::Rise;
        zombie.monster->_hp -= 18;
        zombie.head->blood(18, "", {0, 1.1f, 2}, Color::rgb(isHeadShot ? 0xffd230 : 0xffffff), isHeadShot, {}, 50,
                           motion);
        // The pause spreads the numbers out: by the time of the picture they are 0.75, 0.5 and
        // 0.25 seconds old. The zombie has lost 54 by then.
        game.stepSeconds(0.25f);
        zombie.head->update();
    }
    game.savePicture("damage-numbers");
}

}  // namespace
}  // namespace GameWorld
