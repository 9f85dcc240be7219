#include "support/game/Panels.h"

#include "platform/core/Lasting.h"
#include "platform/ui/Root.h"

namespace support {

using namespace GameWorld;

namespace {

using Setups = std::map<std::string, PanelSetup>;

}  // namespace

BasePanel& openPanel(Driver& driver, const std::string& name, const Value& param) {
    const Handle<BasePanel> panel = PanelMgr::show(name, nullptr, param);
    if (!panel) fail("{} did not open", name);
    // Nothing shows a tab but its host.
    if (!panel->isShowing() && panel->_isChildPanel) ui::root().addChild(*panel);
    if (!driver.stepUntil([&] { return panel->isReady(); }, 2)) fail("{} never got its content", name);
    return *panel;
}

bool registerPanelSetup(const std::string& name, PanelSetup setup) {
    return lasting<Setups>().emplace(name, setup).second;
}

Value setUpPanel(GameDriver& game, const std::string& name) {
    const PanelSetup setup = valueOr(lasting<Setups>(), name);
    return setup ? setup(game) : Value(true);
}

}  // namespace support
