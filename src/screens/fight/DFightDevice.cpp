/*
 * Draws the sight of the current gun and moves it. Four images are laid out from the gun's aiming
 * record: a number of arms and, if a slot is left, a centre image. A shot moves or scales the arms
 * by one step, and the update of each frame takes them back; _back ends the return of moving arms
 * until the next shot or gun change. The same update asks GunManager what lies under the sight and
 * sets page and colour by the answer.
 */
#include "screens/fight/DFightDevice.h"

#include "data/config/FightCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "fight/actors/BaseObject.h"
#include "fight/run/FightManager.h"
#include "fight/weapons/GunManager.h"
#include "platform/core/Timers.h"
#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {
namespace {

// The elements of an arm row.
constexpr int kRest = 1;
// The limit bounds an arm's position or scale, the step is added for each shot and the back value
// for each frame, so its sign must run against the step's. Inside these lists x is element 1 and y
// element 2.
constexpr int kLimit = 2;
constexpr int kStep = 3;
constexpr int kBack = 4;

std::string fightImage(const std::string& name) {
    return fmt::format("ui://battle_fight/{}", name);
}

const GunCfg::C_g_cfg_aiming* aiming() {
    return GunManager::Instance().temp_aiming;
}

/// A shot's step along one axis of a moving arm: it stops at the limit on either side of 0.
float spread(float value, float step, float limit) {
    const float moved = value + step;
    // The limit carries the sign of its side: 10 + 4 with limit 12 stops at 12, and -10 - 4 with
    // limit -12 stops at -12.
    if (moved > 0) return std::min(moved, limit);
    if (moved < 0) return std::max(moved, limit);
    return moved;
}

}  // namespace

REGISTER_PANEL(DFightDevice);

DFightDevice::DFightDevice() : BasePanel(NAME, {ID_StartShoot, ID_ChangeGun, ID_DeadShot}) {}

void DFightDevice::CreateComponents() {
    bind(_con, "con");
    for (int slot = 0; slot < 4; ++slot) m_list[slot] = _con->child<ui::Image>(fmt::format("n{}", slot));
    bind(m_hp, "con/m_hp");
    m_hp->setAlpha(0);
    m_hp->setVisible(false);
    bind(disctr, "c1");
    bind(t0, "t0");
}

void DFightDevice::OnShowed() {
    updateSkin();
    timers().everyFrame(this, &DFightDevice::update);
}

void DFightDevice::OnHided() {
    timers().remove(this, &DFightDevice::update);
}

void DFightDevice::HandleNotification(int notify_id, const Value& /*arg*/) {
    switch (notify_id) {
        case ID_StartShoot:
            _back = false;
            update(true);
            break;
        case ID_ChangeGun:
            _back = false;
            updateSkin();
            break;
        case ID_DeadShot: t0->play(); break;
        default: break;
    }
}

void DFightDevice::updateSkin() {
    const GunCfg::C_g_cfg_aiming* record = aiming();
    if (!record) {
        _con->setVisible(false);
        return;
    }
    _con->setVisible(true);
    _config = &record->data;
    _type = record->type;
    // Row 0 is not used, so n rows make n - 1 arms. With n = 4, rows 1 to 3 fill slots 0 to 2 and
    // slot 3 can take the centre image; with n = 5 the arms fill all four slots.
    const int n = _config->size();
    for (int i = 0; i < 4; ++i) {
        ui::Image& part = *m_list[i];
        if (i < n - 1) {
            // The rest list holds position x and y, pivot x and y, and the rotation, as elements 1
            // to 5.
            const FloatList& rest = (*_config)[i + 1][kRest];
            part.setVisible(true);
            part.setUrl(fightImage(record->fight_00));
            part.setPivot({rest[3], rest[4]});
            part.setPosition({rest[1], rest[2]});
            part.setRotation(rest[5]);
        } else if (i == n - 1 && record->res) {
            part.setVisible(true);
            part.setUrl(fightImage(record->res[1]));
            part.setPivot({0.5f, 0.5f}, true);
            part.setPosition({0, 0});
        } else {
            part.setVisible(false);
        }
    }
}

