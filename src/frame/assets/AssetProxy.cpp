#include "frame/assets/AssetProxy.h"

#include "platform/assets/Assets.h"

namespace GameWorld::GameScripts::Proxies {

std::optional<std::string> AssetProxy::LoadConfig(const std::string& path) {
    const Ref<Document> document = assets().find<Document>(path);
    if (!document) return std::nullopt;
    return document->text();
}

std::optional<Bytes> AssetProxy::LoadByte(const std::string& path) {
    const std::optional<std::string> text = LoadConfig(path);
    if (!text) return std::nullopt;
    return Bytes(text->begin(), text->end());
}

}  // namespace GameWorld::GameScripts::Proxies
