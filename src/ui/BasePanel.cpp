/*
 * Takes a panel from its first show to finished content, and places, announces and clears it on
 * later shows and hides. Loading has two delayed steps, the package and then the content; a show
 * during that time does nothing, and `onContentCreated` makes up for it. `initConfig` must come
 * before `OnInit`: once the package name has been filled in from the panel's own name, the table's
 * row is no longer read.
 */
#include "ui/BasePanel.h"

#include "data/config/GlobalConfigManager.h"
#include "data/config/PanelCfg.h"
#include "frame/assets/UIManager.h"
#include "frame/sound/SoundManager.h"
#include "platform/core/Timers.h"
#include "platform/ui/Ui.h"
#include "ui/NotificationIDsMgr.h"
#include "ui/renders/ModelRender.h"

namespace GameWorld::UI::Panel {
namespace {

// The other placements count through a grid of three by three, row by row from the top left.
constexpr int kUnmoved = -1;
constexpr int kFullScreen = 0;
constexpr int kTopLeft = 1;
constexpr int kBottomRight = 9;
constexpr int kGridSide = 3;

constexpr float kBackKeyDelay = 0.1f;

/// The spot of the screen that a placement keeps to, in fractions of its size.
Vec2 spotOf(int placement) {
    // Placements outside the grid, full screen among them, get the top left corner. Inside it,
    // placement 6 is cell 5, so column 2 and row 1, which gives (1, 0.5): the right edge at half
    // height.
    if (placement < kTopLeft || placement > kBottomRight) return {0, 0};
    const int cell = placement - kTopLeft;
    return Vec2(cell % kGridSide, cell / kGridSide) / 2.0f;
}

bool isThereAndVisible(Handle<ui::Button> button) {
    return button && button->isVisible();
}

}  // namespace

BasePanel::BasePanel(std::string name, std::vector<int> notifications)
    : strName(std::move(name)), notis_active(std::move(notifications)) {
    setName(strName);
}

BasePanel::~BasePanel() = default;

void BasePanel::initConfig() {
    const PanelCfg::C_p_cfg* row = GlobalConfigManager::PanelCfg2()->cfg.find(strName);
    // A package name that is already set means the row has been read, so later changes to the
    // fields are not overwritten.
    if (!row || !packName.empty()) return;

    packName = row->u;
    posType = row->p;
    posX = row->x;
    posY = row->y;
    _isChildPanel = row->child;
    pop = row->pop;
    _sound = row->sound;
    setModal(row->modal);
    if (row->so != 0) setSortingOrder(row->so);
}

void BasePanel::OnInit() {
    if (packName.empty()) packName = strName;
    panelState = State::LoadingPackage;
    UIManager::LoadUI(packName, {this, &BasePanel::onPackageLoaded});
}

// Both steps of loading belong to the panel, so neither runs once it has been disposed.
void BasePanel::onPackageLoaded() {
    panelState = State::CreatingContent;
    ui::createLater(packName, strName, {this, &BasePanel::onContentCreated});
}

void BasePanel::onContentCreated(ui::Component& created) {
    // The first content stays; a second one is disposed of, or the children would be bound twice.
    if (isReady()) {
        Log::warning("已实例化面板{}", strName);
        created.dispose();
        return;
    }
    setContent(created);
    // Set before the calls below, because `OnShown` returns at once while the panel is not ready.
    panelState = State::Ready;
    m_close2 = bindCloseButton("m_close2");
    m_close3 = bindCloseButton("m_close3");
    CreateComponents();
    OnShown();
}

Handle<ui::Button> BasePanel::bindCloseButton(std::string_view path) {
    const Handle<ui::Button> button = findChild<ui::Button>(path);
    if (button) button->onClick.add(this, &BasePanel::onClickClose);
    return button;
}

void BasePanel::OnShown() {
    if (!isReady()) return;
    NotificationIDsMgr::register_(*this, notis_active);
    place();
    if (!_sound.empty()) SoundManager::play(_sound);
    OnShowed();
    timers().after(kBackKeyDelay, this, &BasePanel::OnCollider);
}

void BasePanel::place() {
    if (posType == kUnmoved) return;
    if (posType == kFullScreen) {
        makeFullScreen();
        // A full-screen child keeps its position. Any other full-screen panel goes on and is moved
        // to the table's offset.
        if (_isChildPanel) return;
    }
    const Vec2 spot = spotOf(posType);
    // The room left over beside the panel. On a root 1000 wide, a panel 401 wide leaves 599;
    // placement 5 takes half, 299.5, cut to 299, and an `x` of 10 makes it 309.
    const Vec2 spare = glm::trunc(ui::root().size() - size());
    setAnchor(spot);
    setPosition(glm::trunc(spare * spot) + Vec2(posX, posY));
}

void BasePanel::OnCollider() {
    const PanelCfg::C_p_cfg* row = GlobalConfigManager::PanelCfg2()->cfg.find(strName);
    if (!isShowing() || !row) return;

    // "m_close" is looked up here because this class does not bind it. A hidden button does not
    // count, but the table's `back` admits the back key without any button.
    const bool hasCloseButton = isThereAndVisible(m_close2) || isThereAndVisible(m_close3) ||
                                isThereAndVisible(findChild<ui::Button>("m_close"));
    if (hasCloseButton || row->back) setTakesBackKey(true);
}

void BasePanel::OnHide() {
    isLeaving = false;
    // Otherwise a step left over from this show could run early in the next one.
    timers().remove(this, &BasePanel::OnCollider);
    removeFromParent();
    removeModelAll();
    if (isReady()) OnHided();
}

void BasePanel::OnClosePanel() {
    PanelMgr::hide(strName);
}

void BasePanel::unregister() {
    NotificationIDsMgr::unregister(strName, notis_active);
}

void BasePanel::showModel(int index, const std::string& path, ui::Graph& holder, Vec3 position, Vec3 scale,
                          Vec3 rotation) {
    // A new slot starts with an empty reference. A used one keeps its renderer, which only changes
    // its model.
    Ref<ModelRender>& render = _model[index];
    if (!render) render = makeRef<ModelRender>();
    holder.setVisible(true);
    render->change(path, holder, position, scale, rotation);
}

void BasePanel::removeModel(int index) {
    // An unused index gives an empty node, so nothing happens.
    if (const auto slot = _model.extract(index)) slot.mapped()->remove();
}

void BasePanel::removeModelAll() {
    // The map is emptied first and the loop runs over the old entries, so a change to `_model`
    // meanwhile cannot disturb it.
    for (const auto& [index, render] : std::exchange(_model, {})) render->remove();
}

}  // namespace GameWorld::UI::Panel
