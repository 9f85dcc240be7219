#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/assets/Request.h"

namespace platform {

class MountedBundle;
class Scene;
struct Edition;

/// One load. The field that fits its kind is set once it has succeeded.
class AssetRequest final : public Request {
public:
    /// Runs at the start of a later frame, after a failure too, and also when the request was done at once.
    using Done = Callback<const AssetRequest&>;

    Ref<Asset> asset;
    std::vector<Ref<Asset>> labelled;
    Handle<Node> instance;
    Handle<Scene> scene;
};

/// The packed content, by address (docs/assets.md). An address is only ever a key of the catalog, never a path.
class Assets {
public:
    Assets();
    ~Assets();

    /// Opens a packed folder and checks every bundle, then prefers an update that an earlier run has cached.
    /// Throws one line that names the missing or damaged file. Without this call, first use mounts `folder()`.
    void mount();

    /// Where the packed content lies: "content" beside the program, unless it is set before mounting.
    const Path& folder() const { return folder_; }
    void setFolder(Path folder) { folder_ = std::move(folder); }

    bool contains(std::string_view address);
    /// Every address that starts with `prefix`, sorted.
    std::vector<std::string> addresses(std::string_view prefix = {});
    std::vector<std::string> addressesLabelled(std::string_view label);

    // For the platform's own needs and for tests: these answer at once, and the asset stays for the run.

    /// Empty when there is no such address. Throws when the asset is damaged or not a `T`.
    template <class T>
    Ref<T> find(std::string_view address) {
        return contains(address) ? get<T>(address) : nullptr;
    }
    /// Throws when there is no such address, too.
    template <class T>
    Ref<T> get(std::string_view address) {
        return checkedCast<T>(*keep(address));
    }
    /// Adds the scene beside the others. Throws.
    Scene& loadSceneNow(std::string_view address);

    // For the game: these go through the bundle providers, are counted, and log a failure.

    /// Mounts the content if nothing has yet, and is done in the next frame.
    Ref<AssetRequest> initialize(AssetRequest::Done done = {});

    /// Already done on return if its bundle is open or opens at once: that is the synchronous path.
    Ref<AssetRequest> load(const std::string& address, AssetRequest::Done done = {});
    /// Fails when any of the label's assets does.
    Ref<AssetRequest> loadLabel(const std::string& label, AssetRequest::Done done = {});
    /// Copies a template to the top of the active scene just before `done` runs; not if its owner has died by then.
    Ref<AssetRequest> instantiate(const std::string& address, AssetRequest::Done done = {});
    /// Adds a scene, named by its address, beside the others. Which one is active does not change.
    Ref<AssetRequest> loadScene(const std::string& address, AssetRequest::Done done = {});
    /// Destroys the scene in the next frame. Fails when it is already gone.
    Ref<AssetRequest> unloadScene(Handle<Scene> scene, AssetRequest::Done done = {});

    /// Takes back one load. A bundle is closed when nothing loaded from it is left.
    void release(const Asset& asset);
    /// Destroys a node that `instantiate` made and takes back its load. False, and nothing done, for any other node.
    bool releaseInstance(Node& instance);
    /// Loads and living instances of the address that have not been released.
    int loadCount(std::string_view address);

    /// The catalog in use, and the switch to another. What is loaded stays loaded. For ContentUpdate.h.
    const Edition& edition();
    void use(Edition edition);
    /// The content that came with the game.
    const Edition& installedEdition();

private:
    /// A node or scene that holds one load of the asset it was made from.
    struct Borrower {
        LifeId life;
        Ref<Asset> asset;
    };

    Ref<MountedBundle> bundleOf(std::string_view address);
    Ref<Asset> keep(std::string_view address);
    Ref<AssetRequest> startLoad(const std::string& address);
    Ref<AssetRequest> build(const std::string& address, AssetRequest::Done done, LifeId (*make)(AssetRequest&));
    void releaseForTheDestroyed();

    Path folder_;
    std::unique_ptr<Edition> edition_;
    std::unique_ptr<Edition> installed_;
    std::vector<Ref<MountedBundle>> bundles_;
    std::map<std::string, Ref<MountedBundle>, std::less<>> bundleByAddress_;
    std::vector<Borrower> borrowers_;
};

Assets& assets();

}  // namespace platform
