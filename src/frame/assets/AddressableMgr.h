#pragma once

#include <deque>
#include <map>

#include "frame/assets/AssetProxy.h"

namespace platform {
class Asset;
class Scene;
}  // namespace platform

namespace GameWorld::GameScripts::Manager {

class AddressBaseTask;

/// The loader behind `AssetProxy`: it keeps a limited number of loads in flight and queues the rest in order.
class AddressableMgr {
public:
    static constexpr int TASK_MAX_COUNT = 10;
    /// The modes that callers pass. They are carried along and change nothing.
    static constexpr int kAssetMode = 3;
    static constexpr int kSceneMode = 0;

    /// Loads one address or, when `label` is not empty, every asset with that label. A label load only signals its
    /// end: its callback gets no object.
    static void loadAsset(const std::string& address, const std::string& label, int mode, Value data,
                          LoadCallback CallBack);
    /// Loads at once. Empty until the asset system is ready.
    static Ref<Asset> loadAsset1(const std::string& address);

    /// Scenes never wait, but count toward the limit.
    static void loadScene(const std::string& address, const std::string& label, int mode, Value data,
                          DataCallback CallBack2, DataCallback onFailed = {});
    static void unloadScene(const std::string& address, Value data, DataCallback CallBack2, DataCallback onFailed = {});

    /// False for a node that the asset system did not make.
    static bool releaseAsset(const Value& obj);

    static int tasksInFlight();
    static int tasksWaiting();

private:
    friend class AddressBaseTask;
    friend class AddressSceneTask;

    struct WaitItem {
        std::string m_label;
        std::string m_address;
        int m_mode = 0;
        Value m_data;
        LoadCallback CallBack;
    };

    struct State {
        std::map<int, Ref<AddressBaseTask>> m_tasklist;
        int dicIdx = 0;  ///< The next key of the task list.
        std::deque<WaitItem> m_waitlist;
        std::map<std::string, Handle<platform::Scene>> m_scenelist;
    };

    static State& state();
    static AddressBaseTask& addTask(Ref<AddressBaseTask> task);
    static void removeTask(const AddressBaseTask& task);
    static void loadNextAsset();
};

}  // namespace GameWorld::GameScripts::Manager
