/*
 * Finds, makes, shows and hides panels by name, and keeps each one made in panel_obj. Requests
 * from ShowPanel, ShowPanelByJump and tab hosts meet in show, which checks the unlock rule and the
 * table row, gets the panel from the cache or through reflection, hands it the parameter and puts
 * it on the stage. The same unlock rules, read from the panel table and compared with the player's
 * level and chapter, also decide which children of a screen are visible and what a refused jump
 * says.
 */
#include "ui/PanelMgr.h"

#include "data/GlobalFunction.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/PanelCfg.h"
#include "data/player/Ids.h"
#include "frame/helpers/ReflectHelper.h"
#include "meta/DataManager.h"
#include "meta/NewGuideManager.h"
#include "platform/core/Text.h"
#include "platform/ui/Package.h"
#include "ui/BaseTabPanel.h"
#include "ui/NotificationIDsMgr.h"

namespace GameWorld::UI::Panel {
namespace {

std::string classOf(const std::string& panelName) {
    return "GameWorld.UI.Panel." + panelName;
}

const PanelCfg::C_p_cfg* findRow(const std::string& panelName) {
    return GlobalConfigManager::PanelCfg2()->cfg.find(panelName);
}

/// A rule of the panel table: [_, level] or [_, level, stage key].
class UnlockRule {
public:
    // Cell 0 is not read. A rule without a stage key depends on the default that valueOr gives.
    explicit UnlockRule(const IntList& rule) : level_(rule[1]), stageKey_(rule.valueOr(2)) {}

    bool isMet() const { return hasLevel() && DataManager::player->chapter >= stageKey_; }

    /// In a sentence, or `briefly`, in a few letters for a small button.
    std::string describeWhatIsMissing(bool briefly = false) const {
        // The level is named first; the stage is mentioned only once the level is reached.
        if (!hasLevel()) return GlobalConfigManager::getContent(briefly ? "panel_1s" : "panel_1", level_);
        return GlobalConfigManager::getContent(briefly ? "panel_2s" : "panel_2", stageKey_ / kStagesPerChapter,
                                               stageKey_ % kStagesPerChapter);
    }

private:
    bool hasLevel() const { return DataManager::player->level >= level_; }

