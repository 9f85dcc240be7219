/*
 * Starts loads and keeps the state they share: the tasks in flight, the queued asset requests and
 * the loaded scenes by address. An asset request starts at once while fewer than ten tasks are in
 * flight and is queued otherwise. A finished task calls removeTask and then loadNextAsset, which
 * moves the queue on. Scene tasks bypass the queue, and their completion fills the scene list from
 * which unloadScene takes its handle.
 */
#include "frame/assets/AddressableMgr.h"

#include "frame/assets/AddressTasks.h"
#include "frame/assets/SyncAddressables.h"
#include "frame/scenes/SceneManager.h"
#include "platform/assets/Assets.h"
#include "platform/core/Lasting.h"
#include "platform/scene/Scene.h"

namespace GameWorld::GameScripts::Manager {

void AddressableMgr::loadAsset(const std::string& address, const std::string& label, int mode, Value data,
                               LoadCallback CallBack) {
    Log::info("address ======loadAsset========== {},{}", address, label);
    if (tasksInFlight() >= TASK_MAX_COUNT) {
        // The label stands before the address, as in WaitItem. Both are strings, so a swap would
        // compile unnoticed.
        state().m_waitlist.push_back({label, address, mode, std::move(data), std::move(CallBack)});
        return;
    }
    AddressBaseTask& task = label.empty() ? addTask(makeRef<AddressSingleTask>()) : addTask(makeRef<AddressMulTask>());
    task.resAddress = address;
    task.resLabel = label;
    task.m_data = std::move(data);
    task.CallBack = std::move(CallBack);
    task.load();
}

Ref<Asset> AddressableMgr::loadAsset1(const std::string& address) {
    return SyncAddressables::Ready() ? SyncAddressables::LoadAsset(address) : nullptr;
}

void AddressableMgr::loadScene(const std::string& address, const std::string& label, int mode, Value data,
                               DataCallback CallBack2, DataCallback onFailed) {
    Log::info("address ======loadScene========== {}", address);
    // Held by its own type until the fields are set, because addTask returns the base class, which
    // has no onFailed.
    const auto task = makeRef<AddressSceneTask>();
    task->resAddress = address;
    task->resLabel = label;
    task->resMode = mode;
    task->m_data = std::move(data);
    task->CallBack2 = std::move(CallBack2);
    task->onFailed = std::move(onFailed);
    addTask(task).load2();
}

void AddressableMgr::unloadScene(const std::string& address, Value data, DataCallback CallBack2,
                                 DataCallback onFailed) {
    // Taking the entry out before the unload starts makes a second call for the same address fail
    // at once instead of unloading twice.
    const auto entry = state().m_scenelist.extract(address);
    if (!entry) {
        onFailed(data);
        return;
    }
    const auto onUnloaded = [address, data = std::move(data), CallBack2 = std::move(CallBack2),
                             onFailed = std::move(onFailed)](const AssetRequest& request) {
        if (!request.succeeded()) {
            Log::info("Failed to unload scene at address: {}", address);
            onFailed(data);
            return;
        }
        SceneManager::removeScene(address);
        CallBack2(data);
    };
    assets().unloadScene(entry.mapped(), {forever, onUnloaded});
}

// An empty value gives true, so AssetProxy::Destroy has nothing more to do for it.
bool AddressableMgr::releaseAsset(const Value& obj) {
    if (const Handle<Node> node = obj.handle<Node>()) return assets().releaseInstance(*node);
    if (const Ref<Asset> asset = obj.ref<Asset>()) assets().release(*asset);
    return true;
}

int AddressableMgr::tasksInFlight() {
    return countOf(state().m_tasklist);
}

int AddressableMgr::tasksWaiting() {
    return countOf(state().m_waitlist);
}

AddressableMgr::State& AddressableMgr::state() {
    return lasting<State>();
}

// The list's reference keeps the task alive, so the returned reference holds until removeTask.
// Keys count upwards, so a new task does not replace a running one.
AddressBaseTask& AddressableMgr::addTask(Ref<AddressBaseTask> task) {
    return *(state().m_tasklist[state().dicIdx++] = std::move(task));
}

void AddressableMgr::removeTask(const AddressBaseTask& task) {
    std::erase_if(state().m_tasklist, [&](const auto& entry) { return entry.second.get() == &task; });
}

// Starts one request at most. Scenes can push the count past the limit: with ten assets and two
// scenes in flight, the first two to finish leave 11 and 10 and start nothing, the third leaves 9
// and starts one.
void AddressableMgr::loadNextAsset() {
    std::deque<WaitItem>& waiting = state().m_waitlist;
    if (tasksInFlight() >= TASK_MAX_COUNT || waiting.empty()) return;
    const WaitItem next = std::move(waiting.front());
    waiting.pop_front();
    loadAsset(next.m_address, next.m_label, next.m_mode, next.m_data, next.CallBack);
}

}  // namespace GameWorld::GameScripts::Manager
