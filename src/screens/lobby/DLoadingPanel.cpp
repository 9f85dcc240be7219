#include "screens/lobby/DLoadingPanel.h"

#include "data/GlobalFunction.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/PlayerManager.h"
#include "fight/run/CloseUpManager.h"
#include "frame/assets/AddressableMgr.h"
#include "frame/assets/SyncAddressables.h"
#include "frame/assets/UIManager.h"
#include "meta/DataManager.h"
#include "meta/EquipManager.h"
#include "meta/RollManager.h"
#include "meta/ShopManager.h"
#include "platform/core/Clocks.h"
#include "platform/core/Preferences.h"
#include "platform/core/Timers.h"
#include "platform/scene/Scene.h"
#include "platform/ui/ScenePanel.h"
#include "platform/ui/Ui.h"
#include "screens/lobby/DebugManager.h"
#include "services/LogEventManager.h"
#include "services/PhoneDataManager.h"
#include "ui/PanelMgr.h"
#include "ui/widgets/DTextField.h"

namespace GameWorld::UI::Panel {
namespace {

constexpr const char* kPicturePath = "/Launcher/ui";
constexpr float kShortestStay = 1;
constexpr int kFullBar = 100;
constexpr int kBehindThePicture = -1;

// The steps of the analytics funnel.
constexpr int kStepStarted = 50;
constexpr int kStepTablesLoaded = 60;
constexpr int kStepShadersLoaded = 70;
constexpr int kStepLoaded = 500;

/// A slow start reports one more of these steps for each mark, in seconds, that it passes.
constexpr int kStepPerMark = 50;
constexpr std::array m_loadPre = {1, 3, 6, 10, 20};

void openFirstScreen() {
    if (!DataManager::player->comguide) {
        PanelMgr::ShowPanel("DOpeningPanel", true);
        return;
    }
    // The menu builds itself out of sight, and appears together with its 3D map.
    ui::root().setDepth(kBehindThePicture);
    PanelMgr::ShowPanel("DMainPanel", true);
}

void startServices() {
    DebugManager::debugChange(preferences().getInt("debug", 0) > 0);
    PlayerManager::startPowerTimer();
    RollManager::UpdateTime();
    CloseUpManager::init();
    ShopManager::initAllShop();
    PhoneDataManager::OnOpenHandler(false);
}

}  // namespace

DLoadingPanel::DLoadingPanel() : m_loadTime(clocks().realTime()), m_endTime(clocks().time() + kShortestStay) {
    if (const Handle<Node> picture = scenes().findNode(kPicturePath)) {
        ui::Component& content = picture->component<ui::ScenePanel>().content();
        m_pre = content.findChild<ui::Image>("head/m_pre");
        // The record has just been read, so the title can be the game's name in the player's language.
        const Handle<ui::Image> title = content.findChild<ui::Image>("title");
        if (title) title->setUrl(GlobalConfigManager::titlePicture());
    }

    Log::error("SyncAddressables.Ready: {}", SyncAddressables::Ready());
    AssetProxy::Load("GameCfg/ShopCfg.json", {}, {this, &DLoadingPanel::onConfig});
    AddressableMgr::loadAsset("", "shader", AddressableMgr::kAssetMode, {}, {this, &DLoadingPanel::LoadShader});
    LogEventManager::sendLog(kStepStarted);
    next();
    timers().after(kShortestStay, this, &DLoadingPanel::onEnd);
    timers().everyFrame(this, &DLoadingPanel::onTimer);
}

void DLoadingPanel::destroy() {
    if (const Handle<Node> picture = scenes().findNode(kPicturePath)) picture->destroy();
}

void DLoadingPanel::next() {
    if (++_loadIdx >= countOf(_loadList)) {
        loaded();
        return;
    }
    GlobalFunction::print(fmt::format("开始加载:{}", _loadIdx));
    UIManager::LoadUI(_loadList[_loadIdx], {this, &DLoadingPanel::next});
}

void DLoadingPanel::onConfig() {
    GlobalFunction::print("配置预加载完成");
    configload = true;
    reportPreloads();
    // Asking for a table loads it.
    GlobalConfigManager::GuideCfg();
    GlobalConfigManager::TalkCfg2();
    loaded();
}

void DLoadingPanel::LoadShader() {
    GlobalFunction::print("shader预加载完成");
    shaderload = true;
    reportPreloads();
    loaded();
}

// A step lower than one already sent is never sent, so each waits for those below it: the shaders' for the tables',
// and the marks of a slow start for both.
void DLoadingPanel::reportPreloads() const {
    if (!configload) return;
    LogEventManager::sendLog(kStepTablesLoaded);
    if (shaderload) LogEventManager::sendLog(kStepShadersLoaded);
}

void DLoadingPanel::reportWaiting() const {
    if (!configload || !shaderload) return;
    const float waited = clocks().realTime() - m_loadTime;
    int passed = 0;
    for (const int mark : m_loadPre) {
        if (waited < static_cast<float>(mark)) break;
        LogEventManager::sendLog(kStepPerMark * ++passed);
    }
}

void DLoadingPanel::onEnd() {
    m_endTime = 0;
    loaded();
}

void DLoadingPanel::onTimer() {
    if (++_value >= kFullBar) {
        timers().remove(this, &DLoadingPanel::onTimer);
        return;
    }
    if (m_pre) m_pre->setFillAmount(ratio(_value, kFullBar));
    reportWaiting();
}

void DLoadingPanel::loaded() {
    if (m_endTime != 0 || _loadIdx < countOf(_loadList) || !shaderload || !configload) return;

    GlobalFunction::print("加载完成");
    DataManager::player->init();
    reportWaiting();
    LogEventManager::sendLog(kStepLoaded);
    timers().remove(this, &DLoadingPanel::onTimer);
    if (m_pre) m_pre->setFillAmount(1);

    ui::setTextMaker(&ui::make<DTextField>);
    GlobalFunction::print("开始切换语言");
    GlobalConfigManager::changeLanguage();
    GlobalFunction::print("完成切换语言");
    EquipManager::init();

    openFirstScreen();
    startServices();
}

}  // namespace GameWorld::UI::Panel
