/*
 * Shows the worn equipment, the character model and a scrolling bag of equipment and items.
 * Notifications and button presses lead either to refresh, which rebuilds and sorts the data, or
 * to showList, which draws only the rows in view and runs again on every scroll. Cells and row
 * backgrounds are recycled through two pools, and a cell's _key tells what it shows. A pending
 * choice of slot lives in m_select from startChoice until a slot or the mask is tapped, or the
 * panel is shown afresh or hidden.
 */
#include "screens/progression/EquipmentMainPanel.h"

#include <algorithm>

#include "data/config/GlobalConfigManager.h"
#include "data/config/ItemData.h"
#include "data/player/EquipData.h"
#include "data/player/Ids.h"
#include "data/player/PlayerManager.h"
#include "frame/Pool.h"
#include "frame/scenes/SceneManager.h"
#include "meta/DataManager.h"
#include "meta/EquipManager.h"
#include "meta/NewGuideManager.h"
#include "meta/PlaceManager.h"
#include "platform/core/Timers.h"
#include "platform/render/Camera.h"
#include "platform/scene/Node.h"
#include "platform/ui/Ui.h"
#include "screens/progression/EquipPieces.h"
#include "ui/NotificationIDsMgr.h"
#include "ui/renders/ModelRender2.h"
#include "ui/widgets/DTextField.h"
#include "ui/widgets/ItemRener.h"

