/*
 * Opens local bundle files at a fixed offset, with a separate resource object for each request.
 * Initialize may store a converter name, which Provide passes on to Start. Start either fails the
 * request or begins to open the file, and onOpened completes it later. Release unloads what was
 * opened.
 */
#include "frame/assets/AssetBundleOffsetProvider.h"

#include "data/json/JsonObject.h"

namespace GameWorld {

bool AssetBundleOffsetProvider::Initialize(const std::string& id, const std::string& data) {
    if (!BundleProvider::Initialize(id, data)) return false;
    if (data.empty()) return true;
    const JsonObject reference = JsonObject::Deserialise(data);
    const JsonObject* type = reference.Item("type");
    // An object without "type", or with {"type": ""}, leaves the converter unset, so requests can
    // still succeed.
    if (type && !type->ToString().empty()) DataStreamProcessor = type->ToString();
    return true;
}

void AssetBundleOffsetProvider::Provide(Ref<BundleRequest> request) {
    makeRef<OffAssetBundleResource>()->Start(request, DataStreamProcessor);
}

void AssetBundleOffsetProvider::Release(const BundleLocation* location, Ref<BundleResource> resource) {
    if (!location) fail("The argument \"location\" is null");
    // Start completes a request with no resource when the file is missing or a converter is set,
    // so an empty one is reported and not treated as an error.
    if (!resource) {
        Log::warning(
            "Releasing null asset bundle from location {}.  This is an indication that the bundle failed to load.",
            location->id);
        return;
    }
    if (const auto opened = resource.as<OffAssetBundleResource>()) opened->Unload();
}

void OffAssetBundleResource::Start(const Ref<BundleRequest>& request, const std::optional<std::string>& dataProc) {
    m_ProvideHandle = request;
    m_dataProc = dataProc;
    m_Options = request->location().options;
    m_BytesToDownload = m_Options ? m_Options->size : 0;
    // Through these the request keeps this resource alive while the bundle opens.
    const Ref<OffAssetBundleResource> self = this;
    request->progress = [self] { return self->progress(); };
    request->downloadStatus = [self] { return self->downloadStatus(); };

    const std::string& path = request->location().id;
    if (!Files::exists(path)) {
        request->complete(nullptr, false, fmt::format("Invalid path in AssetBundleProvider: '{}'.", path));
        return;
    }
    if (m_dataProc) {
        request->complete(nullptr, false, fmt::format("The data-stream converter {} is not supported", *m_dataProc));
        return;
    }
    m_RequestOperation = openBundleLater(path, AssetBundleOffsetProvider::kOffset, m_Options ? m_Options->crc : 0,
                                         {this, &OffAssetBundleResource::onOpened});
}

// A second call does nothing. With the operation gone, progress falls back to 0 and the download
// status to not done.
void OffAssetBundleResource::Unload() {
    if (m_AssetBundle) m_AssetBundle->unload();
    m_AssetBundle = nullptr;
    m_RequestOperation = nullptr;
}

float OffAssetBundleResource::progress() const {
    return m_RequestOperation ? m_RequestOperation->progress() : 0;
}

// Reports all or nothing: a bundle of 1000 bytes shows 0 downloaded at progress 0.5 and 1000 at
// progress 1. Without options there is no size to report, and the status keeps its defaults.
DownloadStatus OffAssetBundleResource::downloadStatus() const {
    if (!m_Options) return {};
    const bool isDone = progress() >= 1;
    return {.totalBytes = m_BytesToDownload, .downloadedBytes = isDone ? m_BytesToDownload : 0, .isDone = isDone};
}

void OffAssetBundleResource::onOpened(const BundleOpening& opening) {
    // Stored before the request completes, because whoever receives this resource reads the bundle
    // through GetAssetBundle.
    m_AssetBundle = opening.bundle;
    if (m_ProvideHandle) m_ProvideHandle->complete(this, m_AssetBundle != nullptr);
}

}  // namespace GameWorld
