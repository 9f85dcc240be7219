/*
 * Carries each load from the asset system's request to the caller's callback and then gives up its
 * slot. AddressableMgr fills in a task's fields and calls load, or load2 for a scene, and the
 * asset system answers through the OnCompleted handlers. Asset and label tasks end through
 * deliver, the scene task calls finish itself, and both ways lead to the start of a waiting
 * request.
 */
#include "frame/assets/AddressTasks.h"

#include <algorithm>

#include "frame/assets/AddressableMgr.h"
#include "frame/assets/Shaders.h"
#include "frame/helpers/DateText.h"
#include "frame/scenes/SceneManager.h"
#include "platform/assets/Assets.h"
#include "platform/scene/Scene.h"

namespace GameWorld::GameScripts::Manager {
namespace {

constexpr std::string_view kShaderLabel = "shader";

/// The extensions that are loaded as they are. Any other address is a template.
constexpr std::string_view extrLoadType[] = {"bytes", "png", "json",     "txt", "shadervariants", "controller", "wav",
                                             "mp3",   "mat", "playable", "ogg"};

// Compares what follows the last dot: "ui/icon.png" gives "png" and is plain, "hero.prefab" is
// not. Without a dot, rfind returns npos, npos + 1 wraps to 0 and the whole address is compared.
bool isPlainAsset(std::string_view address) {
    const std::string_view extension = address.substr(address.rfind('.') + 1);
    return std::ranges::count(extrLoadType, extension) > 0;
}

// Shaders have no variants to warm up: each is one small program, compiled when it first draws.
void cacheShaders(const std::vector<Ref<Asset>>& loaded) {
    std::vector<Ref<Shader>> shaders;
    for (const Ref<Asset>& asset : loaded) {
        const Ref<Shader> shader = asset.as<Shader>();
        // A label can cover assets of other kinds. They must be dropped here, because
        // Shaders::Cache reads the name of each entry.
        if (!shader) continue;
        Log::info("curShader === {}", shader->name());
        shaders.push_back(shader);
    }
    Shaders::Cache(shaders);
    Log::info("ShaderVariants =====2========== {}", dateText(DateTime::fromSeconds(clocks().localSeconds())));
}

}  // namespace

// The task still holds its slot while the callback runs, so with ten in flight a load requested
// there joins the end of the queue.
void AddressBaseTask::deliver(const Value& result) {
    if (!CallBack.id().owner().isAlive()) AssetProxy::Destroy(result);
    // A callback that throws must not hold its slot for the rest of the run.
    guarded([&] { CallBack(result, m_data); });
    finish();
}

void AddressBaseTask::finish() {
    // Must come first: with ten tasks listed, this one included, loadNextAsset would start
    // nothing. The erased entry may be the last reference to this task, so no member may be
    // touched afterwards.
    AddressableMgr::removeTask(*this);
    AddressableMgr::loadNextAsset();
}

void AddressSingleTask::load() {
    Log::info("this.resAddress ===== {}", resAddress);
    if (isPlainAsset(resAddress)) {
        assets().load(resAddress, {this, &AddressSingleTask::OnCompleted1});
    } else {
        assets().instantiate(resAddress, {this, &AddressSingleTask::OnCompleted});
    }
}

void AddressSingleTask::OnCompleted(const AssetRequest& request) {
    if (request.instance) {
        Log::info("obj.Result ==1=== {}", request.instance->name());
    } else {
        Log::info("加载失败 ==OnCompleted==== resAddress,resLabel = {},{}", resAddress, resLabel);
    }
    // Runs after a failure too, with an empty instance; otherwise the caller would get no answer
    // and the slot would stay taken.
    deliver(request.instance);
}

void AddressSingleTask::OnCompleted1(const AssetRequest& request) {
    if (request.succeeded()) {
        Log::info("obj.Result ===== {}", request.asset->address());
    } else {
        Log::info("加载失败 ==OnCompleted1==== resAddress,resLabel = {},{}", resAddress, resLabel);
    }
    deliver(request.asset);
}

void AddressMulTask::load() {
    assets().loadLabel(resLabel, {this, &AddressMulTask::OnCompleted});
}

void AddressMulTask::OnCompleted(const AssetRequest& request) {
    if (!request.succeeded()) {
        Log::info("加载失败 ====== resAddress,resLabel = {},{}", resAddress, resLabel);
    } else if (resLabel == kShaderLabel) {
        cacheShaders(request.labelled);
    }
    deliver({});
}

void AddressSceneTask::load2() {
    assets().loadScene(resAddress, {this, &AddressSceneTask::OnCompleted});
}

void AddressSceneTask::OnCompleted(const AssetRequest& request) {
    guarded([&] {
        if (!request.succeeded()) {
            Log::error("场景加载失败 ");
            onFailed(m_data);
            return;
        }
        // Recorded before the callback runs, so that CallBack2 can already unload the scene by its
        // address.
        AddressableMgr::state().m_scenelist[resAddress] = request.scene;
        Log::info("AsyncOperationStatus.Succeeded ============================ ");
        SceneManager::addScene(resAddress, request.scene);
        CallBack2(m_data);
    });
    finish();
}

}  // namespace GameWorld::GameScripts::Manager
