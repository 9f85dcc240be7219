/*
 * Samples memory use and the frame rate at intervals and draws them as an overlay, with object
 * counts in a second box above. `onUpdate` takes the samples and turns them into text; `onOverlay`
 * draws the finished text, so the figures stand still between refreshes, while the object counts
 * are read anew at each drawing. `record` stores the latest samples, and the memory lines then
 * show the stored value and the change since.
 */
#include "frame/debug/MemonyProfiler.h"

#include "fight/run/FightManager.h"
#include "frame/app/GameApp.h"
#include "platform/core/Clocks.h"
#include "platform/core/Text.h"
#include "platform/host/Screen.h"
#include "platform/render/canvas/Overlay.h"
#include "platform/scene/Scene.h"
#include "platform/services/Device.h"
#include "screens/lobby/DebugManager.h"

namespace GameWorld {
namespace {

constexpr std::string_view recordBtn = "记录";
constexpr std::string_view compareToggle = "比较";

constexpr float kNarrowWidth = 300;
constexpr float kWideWidth = 550;
constexpr float kFiguresHeight = 210;
constexpr float kLineStep = 45;
constexpr Vec2 kButtonSize{80, 60};
constexpr Vec2 kCollectButtonSize{60, 30};

constexpr Color kGreen = Color::rgb(0x00ff00);
constexpr overlay::Style kBlueLine{35, Color::rgb(0x0000ff)};
constexpr overlay::Style kGreenLine{35, kGreen};
constexpr overlay::Style kYellowLine{35, Color::rgb(0xffeb04)};
constexpr overlay::Style styleVer{21, kGreen};
constexpr overlay::Style btnstyle{30, kGreen};

/// The children of "Objects" that are counted, with their titles.
constexpr std::pair<std::string_view, std::string_view> kCountedNodes[] = {
    {"Effect", "Effect"}, {"Skill", "Skill"}, {"RecycleObjects", "Recycle"}, {"Item", "Item"}};

/// To two decimals.
double megabytes(float bytes) {
    // Being a double, this also makes the division one in doubles. For example, 1,600,000 bytes
    // are 1.5259 megabytes, which scale to 152.59, round to 153 and return as 1.53.
    constexpr double kMegabyte = 1 << 20;
    constexpr double kHundredths = 100;
    return roundToInt(bytes / kMegabyte * kHundredths) / kHundredths;
}

void drawCounts(const Rect& area) {
    overlay::box(area, Color::rgb(0x000000));
    Vec2 position = area.min();
    // Writes one row and moves `position` down for the next, so the order of the calls is the
    // order on the screen.
    const auto line = [&](const std::string& text, const overlay::Style& style) {
        overlay::label(position, text, style);
        position.y += kLineStep;
    };
    line(fmt::format(" Monster :{}", FightManager::CurMonsterNum()), kGreenLine);
    // Without an "Objects" node these rows are left out and the version moves up. If just one
    // group is missing, its row stays and shows 0.
    if (const Handle<Node> objects = scenes().findNode("Objects")) {
        for (const auto& [name, title] : kCountedNodes) {
            const Handle<Node> group = objects->find(name);
            line(fmt::format(" {} :{}", title, group ? std::to_string(group->childCount()) : " 0"), kGreenLine);
        }
    }
    line(fmt::format(" Version : {}", GameApp::Version), styleVer);
}

}  // namespace

REGISTER_COMPONENT(MemonyProfiler);

// The three lists grow together. `isComparing` tests `luaRecord` alone, and `memoryLine` relies on
// that when it takes the last element of another list.
void MemonyProfiler::record() {
    luaRecord.push_back(curLuaSize);
    orvelRecord.push_back(curOrvelSize);
    vardoRecord.push_back(curVardoSize);
}

void MemonyProfiler::configure(const Element& element) {
    frequency = element.integer("frequency", frequency);
    compare = element.flag("compare", compare);
}

void MemonyProfiler::onEnabled() {
    // Starts the interval afresh, so the first refresh comes a full interval after enabling.
    lastTime = clocks().time();
}

void MemonyProfiler::onUpdate() {
    // Must come before the early return: the counter needs each frame, not just those with a
    // refresh.
    counter_.countFrame();
    // A frequency of 4 refreshes once more than 0.25 seconds have passed. With 0 the product stays
    // 0, so the text never changes.
    if ((clocks().time() - lastTime) * static_cast<float>(frequency) <= 1) return;
    lastTime = clocks().time();
    curVardoSize = static_cast<float>(heapBytesInUse());
    // Despite its name this holds the frame rate; `curVardoSize` holds the heap and `curOrvelSize`
    // the memory of the whole process, both in bytes.
    curLuaSize = static_cast<float>(counter_.fps());
    curOrvelSize = static_cast<float>(residentBytes());

    luaSize = formatText("FPS : {0}", curLuaSize);
    vardoSize = memoryLine("Vardo :", curVardoSize, vardoRecord);
    orvelSize = memoryLine("Orvel :", curOrvelSize, orvelRecord);
}

std::string MemonyProfiler::memoryLine(std::string_view title, float bytes, const std::vector<float>& records) const {
    std::string line = formatText("{0,-7}{1,8} M", title, megabytes(bytes));
    // After a record at 100 megabytes, a present size of 112.5 adds the columns 100 and 12.5.
    // `isComparing` must be tested first, because `back()` on an empty list is undefined.
    if (isComparing()) line += formatText("{0,8}{1,8}", megabytes(records.back()), megabytes(bytes - records.back()));
    return line;
}

void MemonyProfiler::onOverlay() {
    if (!DebugManager::debug) return;
    const float width = isComparing() ? kWideWidth : kNarrowWidth;
    const Vec2 corner = screen().size();
    // On a small screen the boxes would begin outside it.
    const float left = std::max(corner.x - width, 0.0f);
    drawFigures({left, corner.y - kFiguresHeight, width, kFiguresHeight});
    // The counts box is a square that begins two widths above the bottom edge. On a screen 1920
    // high with a width of 300 it spans 1320 to 1620, clear of the figures, which begin at 1710.
    drawCounts({left, std::max(corner.y - 2 * width, 0.0f), width, width});
}

void MemonyProfiler::drawFigures(const Rect& area) {
    overlay::box(area);
    // Records the samples of the last refresh, not new ones. The first record can turn comparing
    // on, but the width was already chosen by then, so the boxes widen at the next drawing.
    if (overlay::button({area.x, area.y, kButtonSize.x, kButtonSize.y}, recordBtn, btnstyle)) record();
    const Rect toggle{area.max().x - kButtonSize.x, area.y, kButtonSize.x, kButtonSize.y};
    // The toggle is given the present state and returns the new one, so the result has to be
    // stored for a press to last.
    compare = overlay::toggle(toggle, compare, compareToggle, btnstyle);

    const float top = area.y + kButtonSize.y;
    overlay::label({area.x, top}, luaSize, kBlueLine);
    overlay::label({area.x, top + kLineStep}, vardoSize, kGreenLine);
    overlay::label({area.x, top + 2 * kLineStep}, orvelSize, kYellowLine);

    // Assets need no sweep: each is freed with its last load.
    const Rect collect{area.max().x - kCollectButtonSize.x, top, kCollectButtonSize.x, kCollectButtonSize.y};
    if (isComparing() && overlay::button(collect, "GC", btnstyle)) releaseUnusedMemory();
}

}  // namespace GameWorld
