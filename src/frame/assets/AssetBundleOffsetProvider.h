#pragma once

#include <typeinfo>

#include "Game.h"
#include "platform/assets/BundleProvider.h"

namespace GameWorld {

/// Opens, in a later frame, local bundle files whose bundle starts after a prefix.
class AssetBundleOffsetProvider final : public BundleProvider {
public:
    static constexpr uint32_t kOffset = 235;

    /// The type of a converter for the files' bytes, if one is configured. None is supported: every request then fails.
    std::optional<std::string> DataStreamProcessor;

    /// `data` is empty, or names a converter: {"type": "Name"}.
    bool Initialize(const std::string& id, const std::string& data) override;
    void Provide(Ref<BundleRequest> request) override;
    /// The kind of thing that it provides.
    static const std::type_info& GetDefaultType(const BundleLocation&) { return typeid(BundleResource); }
    void Release(const BundleLocation* location, Ref<BundleResource> resource) override;
};

/// One request to that provider, and then its open bundle.
class OffAssetBundleResource final : public BundleResource {
public:
    void Start(const Ref<BundleRequest>& request, const std::optional<std::string>& dataProc);
    void Unload();

    Ref<Bundle> GetAssetBundle() const override { return m_AssetBundle; }

private:
    float progress() const;
    DownloadStatus downloadStatus() const;
    void onOpened(const BundleOpening& opening);

    Ref<Bundle> m_AssetBundle;
    Ref<BundleOpening> m_RequestOperation;
    Handle<BundleRequest> m_ProvideHandle;
    std::optional<BundleOptions> m_Options;
    std::optional<std::string> m_dataProc;
    int64_t m_BytesToDownload = 0;
};

}  // namespace GameWorld
