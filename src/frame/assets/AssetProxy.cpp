/*
 * Passes the game's asset calls on to two loaders. Load, Destroy and the scene calls go to
 * AddressableMgr, which queues and answers through callbacks. LoadConfig and LoadByte go to
 * SyncAddressables and answer within the call.
 */
#include "frame/assets/AssetProxy.h"

#include "frame/assets/AddressableMgr.h"
#include "frame/assets/SyncAddressables.h"
#include "frame/helpers/UObjectHelper.h"
#include "platform/scene/Node.h"

namespace GameWorld::GameScripts::Proxies {

void AssetProxy::Load(const std::string& address, Value data, LoadCallback CallBack) {
    // The empty label is what selects a single-address load.
    AddressableMgr::loadAsset(address, "", AddressableMgr::kAssetMode, std::move(data), std::move(CallBack));
}

std::optional<std::string> AssetProxy::LoadConfig(const std::string& path) {
    const Ref<Document> document = SyncAddressables::LoadAsset<Document>(path);
    // Also taken when the asset exists but is not a Document, since the cast then gives nothing.
    // An empty document is different: it yields an empty string, and empty Bytes from LoadByte.
    if (!document) return std::nullopt;
    return document->text();
}

std::optional<Bytes> AssetProxy::LoadByte(const std::string& path) {
    const std::optional<std::string> text = LoadConfig(path);
    if (!text) return std::nullopt;
    return Bytes(text->begin(), text->end());
}

void AssetProxy::Destroy(const Value& object) {
    // False comes back just for a node that the asset system did not make, so assets and empty
    // values never reach Destroy2.
    if (!AddressableMgr::releaseAsset(object)) UObjectHelper::Destroy2(object.handle<Node>());
}

void AssetProxy::LoadScene(const std::string& address, Value data, DataCallback CallBack, DataCallback onFailed) {
    AddressableMgr::loadScene(address, "", AddressableMgr::kSceneMode, std::move(data), std::move(CallBack),
                              std::move(onFailed));
}

void AssetProxy::UnloadScene(const std::string& address, Value data, DataCallback CallBack, DataCallback onFailed) {
    AddressableMgr::unloadScene(address, std::move(data), std::move(CallBack), std::move(onFailed));
}

}  // namespace GameWorld::GameScripts::Proxies
