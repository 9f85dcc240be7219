// Every screen of the panel table, the lobby's tabs among them, in both languages and at the three shapes of window
// that players hold: nothing covered, cut off, shown empty or over its maximum. With OVERRIPE_GALLERY it also takes
// their pictures, `panel-NAME` and `panel-NAME-WxH`, in the language of OVERRIPE_LOCALE.
#include <cstdlib>

#include <gmock/gmock.h>

#include "platform/host/Screen.h"
#include "support/Screens.h"
#include "support/game/Panels.h"
#include "ui/PanelMgr.h"

namespace GameWorld {
namespace {

// The rows are shared out, so that the processes take them side by side.
constexpr int kShares = 6;
constexpr float kSettleSeconds = 0.25f;
// Long enough for a banner shown again to pop in, and shorter than its second on screen.
constexpr float kShownAgainSeconds = 0.6f;

struct Shape {
    PixelSize size;
    const char* suffix;
};
// The first is the shape that the game boots in.
constexpr Shape kShapes[] = {{{540, 960}, ""}, {{540, 1170}, "-540x1170"}, {{768, 1024}, "-768x1024"}};

struct Language {
    const char* name;
    const char* locale;
};
constexpr Language kLanguages[] = {{"en", "en_US"}, {"zh", "zh_CN"}};

bool isChinese(const char* locale) {
    return locale && std::string_view(locale).starts_with("zh");
}

class EveryScreen : public testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(EveryScreen, IsLaidOutAtEveryShape) {
    const Language& language = kLanguages[std::get<0>(GetParam())];
    const bool isGallery = std::getenv("OVERRIPE_GALLERY");
    // The gallery writes one language at a time, into its own folder.
    if (isGallery && isChinese(std::getenv("OVERRIPE_LOCALE")) != isChinese(language.locale)) GTEST_SKIP();

    support::forEachPanel(
        [&](const std::string& name) {
            setenv("OVERRIPE_LOCALE", language.locale, 1);
            support::openForEveryone(name, [&](support::GameDriver& game) {
                for (const Shape& shape : kShapes) {
                    if (shape.size != screen().nativeResolution()) {
                        screen().setNativeResolution(shape.size);
                        game.stepSeconds(kSettleSeconds);
                    }
                    // A banner hides itself when its time is up: shown again, it is seen at every shape.
                    if (!PanelMgr::IsShow(name) && support::showAgain(game, name)) game.stepSeconds(kShownAgainSeconds);
                    if (!PanelMgr::IsShow(name)) {
                        ADD_FAILURE() << fmt::format("{} {} {}x{}: hides itself as soon as it opens", name,
                                                     language.name, shape.size.width, shape.size.height);
                        continue;
                    }
                    if (isGallery) game.savePicture("panel-" + name + shape.suffix);
                    std::vector<std::string> faults = support::layoutFaults(name);
                    const std::vector<std::string> onStage = support::stageFaults(name);
                    faults.insert(faults.end(), onStage.begin(), onStage.end());
                    for (const std::string& fault : faults) {
                        ADD_FAILURE() << fmt::format("{} {} {}x{}: {}", name, language.name, shape.size.width,
                                                     shape.size.height, fault);
                    }
                }
            });
        },
        std::get<1>(GetParam()), kShares);
}

INSTANTIATE_TEST_SUITE_P(Share, EveryScreen,
                         testing::Combine(testing::Range(0, static_cast<int>(std::size(kLanguages))),
                                          testing::Range(0, kShares)),
                         [](const auto& info) {
                             return fmt::format("{}_{}", kLanguages[std::get<0>(info.param)].name,
                                                std::get<1>(info.param));
                         });

}  // namespace
}  // namespace GameWorld
