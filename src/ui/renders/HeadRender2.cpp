#include "ui/renders/HeadRender2.h"

#include "fight/actors/FightObject.h"
#include "fight/actors/PlayerObject.h"
#include "fight/run/FightManager.h"
#include "frame/Pool.h"
#include "frame/scenes/CameraManager.h"
#include "platform/core/Clocks.h"
#include "platform/core/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/canvas/Text.h"
#include "platform/ui/Ui.h"
#include "ui/BasePanel.h"
#include "ui/PanelMgr.h"

namespace GameWorld::UI::Component {
namespace {

constexpr int kFullBar = 100;
constexpr float kSlideSeconds = 0.5f;

// Between these distances the bars grow evenly, so that far ones can still be read.
constexpr float kNearDistance = 3;
constexpr float kFarDistance = 23;
constexpr float kMetresPerScale = 5;

constexpr const char* kNumberSign = "blood";
constexpr Vec2 kNumberSize{100, 100};
constexpr int kHeadShotExtraSize = 20;
constexpr float kRiseHeight = 120;
constexpr float kSinkDepth = 50;
constexpr float kPopSeconds = 0.3f;
constexpr float kPoppedScale = 1.2f;
constexpr float kDriftSeconds = 1;
constexpr float kDriftedScale = 0.5f;

struct Range {
    int from, below;
};
constexpr Range kScatterAcross{50, 100};
constexpr Range kScatterUp{80, 150};
constexpr Range kFallOutward{30, 80};
constexpr Range kFallDown{150, 250};
constexpr Range kPercent{0, 100};
constexpr float kEvenChance = 50;

constexpr float kBurstStartScale = 0.2f;
constexpr float kBurstScale = 2;
constexpr float kBurstSeconds = 0.1f;
constexpr float kBurstHoldSeconds = 0.5f;

ui::Component& holderOf(const ui::Text& number) {
    return *number._obj.handle<ui::Component>();
}

ui::Text& makeNumber() {
    const Color black = Color::rgb(0x000000);
    ui::Text& number = ui::make<ui::Text>();
    number.setStyle({.outline = {.width = 2, .color = black},
                     .shadow = {.offset = {2, 2}, .color = black},
                     .align = TextAlign::Center,
                     .verticalAlign = TextVerticalAlign::Middle});
    number.setSize(kNumberSize);
    number.setPivot({0.5f, 0.5f}, true);

    ui::Component& holder = ui::make<ui::Component>();
    holder.addChild(number);
    number._obj = &holder;
    return number;
}

ui::Text& takeNumber() {
    const Handle<ui::Text> pooled = Pool::getItemByClass<ui::Text>(kNumberSign);
    return pooled ? *pooled : makeNumber();
}

float draw(Range range) {
    return static_cast<float>(rng().below(range.from, range.below));
}

Vec2 randomScatter() {
    const float across = draw(kScatterAcross);
    const bool goesLeft = draw(kPercent) < kEvenChance;
    return {goesLeft ? -across : across, -draw(kScatterUp)};
}

Vec2 randomFall(float x) {
    const float outward = draw(kFallOutward);
    return {x < 0 ? -outward : outward, draw(kFallDown)};
}

void drift(ui::Text& number, int type, const Action& done) {
    const Vec2 way = type == HeadRender2::Scatter ? randomFall(number.x()) : Vec2(0, kSinkDepth);
    number.tweenPosition(number.position() + way, kDriftSeconds).ease(Ease::SineOut);
    number.tweenScale(Vec2(kDriftedScale), kDriftSeconds).onComplete(done);
}

void fly(ui::Text& number, int type, const Action& done) {
    Vec2 target(0, 0);
    if (type == HeadRender2::Scatter) target = randomScatter();
    if (type == HeadRender2::Rise) target.y = -kRiseHeight;

    number.setScale(1);
    number.tweenPosition(target, kPopSeconds).ease(Ease::SineIn);
    // The point hit is where the sight is: the number comes out of it see-through and is whole once it has left it,
    // so that a gun firing on keeps its sight readable.
    number.setAlpha(0);
    tweens()
        .value(number, 0.0f, 1.0f, kPopSeconds, [&number](float alpha) { number.setAlpha(alpha); })
        .ease(Ease::SineIn);
    const Action thenDrift(number, [&number, type, done] { drift(number, type, done); });
    number.tweenScale(Vec2(kPoppedScale), kPopSeconds).onComplete(thenDrift);
}

/// The fight's sight.
constexpr const char* kSightPanel = "DFightDevice";

/// The panels whose bars run along the top of the fight's view.
constexpr const char* kTopBars[] = {"DFightTopPanel", "DBossPanel", "DFightPanel"};
/// What lies wholly in this share of the screen's height, from the top, counts as a top bar.
constexpr float kTopBarsShare = 0.3f;
/// Root units kept clear between two numbers.
constexpr float kNumberGap = 4;

/// The root y below which the view is clear of the bars along its top: numbers stay under it.
float playfieldTop() {
    const float limit = ui::root().size().y * kTopBarsShare;
    float top = 0;
    for (const char* name : kTopBars) {
        if (!PanelMgr::IsShow(name)) continue;
        const Handle<BasePanel> panel = PanelMgr::GetPanel(name);
        if (!panel || !panel->content()) continue;
        for (const Handle<ui::Object>& part : panel->content()->children()) {
            if (!part || !part->isVisible() || part->isOverlay() || part->alpha() <= 0) continue;
            const Rect box = part->rootBounds();
            if (box.height > 0 && box.max().y <= limit) top = std::max(top, box.max().y);
        }
    }
    return top;
}

/// The letters of the number, in root units.
Rect lettersOf(const ui::Text& number) {
    const Rect box = number.rootBounds();
    const Vec2 size = number.layout().size() * (box.size() / number.size());
    const Vec2 low = box.center() - size / 2.0f;
    return {low.x, low.y, size.x, size.y};
}

bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

/// The sight, in root units, while the fight shows it; else an empty box.
Rect sightBounds() {
    if (!PanelMgr::IsShow(kSightPanel)) return {};
    const Handle<BasePanel> panel = PanelMgr::GetPanel(kSightPanel);
    if (!panel || !panel->content() || !panel->content()->isVisible()) return {};
    const Handle<ui::Component> parts = panel->content()->findChild<ui::Component>("con");
    if (!parts) return {};
    // The reticle's parts lie around a point of no size: the sight is the box that holds those shown.
    Rect sight;
    for (const Handle<ui::Object>& part : parts->children()) {
        if (!part || !part->isVisible() || !dynamic_cast<const ui::Image*>(part.get())) continue;
        const Rect box = part->rootBounds();
        if (box.width <= 0 || box.height <= 0) continue;
        if (sight.width <= 0) {
            sight = box;
            continue;
        }
        const Vec2 low = glm::min(sight.min(), box.min());
        const Vec2 high = glm::max(sight.max(), box.max());
        sight = {low.x, low.y, high.x - low.x, high.y - low.y};
    }
    return sight;
}

/// The sight and the numbers already laid out in this frame, of every monster, so that the next one is put clear of
/// them: a number over the sight would hide what the gun is aimed at.
std::vector<Rect>& laidThisFrame() {
    static std::vector<Rect> laid;
    static int frame = -1;
    if (frame != clocks().frameCount()) {
        frame = clocks().frameCount();
        laid.clear();
        if (const Rect sight = sightBounds(); sight.width > 0 && sight.height > 0) laid.push_back(sight);
    }
    return laid;
}

/// How far the number's letters, in root units, must move to lie wholly in the view under its top bars, and clear of
/// the numbers laid out before it in this frame: upward while there is room, else downward.
Vec2 shiftOntoScreen(const ui::Text& number) {
    if (number.width() <= 0 || number.height() <= 0) return {};
    Rect box = lettersOf(number);
    const Vec2 screen = ui::root().size();
    const float top = playfieldTop();
    const auto keepIn = [&](Rect& at) {
        at.x = std::clamp(at.x, 0.0f, std::max(0.0f, screen.x - at.width));
        at.y = std::clamp(at.y, top, std::max(top, screen.y - at.height));
    };
    const Vec2 from = box.min();
    keepIn(box);
    std::vector<Rect>& laid = laidThisFrame();
    // A few passes: hemmed in on every side, it stays where it was last put.
    constexpr int kPasses = 8;
    bool moved = true;
    for (int pass = 0; moved && pass < kPasses; ++pass) {
        moved = false;
        for (const Rect& other : laid) {
            if (!overlap(box, other)) continue;
            const float above = other.y - box.height - kNumberGap;
            box.y = above >= top ? above : other.y + other.height + kNumberGap;
            keepIn(box);
            moved = true;
        }
    }
    laid.push_back(box);
    return box.min() - from;
}

void burst(ui::Text& number, const Action& done) {
    number.setAlpha(1);
    number.setY(-kRiseHeight);
    number.setScale(kBurstStartScale);
    const float shrinksAt = kBurstSeconds + kBurstHoldSeconds;
    number.tweenScale(Vec2(kBurstScale), kBurstSeconds).ease(Ease::SineIn);
    tweens()
        .value(number, kBurstScale, 1.0f, kPopSeconds, [&number](float scale) { number.setScale(scale); })
        .delay(shrinksAt)
        .ease(Ease::SineIn);
    number.tweenY(0, kDriftSeconds).delay(shrinksAt + kPopSeconds).ease(Ease::SineOut).onComplete(done);
}

}  // namespace

HeadRender2::HeadRender2(FightObject& obj, ui::Component& head, Node& head_trans, Vec3 off)
    : _obj(obj),
      _headUI(head),
      _head_trans(head_trans),
      _off(off),
      _bloodPro(head.child<ui::ProgressBar>("m_hp")),
      _slowBloodPro(head.findChild<ui::ProgressBar>("n4")),
      m_circlePro(head.findChild<ui::ProgressBar>("n3")),
      m_circleProColor(head.findChild("n3/bar")) {
    bloodVisible(false);
    showCirclePro(false);
}

int HeadRender2::percentOf(int hp) const {
    return _obj->maxhp > 0 ? saturate(int64_t{hp} * kFullBar / _obj->maxhp) : 0;
}

void HeadRender2::updateData(bool init, int old_hp) {
    if (_obj->hp() < 1) {
        bloodVisible(false);
        return;
    }
    const int percent = percentOf(_obj->hp());
    if (!init && _slowBloodPro) {
        slideTo(percent);
        return;
    }
    _bloodPro->setValue(percent);
    if (!_slowBloodPro) return;
    const int before = old_hp >= 1 ? percentOf(old_hp) : percent;
    _slowBloodPro->setValue(before);
    if (before != percent) _slowBloodPro->tweenValue(percent, kSlideSeconds);
}

void HeadRender2::slideTo(int percent) {
    const double shown = _bloodPro->value();
    if (shown > percent) {
        _bloodPro->setValue(percent);
        _slowBloodPro->setValue(shown);
        _slowBloodPro->tweenValue(percent, kSlideSeconds);
    } else if (shown < percent) {
        _slowBloodPro->tweenValue(percent, kSlideSeconds).onComplete(this, [this] {
            if (_obj) _bloodPro->setValue(percentOf(_obj->hp()));
        });
    }
}

void HeadRender2::showBloodPro(bool v) {
    if (_bloodPro->isVisible() != v) {
        _bloodPro->setVisible(v);
        updateData(true);
    }
    if (_slowBloodPro) _slowBloodPro->setVisible(_bloodPro->isVisible());
}

void HeadRender2::bloodVisible(bool b) {
    _bloodPro->setVisible(b);
    if (_slowBloodPro) _slowBloodPro->setVisible(b);
}

void HeadRender2::showBloodUI(bool v) {
    _headUI->setVisible(v);
}

void HeadRender2::showCirclePro(bool b) {
    if (m_circlePro) m_circlePro->setVisible(b);
}

void HeadRender2::updateCircleData(float cur, float max, Color color) {
    if (!m_circlePro) return;
    if (cur <= 0) {
        showCirclePro(false);
        return;
    }
    m_circlePro->setValue(ratio(cur * kFullBar, max));
    if (m_circleProColor) m_circleProColor->setColor(color);
}

void HeadRender2::updateAni(float height) {
    _headUI->setY(height);
}

void HeadRender2::update() {
    const Vec3 position = _obj->getCurPosition();
    _head_trans->setPosition(position + _off + addoff);
    _head_trans->lookAt(_head_trans->position() + CameraManager::MainCamera()->node().forward());

    const Ref<PlayerObject> player = FightManager::_player;
    const float distance = player ? glm::distance(position, player->getCurPosition()) : 0;
    const float scale = 1 + (std::clamp(distance, kNearDistance, kFarDistance) - kNearDistance) / kMetresPerScale;
    for (const Handle<ui::ProgressBar>& bar : {_bloodPro, _slowBloodPro, m_circlePro}) {
        if (bar) bar->setScale(scale);
    }

    std::erase(_bloodList, nullptr);
    for (const Handle<ui::Text>& number : _bloodList) moveToWorldPoint(*number);
}

// A zombie at the edge of the screen would have its number cut there, and a cut "10" reads "0".
void HeadRender2::moveToWorldPoint(const ui::Text& number) const {
    ui::Component& holder = holderOf(number);
    holder.setPosition(_headUI->fromWorld(number._key.as<Vec3>(), *CameraManager::MainCamera()));
    const Vec2 shift = shiftOntoScreen(number);
    if (shift == Vec2()) return;
    const Vec2 at = _headUI->toRoot(holder.position());
    holder.setPosition(holder.position() + _headUI->fromRoot(at + shift) - _headUI->fromRoot(at));
}

void HeadRender2::blood(int value, std::string_view /*font*/, Vec3 hit, Color color, bool ishead,
                        const std::optional<std::string>& text, int size, int type) {
    if (!_obj) return;
    updateData(false);

    ui::Text& number = takeNumber();
    number.setText(text.value_or(std::to_string(value)));
    number.setFontSize(static_cast<float>(ishead ? size + kHeadShotExtraSize : size));
    number.setColor(color);
    number.setPosition({0, 0});
    number._key = hit;
    number._key2 = type;
    _headUI->addChild(holderOf(number));
    moveToWorldPoint(number);
    _bloodList.emplace_back(number);

    if (type == Burst) {
        burst(number, ending(number));
    } else {
        fly(number, type, ending(number));
    }
}

// The number owns its whole motion, so that it leaves the head even when this render has been dropped meanwhile.
Action HeadRender2::ending(ui::Text& number) {
    return {number, [self = Handle<HeadRender2>(this), &number] {
                holderOf(number).removeFromParent();
                Pool::recover(kNumberSign, &number);
                if (self) std::erase(self->_bloodList, Handle<ui::Text>(number));
            }};
}

}  // namespace GameWorld::UI::Component