namespace GameWorld::UI::Panel {
namespace {

constexpr const char* kCellPool = "bag_icon";
constexpr const char* kRowPool = "bag_bg";
/// "ui://Common/Item" with texts that stay readable at `kCellScale`.
constexpr const char* kCellItem = "ui://Equipment/BagItem";
constexpr const char* kRowItem = "ui://Equipment/Comp_BagItemBg";
constexpr const char* kSlotPicture = "ui://Common/EquipType_";
constexpr const char* kPlayerModel = "Actor/Prefabs/Player/100/A_P_Player_100.prefab";
constexpr const char* kBackdrop = "Actor/Prefabs/ui/wall.prefab";
constexpr const char* kWeaponModel = "Actor/Prefabs/Weapon/{0}/A_P_Weapon_{0}.prefab";
constexpr const char* kWeaponController = "Actor/Prefabs/Weapon/{0}/A_C_Weapon_{0}.controller";

constexpr Vec3 kModelPosition{0, 0, 1};
constexpr Vec3 kModelScale{2, 2, 2};
constexpr Vec3 kModelRotation{0, 180, 0};
constexpr float kCellScale = 0.85f;
// Between the lobby's side menus, which stand over the tab's edges.
constexpr int kColumns = 4;
constexpr float kFirstColumn = 190;
constexpr float kColumnStep = 180;
constexpr float kTitleHeight = 90;
/// Below the rows: the bag's own header and margins.
constexpr int kBagMargin = 290;
/// Far enough that the bag fills the view, and short enough that the labels above it stay whole below the top bar.
constexpr float kBagTop = 740;
constexpr float kRedSeconds = 3;
constexpr float kScoreSeconds = 1;
constexpr int kFirstEquipType = 101;
constexpr int kChoicePage = 3;
constexpr int kWornPage = 1;
constexpr int kEmptyPage = 0;
constexpr int kTypeFirstSort = 1;
constexpr int kQualityFirstSort = 0;

// Fills each {0} of the pattern with the same number: for 7 the weapon model becomes
// "Actor/Prefabs/Weapon/7/A_P_Weapon_7.prefab". The pattern is a run-time argument here, which is
// why it goes through fmt::runtime.
std::string withRes(const char* pattern, int res) {
    return fmt::format(fmt::runtime(pattern), res);
}

// Takes the handle by reference and nulls it, so the caller's vector or map entry reads as empty
// and the pooled object isn't used from two places. An empty handle is left alone.
void putBack(const char* pool, Handle<ui::Component>& object) {
    if (!object) return;
    object->removeFromParent();
    Pool::recover(pool, object);
    object = nullptr;
}

}  // namespace

REGISTER_PANEL(EquipmentMainPanel);

void EquipmentMainPanel::CreateComponents() {
    bind(_bgScroll, "n32").scrollPane().onScroll.add(this, &EquipmentMainPanel::showList);
    bind(bag, "n32/bag");
    // The title starts detached and is held by its handle; showList attaches it when its place
    // scrolls into view.
    bind(m_itemTitle, "n32/bag/m_itemTitle").removeFromParent();
    bind(MoreBtn, "n32/MoreBtn").onClick.add(this, &EquipmentMainPanel::onMore);
    m_score = MoreBtn->child<DTextField>("title");
    m_value = MoreBtn->child<ui::Text>("n6");
    m_valueT0 = MoreBtn->transition("t0");
    bind(Btn1, "n32/Btn1").onClick.add(this, &EquipmentMainPanel::onRecover);
    combine_remind = Btn1->controller("remind");
    bind(BagBtn, "n32/BagBtn").onClick.add(this, &EquipmentMainPanel::onBagUp);
    _newT0 = BagBtn->transition("t0");
    bind(m_sortBtn, "n32/m_sortBtn").onClick.add(this, &EquipmentMainPanel::onChangeSort);
    bind(Mask0, "n32/Mask0").onTouchEnd.add(this, &EquipmentMainPanel::onMaskClick);
    bind(model, "n32/model");
    bind(income_btn, "n32/n113").onClick.add(this, &EquipmentMainPanel::OpenIncomePanelClick);

    const auto bindSlot = [&](int slot, Handle<ui::Component>& com, Handle<ui::Controller>& con,
                              Handle<ui::Button>& button, int picture) {
        com = child<ui::Component>("n32/Equip" + std::to_string(slot));
        con = com->controller("c1");
        button = com->child<ui::Button>("Equip");
        com->child<ui::Image>("typeImg").setUrl(kSlotPicture + std::to_string(picture));
        // The click handlers read the slot number back from the sender's _key, so it must stay on
        // the component that carries the onClick.
        com->_key = slot;
        // Guns and trinkets have two slots each, so their taps may answer a pending choice; the
        // other slots only open the tip of the worn piece.
        const bool choosesSlot = slot == BodySlot::Gun || slot == BodySlot::Trinket || slot == kSecondWeaponSlot ||
                                 slot == kSecondTrinketSlot;
        if (choosesSlot) {
            com->onClick.add(this, &EquipmentMainPanel::onWeapClick);
        } else {
            com->onClick.add(this, &EquipmentMainPanel::onBodyEquip);
        }
    };
    for (int slot = 0; slot < kBodySlots; ++slot) bindSlot(slot, _bodyCom[slot], _bodyCon[slot], _body[slot], slot + 1);
    // The second slots live in their own members outside the arrays, and borrow the type picture
    // of the first gun and trinket slot.
    bindSlot(kSecondWeaponSlot, Equip50Com, Equip50Con, Equip50, BodySlot::Gun + 1);
    bindSlot(kSecondTrinketSlot, Equip51Com, Equip51Con, Equip51, BodySlot::Trinket + 1);
}

void EquipmentMainPanel::OnShowed() {
    income_btn->setVisible(PlaceManager::ChackIsOpen());
    m_select = nullptr;
    Mask0->setVisible(false);
    const ui::ScrollPane& scroll = _bgScroll->scrollPane();
    // The height that reaches from the bag's top to the bottom of the view. With the scroll at 0,
    // a view of 1500 and the bag at 900 it is 600.
    minBagHeight = static_cast<int>(scroll.position().y + scroll.viewSize().y - bag->y());

    if (SceneManager::_uiModel) {
        SceneManager::_uiModel->setActive(true);
        const Handle<Node> camera = SceneManager::_uiModel->find("UIModelCamera");
        if (camera) model->showCamera(camera->findComponent<Camera>());
    }
    // The character comes before updateBodyEquip, because showModel2 sets the weapon's animator
    // only on a _model that exists.
    showModel();

    // The sort is reset before refresh, which already orders the equipment by it.
    m_sortType = kTypeFirstSort;
    m_sortBtn->setText(GlobalConfigManager::getContent("equip_2"));
    refresh();
    updateBodyEquip();
    updateAtt(false);
    // OnShowed also runs on ID_UpdateAllData while the panel is open, so an existing backdrop is
    // kept.
    if (!_model3) {
        _model3 = makeRef<ModelRender2>();
        _model3->change(kBackdrop, kModelPosition, kOne, kZero);
    }
    timers().every(kRedSeconds, this, &EquipmentMainPanel::updateRed);
    // Run once by hand, so the reminder doesn't wait for the timer.
    updateRed();
    NotificationIDsMgr::send(ID_UpdateMainRed);
}

void EquipmentMainPanel::OnHided() {
    // The timer would outlive a panel that a language change disposes.
    timers().remove(this, &EquipmentMainPanel::updateRed);
    if (SceneManager::_uiModel) SceneManager::_uiModel->setActive(false);
    m_select = nullptr;
    for (Ref<ModelRender2>* render : {&_model, &_model2, &_model3}) {
        if (*render) (*render)->remove();
        *render = nullptr;
    }
    // Without this reset, showModel2 would take the same gun for already shown on the next opening
    // and load no weapon model.
    weapon_res = 0;
}

void EquipmentMainPanel::HandleNotification(int notify_id, const Value& arg) {
    switch (notify_id) {
        case ID_UpdateBagItem:
        case ID_AddBagItem: refresh(); break;
        // Redraws without sorting again or emptying the cells, so cells whose _key still matches
        // are left as they are.
        case ID_UpdateBagItem2: showList(); break;
        case ID_UpdateBodyEquip: updateBodyEquip(); break;
        case ID_UpdatePlayerAtt: updateAtt(true); break;
        case ID_SelectEquip: startChoice(arg.ref<EquipData>()); break;
        case ID_UpdateAllData: OnShowed(); break;
        // An argument that isn't an integer falls back to slot 0.
        case ID_AddBodyEquip: highlightSlot(arg.isInteger() ? arg.toInt() : 0); break;
        case ID_UpdatePowerChange: {
            const int change = arg.valueOr(0);
            // Only a gain uses "equip_40"; zero and losses share "equip_41".
            m_value->setText(GlobalConfigManager::getContent(change > 0 ? "equip_40" : "equip_41", change));
            m_valueT0->play();
            break;
        }
        default: break;
    }
}

void EquipmentMainPanel::updateRed() {
    combine_remind->setPage(EquipManager::hasCombine() ? 1 : 0);
}

void EquipmentMainPanel::updateAtt(bool counting) {
    // A zero duration is used on opening, while later attribute changes count towards the new
    // score over a second.
    m_score->tween(PlayerManager::GetScore(), counting ? kScoreSeconds : 0);
}

void EquipmentMainPanel::updateBodyEquip() {
    for (int slot = 0; slot < kBodySlots; ++slot) {
        if (!_bodyCon[slot]) continue;
        const Ref<EquipData> worn = PlayerManager::getBodyEquip(slot);
        _bodyCon[slot]->setPage(worn ? kWornPage : kEmptyPage);
        if (worn) ItemRener::showItem(_body[slot], worn, NAME);
    }
    for (const int slot : {kSecondWeaponSlot, kSecondTrinketSlot}) {
        const Ref<EquipData> worn = PlayerManager::getBodyEquip(slot);
        (slot == kSecondWeaponSlot ? Equip50Con : Equip51Con)->setPage(worn ? kWornPage : kEmptyPage);
        ItemRener::showItem(slot == kSecondWeaponSlot ? Equip50 : Equip51, worn, NAME);
    }
    // With no gun in the first slot, or one whose item is missing, the weapon model stays as it
    // was.
    if (const ItemData* gun = itemOfPiece(PlayerManager::getBodyEquip(BodySlot::Gun))) showModel2(gun->SceneRes);
}

void EquipmentMainPanel::showModel() {
    // The object and its completion handler are set up once; a repeated call only changes the
    // model again.
    if (!_model) {
        _model = makeRef<ModelRender2>();
        _model->_complete.add(this, &EquipmentMainPanel::onModelComplete);
    }
    _model->change(kPlayerModel, kModelPosition, kModelScale, kModelRotation);
}

void EquipmentMainPanel::showModel2(int res) {
    // updateBodyEquip calls this on every equipment change, so the same gun must not reload its
    // model.
    if (res == weapon_res) return;
    weapon_res = res;
    if (_model2) _model2->remove();
    _model2 = makeRef<ModelRender2>();
    _model2->_complete.add(this, &EquipmentMainPanel::onModelComplete);
    _model2->change(withRes(kWeaponModel, res), kModelPosition, kModelScale, kModelRotation);
    if (_model) _model->changeAnimator(withRes(kWeaponController, res));
}

void EquipmentMainPanel::onModelComplete() {
    // Loading can finish after the panel has been hidden. Whichever model completes, the action is
    // requested on both, so character and weapon are started together.
    if (!isShownOnStage()) return;
    for (const Ref<ModelRender2>& render : {_model, _model2}) {
        if (render) render->playAct(EAnimatorState::Show, true);
    }
}

// Rebuilds the item ids and empties every cell and background before drawing again. Needed when
// contents change, because showIcon skips a cell whose _key already matches and would keep an old
// count on screen.
void EquipmentMainPanel::refresh() {
    itemList.clear();
    for (const auto& [id, count] : DataManager::player->item) itemList.push_back(id);
    std::ranges::stable_sort(itemList, &EquipmentMainPanel::onItemSort);

    for (std::vector<Handle<ui::Component>>* icons : {&_equipIcon, &_goodIcon}) {
        for (Handle<ui::Component>& cell : *icons) {
            // Cleared before pooling, so a cell that is handed out again for the same piece or id
            // is still redrawn.
            if (cell) cell->_key = Value();
            putBack(kCellPool, cell);
        }
        icons->clear();
    }
    for (std::map<int, Handle<ui::Component>>* backgrounds : {&_equipBg, &_goodBg}) {
        for (auto& [row, background] : *backgrounds) putBack(kRowPool, background);
        backgrounds->clear();
    }
    changeSort();
}

void EquipmentMainPanel::changeSort() {
    // Sorts the player's own list in place, which lets showIcon use a cell's position directly as
    // an index into it. Equal pieces keep their order.
    std::ranges::stable_sort(DataManager::player->equip,
                             [this](const Ref<EquipData>& a, const Ref<EquipData>& b) { return onEquipSort(a, b); });
    showList();
}

// Compares by two keys whose order depends on m_sortType, then by Type_Equip and higher level.
// Take type 101 of quality 2 against type 102 of quality 5: type first puts the former ahead,
// quality first the latter.
bool EquipmentMainPanel::onEquipSort(const Ref<EquipData>& a, const Ref<EquipData>& b) const {
    const ItemData* first = itemOfPiece(a);
    const ItemData* second = itemOfPiece(b);
    if (const auto decided = missingItemGoesLast(first, second)) return *decided;
    const auto byType = [&]() { return first->Type <=> second->Type; };
    // The operands are swapped so that higher quality comes first, while byType runs upwards.
    const auto byQuality = [&]() { return second->Qua <=> first->Qua; };
    const std::strong_ordering firstKey = m_sortType == kTypeFirstSort ? byType() : byQuality();
    if (firstKey != 0) return firstKey < 0;
    const std::strong_ordering secondKey = m_sortType == kTypeFirstSort ? byQuality() : byType();
    if (secondKey != 0) return secondKey < 0;
    if (first->Type_Equip != second->Type_Equip) return first->Type_Equip < second->Type_Equip;
    return a->Level > b->Level;
}

bool EquipmentMainPanel::onItemSort(int16_t a, int16_t b) {
    const ItemData* first = GlobalConfigManager::findItem(a);
    const ItemData* second = GlobalConfigManager::findItem(b);
    if (const auto decided = missingItemGoesLast(first, second)) return *decided;
    if (first->Qua != second->Qua) return first->Qua > second->Qua;
    // Ids of equal quality fall back to the smaller id, so the order doesn't depend on how the
    // items were collected.
    return a < b;
}

void EquipmentMainPanel::onChangeSort() {
    m_sortType = m_sortType == kTypeFirstSort ? kQualityFirstSort : kTypeFirstSort;
    m_sortBtn->setText(GlobalConfigManager::getContent(m_sortType == kTypeFirstSort ? "equip_2" : "equip_1"));
    changeSort();
}

// Works out which part of the bag is in view, draws the equipment, then the title and the items
// below it, and finally sizes the bag. Both sections get the same window and are stacked through
// the bottom edge that showIcon returns.
void EquipmentMainPanel::showList() {
    if (!isReady()) return;
    const ui::ScrollPane& scroll = _bgScroll->scrollPane();
    const float scrollY = scroll.position().y;
    const float viewHeight = scroll.viewSize().y;
    // Both limits are measured from the bag's top. With a scroll of 900, the bag at 700 and a view
    // of 1200, start is 200 and end is 1400; a view beginning above the bag gives a start of 0.
    const int start = std::max(0, static_cast<int>(scrollY - bag->y()));
    const int end = static_cast<int>(scrollY + viewHeight - bag->y());

    // Rounds up to whole rows and keeps at least one, which carries the note of an empty section:
    // 0 gives 1, 4 gives 1 and 5 gives 2.
    const auto rowsFor = [](int count) { return std::max(1, (count + kColumns - 1) / kColumns); };
    const int equipRows = rowsFor(countOf(DataManager::player->equip));
    const int itemRows = rowsFor(countOf(itemList));

    const int equipEnd = showIcon(true, equipRows, 0, start, end, _equipIcon, _equipBg);
    // The returned edge lies above end only when no equipment row is left below the view, so the
    // title can't appear in the middle of the equipment.
    if (equipEnd < end && equipEnd + kTitleHeight >= start) {
        if (m_itemTitle->parent() != bag) bag->addChild(*m_itemTitle);
        m_itemTitle->setY(static_cast<float>(equipEnd));
    } else {
        m_itemTitle->removeFromParent();
    }
    // When the equipment runs past the view, this lands at or below end; the call then draws no
    // item row and only recycles cells that were showing.
    const int itemTop = equipEnd + static_cast<int>(m_itemTitle->height());
    showIcon(false, itemRows, itemTop, start, end, _goodIcon, _goodBg);

    // Uses all rows and not just the drawn ones, so the scroll range covers the whole bag. The
    // minimum keeps a nearly empty bag down to the view's bottom edge.
    const int height = std::max((equipRows + itemRows) * IconHeight + kBagMargin, minBagHeight);
    bag->setHeight(static_cast<float>(height));
    if (bag->y() + static_cast<float>(height) > viewHeight) {
        // showList runs on every scroll, so a loop that is already playing must not be started
        // again.
        if (!_newT0->isPlaying()) _newT0->playLooped();
    } else {
        _newT0->stop();
    }
}

// Draws one section's rows that meet the window and releases the cells of the others. Positions
// index both icons and the section's data. The result is the bottom of the last row starting above
// end, or top when none does.
int EquipmentMainPanel::showIcon(bool equipSection, int rows, int top, int start, int end,
                                 std::vector<Handle<ui::Component>>& icons,
                                 std::map<int, Handle<ui::Component>>& backgrounds) {
    Ref<EquipData> guidePiece;
    if (equipSection) {
        guidePiece = findGuideEquip();
        // Cleared once per pass, in the equipment section, and set again only if the guide's piece
        // gets a cell in view; the item section leaves it alone.
        NewGuideManager::AssignObj = nullptr;
    }
    const int count = equipSection ? countOf(DataManager::player->equip) : countOf(itemList);
    // The vector grows but isn't shortened here, so it can hold cells past count, which the loops
    // below return to the pool.
    if (countOf(icons) < count) icons.resize(count);

    int sectionEnd = top;
    for (int row = 0; row < rows; ++row) {
        const int rowTop = top + row * IconHeight;
        // Rows above the view count too, since the next section is placed by this edge.
        if (rowTop < end) sectionEnd = rowTop + IconHeight;
        const bool isVisible = rowTop < end && rowTop + IconHeight >= start;

        Handle<ui::Component>& background = backgrounds[row];
        if (!isVisible) {
            // A background is only detached and stays in the map for its row, while the cells go
            // back to the pool for other rows.
            if (background) background->removeFromParent();
            for (int column = 0; column < kColumns; ++column) {
                const int position = row * kColumns + column;
                if (position < countOf(icons)) putBack(kCellPool, icons[position]);
            }
            continue;
        }

        if (!background) background = Pool::getItemByClass<ui::Component>(kRowPool);
        if (!background) background = ui::create<ui::Component>(kRowItem);
        // Added at index 0, so it lies behind the cells.
        if (background->parent() != bag) bag->addChildAt(*background, 0);
        background->setPosition({0, static_cast<float>(rowTop)});
        ui::Text& emptyNote = background->child<ui::Text>("m_empty");
        emptyNote.setVisible(count == 0);
        if (count == 0)
            emptyNote.setText(GlobalConfigManager::getContent(equipSection ? "equip_noGear" : "equip_noItems"));

        for (int column = 0; column < kColumns; ++column) {
            const int position = row * kColumns + column;
            // The last row may be partly filled: with 5 pieces, position 4 gets a cell, and
            // positions 5 to 7 give back whatever they held.
            if (position >= count) {
                if (position < countOf(icons)) putBack(kCellPool, icons[position]);
                continue;
            }
            Handle<ui::Component>& cell = icons[position];
            if (!cell) cell = Pool::getItemByClass<ui::Component>(kCellPool);
            // Scale and click handler are set at creation only. A pooled cell has been through
            // here already, and adding the handler again would open the tip twice.
            if (!cell) {
                cell = ui::create<ui::Component>(kCellItem);
                cell->setScale(kCellScale);
                cell->onClick.add(this, &EquipmentMainPanel::onClickItem);
            }
            if (cell->parent() != bag) bag->addChild(*cell);
            // Columns run from 190 in steps of 180, so the fourth one stands at 730.
            cell->setPosition(
                {kFirstColumn + kColumnStep * static_cast<float>(column), static_cast<float>(rowTop + 1)});
            if (equipSection) {
                const Ref<EquipData>& piece = DataManager::player->equip[position];
                // Scrolling passes here constantly, so a cell that already shows this piece isn't
                // drawn again.
                if (cell->_key.ref<EquipData>() != piece) ItemRener::showItem(cell, piece, NAME);
                if (guidePiece && piece == guidePiece) NewGuideManager::AssignObj = cell;
            } else {
                const int16_t id = itemList[position];
                // Null when the cell was cleared or last showed a piece of equipment, and the item
                // is then drawn.
                const int16_t* shown = cell->_key.tryAs<int16_t>();
                if (!shown || *shown != id) ItemRener::showItem(*cell, id, NAME, PlayerManager::getItemNum(id));
            }
        }
    }
    return sectionEnd;
}

// Finds the bag piece the current guide step points at: a positive step value is looked up first,
// then a positive gun value. No current step, or neither value, gives null.
Ref<EquipData> EquipmentMainPanel::findGuideEquip() const {
    const NewGuideManager::Step* step = NewGuideManager::CurStepCfg;
    if (!step) return nullptr;
    if (step->step > 0) return PlayerManager::getBagEquipByTypeAndQua(step->step);
    if (step->gun > 0) return PlayerManager::getBagGunByType(step->gun);
    return nullptr;
}

// Begins the choice between the two slots a gun or trinket can go to. The piece waits in m_select
// until onWeapClick puts it on or onMaskClick drops it.
void EquipmentMainPanel::startChoice(const Ref<EquipData>& equip) {
    m_select = equip;
    const ItemData* item = itemOfPiece(equip);
    if (!item) return;
    Mask0->setVisible(true);
    // The mask is raised first and the two slots after it, so they stand above it and can still be
    // tapped.
    Mask0->bringToFront();
    // Type 101 goes to the gun slots; whatever else arrives here goes to the trinket slots.
    const bool isGun = item->Type == kFirstEquipType;
    for (const int slot : isGun ? std::array{int{BodySlot::Gun}, kSecondWeaponSlot}
                                : std::array{int{BodySlot::Trinket}, kSecondTrinketSlot}) {
        const bool isSecond = slot >= kSecondWeaponSlot;
        const Handle<ui::Component> com =
            isSecond ? (slot == kSecondWeaponSlot ? Equip50Com : Equip51Com) : _bodyCom[slot];
        const Handle<ui::Controller> con =
            isSecond ? (slot == kSecondWeaponSlot ? Equip50Con : Equip51Con) : _bodyCon[slot];
        com->bringToFront();
        con->setPage(kChoicePage);
    }
    _bgScroll->scrollPane().setY(0);
}

void EquipmentMainPanel::highlightSlot(int slot) {
    // The slots are redrawn first, so the glow plays over the piece just put on. A number that
    // matches no slot leaves both handles empty and ends after this redraw.
    updateBodyEquip();
    Handle<ui::Button> button;
    Handle<ui::Component> com;
    if (slot < kSecondWeaponSlot && slot >= 0 && slot < kBodySlots) {
        button = _body[slot];
        com = _bodyCom[slot];
    } else if (slot == kSecondWeaponSlot) {
        button = Equip50;
        com = Equip50Com;
    } else if (slot == kSecondTrinketSlot) {
        button = Equip51;
        com = Equip51Com;
    }
    if (!button || !com) return;
    if (_bgScroll->scrollPane().position().y < com->y()) _bgScroll->scrollPane().setY(0);
    if (const Handle<ui::Transition> glow = button->findTransition("t4")) glow->play();
}

void EquipmentMainPanel::onClickItem(ui::TouchEvent& touch) {
    if (touch.sender) PanelMgr::showItemTip(touch.sender->_key, true);
}

void EquipmentMainPanel::onBodyEquip(ui::TouchEvent& touch) {
    if (!touch.sender) return;
    const Ref<EquipData> worn = PlayerManager::getBodyEquip(touch.sender->_key.valueOr(0));
    if (worn) PanelMgr::showItemTip(worn, false);
}

// Has two meanings: with a piece waiting in m_select the tap puts it into this slot, otherwise it
// opens the tip of what is worn there.
void EquipmentMainPanel::onWeapClick(ui::TouchEvent& touch) {
    if (!touch.sender) return;
    const int slot = touch.sender->_key.valueOr(0);
    if (!m_select) {
        const Ref<EquipData> worn = PlayerManager::getBodyEquip(slot);
        if (worn) PanelMgr::showItemTip(worn, false);
        return;
    }
    // The exchange empties m_select before the update runs, so whatever the update sets off finds
    // no choice pending.
    PlayerManager::updateBodyEquip(std::exchange(m_select, nullptr), true, slot);
    Mask0->setVisible(false);
}

void EquipmentMainPanel::onMaskClick() {
    m_select = nullptr;
    Mask0->setVisible(false);
    // Puts the two slots back from the choice page to worn or empty.
    updateBodyEquip();
}

void EquipmentMainPanel::onMore() {
    PanelMgr::ShowPanel("RoleAttitudePanel", true);
}

void EquipmentMainPanel::onRecover() {
    PanelMgr::ShowPanel("DEquipEvolutionPanel", true);
}

void EquipmentMainPanel::onBagUp() {
    _bgScroll->scrollPane().setY(kBagTop, ui::Scroll::Animated);
}

void EquipmentMainPanel::OpenIncomePanelClick() {
    PanelMgr::ShowPanel("DEquipTeaAttPanel");
}

}  // namespace GameWorld::UI::Panel