    int level_;
    int stageKey_;
};

/// The rule of the first screen on the way that is still locked: the panel's own, then, for a tab host's "NAME.N",
/// its tab N's.
const IntList* lockOnTheWay(std::string_view jump) {
    // "DMainPanel.4.2" splits into the name "DMainPanel" and the page 4; the rest is ignored. A
    // null result means that no lock was found, which includes an unknown panel or a page outside
    // the lists, so the caller goes on to open the panel as usual.
    const size_t dot = jump.find('.');
    const std::string name(jump.substr(0, dot));
    const PanelCfg::C_p_cfg* row = findRow(name);
    if (!row) return nullptr;
    if (row->open && !UnlockRule(row->open).isMet()) return &row->open;
    if (dot == std::string_view::npos || !row->m_tab) return nullptr;
    const std::string_view rest = jump.substr(dot + 1);
    const std::optional<int> page = parseInt(rest.substr(0, rest.find('.')));
    if (!page || *page < 0) return nullptr;
    // A host whose pages are sorted names the tab of each page.
    const int tab = !row->sort ? *page : *page + 1 < row->sort.size() ? row->sort[*page + 1] : -1;
    if (tab < 0 || tab + 1 >= row->m_tab.size()) return nullptr;
    const PanelCfg::C_p_cfg* tabRow = findRow(row->m_tab[tab + 1]);
    return tabRow && tabRow->open && !UnlockRule(tabRow->open).isMet() ? &tabRow->open : nullptr;
}

void noteWantedTab(BaseTabPanel& host, const Value& param) {
    // Other parameters, such as a plain true, leave the wanted tab as it was.
    if (param.is<int>()) host.tab_want_index = param.as<int>();
    if (param.is<Params>()) host.tab_want_index = param.as<Params>().at(0).as<int>();
}

}  // namespace

bool PanelMgr::registerClass(const std::string& panelName, BasePanel& (*make)()) {
    ReflectHelper::add(classOf(panelName), {.makeObject = [make] { return &make(); }});
    return true;
}

Handle<BasePanel> PanelMgr::ShowPanel(const std::string& panelName, const Value& param) {
    // Only a missing parameter looks at the present state. A panel that is sliding out counts as
    // not shown, so toggling it opens it again.
    const bool shows = param.isNone() ? !IsShow(panelName) : param.valueOr(true);
    if (shows) return show(panelName, nullptr, param);
    hide(panelName);
    return nullptr;
}

std::string PanelMgr::whatJumpAwaits(std::string_view jump, bool briefly) {
    const IntList* rule = lockOnTheWay(jump);
    return rule ? UnlockRule(*rule).describeWhatIsMissing(briefly) : std::string();
}

Handle<BasePanel> PanelMgr::ShowPanelByJump(std::string_view jump) {
    // A locked tab would refuse in silence.
    if (const std::string awaited = whatJumpAwaits(jump); !awaited.empty()) {
        showTip(awaited);
        return nullptr;
    }
    const size_t dot = jump.find('.');
    const std::string name(jump.substr(0, dot));
    if (dot == std::string_view::npos) return ShowPanel(name);
    const std::string_view rest = jump.substr(dot + 1);
    const std::optional<int> param = parseInt(rest.substr(0, rest.find('.')));
    return param ? ShowPanel(name, *param) : ShowPanel(name);
}

Handle<BasePanel> PanelMgr::show(const std::string& panelName, Handle<ui::Component> parent, const Value& param) {
    if (!isOpen(panelName, true)) return nullptr;
    // The stamina tick may be up to 5 s away; a screen that counts the day's takes must not show yesterday's.
    DataManager::seeNewDay();
    if (!findRow(panelName)) {
        Log::warning("panel_cfgs中未配置面板:{}", panelName);
        return nullptr;
    }
    const Handle<BasePanel> panel = GetPanel(panelName, true);
    if (!panel) return nullptr;

    // Set before any of the ways of showing below, because the panel's hooks may run during them
    // and read the parameter. Clearing isLeaving also brings back a tab that was still on its way
    // out.
    panel->_params = param;
    panel->isLeaving = false;
    if (const Handle<BaseTabPanel> host = panel.as<BaseTabPanel>()) noteWantedTab(*host, param);

    if (parent) {
        parent->addChild(*panel);
    } else if (panel->isOnStage()) {
        // Already on the stage, so showing it again would change nothing; OnShowed is run once
        // more to let it take up the new parameter. A panel that is still loading is left to
        // finish.
        if (panel->isReady()) panel->OnShowed();
    } else if (panel->pop) {
        panel->showAsPopup();
    } else if (!panel->_isChildPanel) {
        panel->show();
    }
    return panel;
}

void PanelMgr::hide(const std::string& panelName) {
    const Handle<BasePanel> panel = GetPanel(panelName);
    if (!panel) return;
    // Child panels are hidden even while they load; others must be ready.
    if (panel->_isChildPanel || panel->isReady()) panel->hide();
    NewGuideManager::OnTriggerGuide();
}

bool PanelMgr::IsShow(const std::string& panelName) {
    const Handle<BasePanel> panel = GetPanel(panelName);
    return panel && panel->isShowing() && !panel->isLeaving && isHostShown(*panel);
}

// A hidden host keeps its tabs, and a host that is being left takes its own tabs out of sight with it.
bool PanelMgr::isHostShown(const BasePanel& panel) {
    for (Handle<ui::Component> at = panel.parent(); at; at = at->parent()) {
        if (const Handle<BasePanel> host = at.as<BasePanel>()) {
            // The nearest enclosing panel answers for those above it: a tab inside a tab host
            // inside a third panel counts as shown only if both outer ones are showing and neither
            // is being left.
            return host->isShowing() && !host->isLeaving && isHostShown(*host);
        }
    }
    return true;
}

Handle<BasePanel> PanelMgr::GetPanel(const std::string& panelName, bool isNew) {
    const Handle<BasePanel> cached = valueOr(panel_obj, panelName);
    if (cached || !isNew) return cached;

    const Handle<BasePanel> panel = ReflectHelper::Instance(classOf(panelName)).handle<BasePanel>();
    // A failure is not cached, so the next request tries again.
    if (!panel) {
        Log::warning("实例化面板失败:{}", panelName);
        return nullptr;
    }
    panel->initConfig();
    panel_obj[panelName] = panel;
    return panel;
}

bool PanelMgr::isOpen(const std::string& panel, bool tip) {
    const PanelCfg::C_p_cfg* row = findRow(panel);
    // A panel without a row or without a rule counts as unlocked. show reports the missing row
    // itself.
    if (!row || !row->open) return true;

    const UnlockRule rule(row->open);
    if (rule.isMet()) return true;
    if (tip) showTip(rule.describeWhatIsMissing());
    return false;
}

void PanelMgr::VisableComponent(const std::string& panel, Handle<BasePanel> basePanel) {
    const PanelCfg::C_p_cfg* row = findRow(panel);
    if (!basePanel || !row) return;
    for (const auto& [path, rule] : row->show) {
        const Handle<ui::Object> child = GlobalFunction::GetChildDepth(basePanel->content(), path);
        if (child) child->setVisible(UnlockRule(rule).isMet());
    }
}

bool PanelMgr::isComponentOpen(const std::string& panel, const std::string& path) {
    const PanelCfg::C_p_cfg* row = findRow(panel);
    const IntList* rule = row ? row->show.find(path) : nullptr;
    return !rule || UnlockRule(*rule).isMet();
}

Handle<ui::Object> PanelMgr::clone(Handle<ui::Object> obj) {
    if (!obj || !obj->item()) return nullptr;
    return obj->item()->create();
}

void PanelMgr::hideDialogs(const std::string& keep) {
    std::vector<Handle<BasePanel>> shown;
    for (const auto& [panelName, panel] : panel_obj) {
        // Child panels are passed over, since they go out of sight with their host.
        if (panel && panelName != keep && !panel->_isChildPanel && panel->isModal() && panel->isOnStage()) {
            shown.push_back(panel);
        }
    }
    // Hiding runs the panels' own hooks, which may open or cache others.
    for (const Handle<BasePanel>& panel : shown) {
        if (panel) panel->hide();
    }
}

void PanelMgr::Dispose(const std::string& panelName) {
    if (const Handle<BasePanel> panel = GetPanel(panelName)) {
        // The host forgets its current tab before it goes, so nothing later takes that tab for the
        // one in view.
        if (const Handle<BaseTabPanel> host = panel.as<BaseTabPanel>()) host->ChangeChildSelect(BaseTabPanel::kNoTab);
        panel->hide();
        if (panel->isReady()) panel->OnDispose();
        panel->dispose();
    }
    // Erased even when the entry holds no panel; the loop in changeLanguage needs this to come to
    // an end.
    panel_obj.erase(panelName);
}

void PanelMgr::changeLanguage() {
    // The language changes first, so that the main screen opened at the end is built from the new
    // texts.
    GlobalConfigManager::changeLanguage();
    NotificationIDsMgr::clear();
    while (!panel_obj.empty()) {
        // A copy, not a reference: Dispose erases this entry and still uses the name while doing
        // so. Taking the front anew each time also allows for hooks that add or remove panels,
        // which would upset an iterator.
        const auto [panelName, panel] = panel_obj.front();
        if (panel && panel->isOnStage()) {
            panel->hide();
        } else if (panel) {
            panel->unregister();
        }
        Dispose(panelName);
    }
    GlobalFunction::poolClear();
    // The explicit true asks for showing; without it the call would be a toggle.
    ShowPanel("DMainPanel", true);
}

}  // namespace GameWorld::UI::Panel
