#pragma once

#include "Game.h"
#include "platform/assets/Request.h"
#include "platform/scene/Component.h"

namespace GameWorld {

/// In the first scene: asks the content server for newer catalogs and downloads them. Nothing waits for it.
class AddressableUpdate final : public Component {
public:
    /// Seconds that the asset system may take to initialise, over all checks together.
    static constexpr int CHECKTIMEMAX = 5;

    bool checkingUpdate = false;
    bool needUpdate = false;
    bool isUpdating = false;

    void StartCheckUpdate();
    /// Does nothing unless a check has found changes.
    void StartDownLoad();
    /// Where a finished or skipped update ends.
    void Skip() {}

private:
    void onStarted() override { StartCheckUpdate(); }
    void onUpdate() override;

    Routine checkUpdate();
    Routine download();

    float checkUpdateTime = 0;
    std::vector<std::string> needUpdateCatalogs;
    Ref<Request> updateHandle;
};

}  // namespace GameWorld