void DFightDevice::update(const Value& shot) {
    GunManager& gun = GunManager::Instance();
    if (!gun._RaycastHitInfo.node) {
        if (disctr->page() != 0) disctr->setPage(0);
        // Nothing under the sight: it must not stay red from the last target.
        updateColor(false);
        return;
    }
    Ref<BaseObject> aimed;
    gun.GetAimMonster(aimed);
    const bool isMonster = aimed && aimed->getObjectTypeString() == "Monster";
    // Page 1 marks a monster that is out of reach. Within reach the page goes back to 0 and the
    // colour tells the rest.
    if (GunManager::isInDistance()) {
        if (disctr->page() != 0) disctr->setPage(0);
        // Red exactly when a held finger fires.
        updateColor(gun.aimsToFire());
    } else if (const int page = isMonster ? 1 : 0; disctr->page() != page) {
        disctr->setPage(page);
    }

    if (_back || !_config || _config->size() < 2) return;
    // An empty value counts as no shot, so a call without one takes the branches that lead back to
    // rest.
    const bool isShot = shot.valueOr(false);
    const int n = _config->size();
    for (int i = 0; i < n - 1 && i < 4; ++i) {
        ui::Image& part = *m_list[i];
        if (!part.isVisible()) return;
        const FloatRows& row = (*_config)[i + 1];
        const FloatList& rest = row[kRest];
        const FloatList& limit = row[kLimit];
        // Any type but 0 scales its arms, each axis up to its own limit; type 0 moves them.
        if (isShot && _type != 0) {
            Vec2 scale = part.scale();
            if (scale.x < limit[1]) scale.x = std::min(scale.x + row[kStep][1], limit[1]);
            if (scale.y < limit[2]) scale.y = std::min(scale.y + row[kStep][2], limit[2]);
            part.setScale(scale);
        } else if (isShot) {
            const FloatList& step = row[kStep];
            const Vec2 now = part.position();
            Vec2 next = now;
            if (step[1] != 0) next.x = spread(now.x, step[1], limit[1]);
            if (step[2] != 0) next.y = spread(now.y, step[2], limit[2]);
            if (next != now) part.setPosition(next);
        } else if (_type != 0) {
            Vec2 scale = part.scale();
            // 1 is the scale at rest. The back value is added, so it must be negative to shrink
            // the arm: 1.3 with -0.2 gives 1.1 and then 1.
            if (scale.x > 1) scale.x = std::max(scale.x + row[kBack][1], 1.0f);
            if (scale.y > 1) scale.y = std::max(scale.y + row[kBack][2], 1.0f);
            part.setScale(scale);
        } else {
            const FloatList& back = row[kBack];
            const Vec2 now = part.position();
            Vec2 next = now;
            for (int axis = 0; axis < 2; ++axis) {
                if (back[axis + 1] == 0) continue;
                const float moved = now[axis] + back[axis + 1];
                const float home = rest[axis + 1];
                next[axis] = moved;
                // An arm that reaches or passes home on its own side snaps to it: home 10, at 12
                // with -3, gives 9 and so 10; home -10 mirrors this. _back stops the movement from
                // the next call on, while the remaining arms still get their step in this one.
                if ((moved > 0 && moved <= home) || (moved < 0 && moved >= home)) {
                    next[axis] = home;
                    _back = true;
                }
            }
            if (next != now) part.setPosition(next);
        }
    }
}

void DFightDevice::updateColor(bool b) {
    // Called frame after frame, so going on just at a change spares the image swaps and lets the
    // check at the end start once for each turn to red.
    if (b == _selectMonster) return;
    _selectMonster = b;
    const GunCfg::C_g_cfg_aiming* record = aiming();
    if (!_config || !record) return;
    const int n = _config->size();
    for (int i = 0; i < n - 1 && i < 4; ++i) m_list[i]->setUrl(fightImage(b ? record->fight_01 : record->fight_00));
    // The centre image sits in the slot after the arms, as in updateSkin, and there is none when
    // the arms take all four. res[1] is its plain image, res[2] the red one.
    if (record->res && n - 1 < 4) m_list[n - 1]->setUrl(fightImage(record->res[b ? 2 : 1]));
    // Chapter and level make one number to compare: chapter 2, level 5 is 2005.
    if (b && FightManager::CurChapter * 1000 + FightManager::CurLevel < GlobalConfigManager::FightCfg2()->checkgui) {
        FightManager::startCheck();
    }
}

}  // namespace GameWorld::UI::Panel
