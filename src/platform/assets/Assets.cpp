/*
 * Finds packed assets by address, loads them from bundles and takes loads back. The first lookup
 * mounts the content, and use rebuilds the table from address to bundle. Game loads pass through
 * startLoad, whose request is finished by a poll if the bundle is not open yet; build makes a node
 * or scene from the result and records it as a borrower, whose load is released when it dies. get
 * and loadSceneNow go through keep instead.
 */
#include "platform/assets/Assets.h"

#include <algorithm>

#include "platform/assets/Edition.h"
#include "platform/assets/MountedBundle.h"
#include "platform/core/Lasting.h"
#include "platform/core/Log.h"
#include "platform/physics/CollisionMatrix.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Scene.h"

namespace platform {
namespace {

Path folderOfProgram() {
    // If the link cannot be read the result is empty, and the content folder becomes the relative
    // path "content".
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
}

void failLoad(Request& request, std::string_view address, std::string_view reason) {
    request.finish(fmt::format("Cannot load \"{}\": {}", address, reason));
    Log::failure("{}", request.error());
}

/// Ends `request` with the outcome of `work`.
template <class Work>
void finishWith(Request& request, std::string_view address, Work work) {
    // An exception from work skips the plain finish, so the request ends either done or failed,
    // with the exception's text as its reason.
    try {
        work();
        request.finish();
    } catch (const std::exception& exception) {
        failLoad(request, address, exception.what());
    }
}

Scene& buildScene(Asset& asset) {
    const auto& document = checkedCast<Document>(asset);
    if (document.tree().tag != "scene") document.tree().reject("is not a scene");
    return instantiateScene(document.address(), document.sharedTree());
}

bool hasLostItsOwner(const AssetRequest::Done& done) {
    return !done.id().owner().isAlive();
}

}  // namespace

Assets::Assets() : folder_(folderOfProgram() / "content") {
    pollEachFrame([this] {
        releaseForTheDestroyed();
        // Answering false keeps this poll going; the polls of requests answer true to end.
        return false;
    });
}

Assets::~Assets() = default;

void Assets::mount() {
    // Kept apart from edition_, which gets a copy, so installedEdition still answers after an
    // update has taken over.
    installed_ = std::make_unique<Edition>(Edition::installedIn(folder_));
    // The checks of a cached update may read other assets meanwhile.
    use(*installed_);
    // By now edition_ is set, so bundleOf does not mount again when find asks for an asset.
    if (std::optional<Edition> update = Edition::cachedOver(*installed_)) use(std::move(*update));
    // Templates and scenes name layers, so these come before anything is loaded.
    if (const Ref<Document> layers = find<Document>("layers.xml")) collisionMatrix().configure(layers->tree());
}

const Edition& Assets::edition() {
    if (!edition_) mount();
    return *edition_;
}

const Edition& Assets::installedEdition() {
    if (!installed_) mount();
    return *installed_;
}

void Assets::use(Edition edition) {
    edition_ = std::make_unique<Edition>(std::move(edition));
    bundleByAddress_.clear();
    for (const Catalog::Entry& entry : edition_->catalog.bundles) {
        const Path& file = edition_->files.at(entry.options.hash);
        // A bundle with the same file and hash is taken over, so assets already loaded from it
        // stay shared. Those the new edition lacks remain in bundles_, where release and loadCount
        // still reach them.
        const auto known = std::ranges::find_if(bundles_, [&](const Ref<MountedBundle>& bundle) {
            return bundle->location().id == file && bundle->location().options->hash == entry.options.hash;
        });
        const auto& bundle =
            known != bundles_.end() ? *known : bundles_.emplace_back(makeRef<MountedBundle>(entry, file));
        for (const std::string& address : entry.addresses) bundleByAddress_[address] = bundle;
    }
}

Ref<MountedBundle> Assets::bundleOf(std::string_view address) {
    if (!edition_) mount();
    const auto found = bundleByAddress_.find(address);
    return found != bundleByAddress_.end() ? found->second : nullptr;
}

bool Assets::contains(std::string_view address) {
    return bundleOf(address) != nullptr;
}

std::vector<std::string> Assets::addresses(std::string_view prefix) {
    if (!edition_) mount();
    std::vector<std::string> found;
    for (const auto& [address, bundle] : bundleByAddress_) {
        if (address.starts_with(prefix)) found.push_back(address);
    }
    return found;
}

std::vector<std::string> Assets::addressesLabelled(std::string_view label) {
    const auto& labels = edition().catalog.labels;
    const auto found = labels.find(label);
    return found != labels.end() ? found->second : std::vector<std::string>();
}

Ref<Asset> Assets::keep(std::string_view address) {
    const Ref<MountedBundle> bundle = bundleOf(address);
    if (!bundle) fail("There is no asset \"{}\"", address);
    return bundle->keep(std::string(address));
}

Scene& Assets::loadSceneNow(std::string_view address) {
    return buildScene(*keep(address));
}

Ref<AssetRequest> Assets::initialize(AssetRequest::Done done) {
    auto request = makeRef<AssetRequest>();
    pollEachFrame([=, this, done = std::move(done)] {
        finishWith(*request, Catalog::kFileName, [this] { edition(); });
        done(*request);
        return true;
    });
    return request;
}

Ref<AssetRequest> Assets::startLoad(const std::string& address) {
    auto request = makeRef<AssetRequest>();
    const Ref<MountedBundle> bundle = bundleOf(address);
    if (!bundle) {
        failLoad(*request, address, "there is no such address");
        return request;
    }
    // Each load counts as a user of its bundle from here on; a failed one drops that count below.
    const auto finishIfOpen = [=, opening = bundle->addUser()] {
        if (!opening->isDone()) return false;
        finishWith(*request, address, [&] {
            if (!opening->succeeded()) throwFailure(opening->error());
            request->asset = bundle->load(address);
        });
        if (!request->succeeded()) bundle->dropUser();
        return true;
    };
    // Tried at once: with an open bundle the request is done on return. Otherwise the same
    // function is polled until it answers true.
    if (!finishIfOpen()) pollEachFrame(finishIfOpen);
    return request;
}

Ref<AssetRequest> Assets::load(const std::string& address, AssetRequest::Done done) {
    Ref<AssetRequest> request = startLoad(address);
    // Without a callback there is no owner to watch, so the caller has to release the load.
    if (!done) return request;
    pollEachFrame([=, this, done = std::move(done)] {
        if (!request->isDone()) return false;
        // A dead owner cannot release its load, so it is taken back here.
        if (hasLostItsOwner(done) && request->asset) release(*request->asset);
        done(*request);
        return true;
    });
    return request;
}

Ref<AssetRequest> Assets::loadLabel(const std::string& label, AssetRequest::Done done) {
    auto request = makeRef<AssetRequest>();
    // An unknown label leaves parts empty, so the poll finds all of them done and goes on to
    // report the failure.
    if (!edition().catalog.labels.contains(label)) failLoad(*request, label, "there is no such label");
    std::vector<Ref<AssetRequest>> parts;
    for (const std::string& address : addressesLabelled(label)) parts.push_back(startLoad(address));
    pollEachFrame([=, this, done = std::move(done)] {
        if (!std::ranges::all_of(parts, [](const auto& part) { return part->isDone(); })) return false;
        for (const auto& part : parts) {
            // The first failed part gives the reason, which relies on later calls of finish
            // changing nothing.
            if (!part->succeeded()) request->finish(part->error());
        }
        request->finish();
        const bool isWanted = request->succeeded() && !hasLostItsOwner(done);
        // All or nothing: if the second of three parts fails, the first and third are released and
        // labelled stays empty.
        for (const auto& part : parts) {
            if (isWanted) request->labelled.push_back(part->asset);
            if (!isWanted && part->asset) release(*part->asset);
        }
        done(*request);
        return true;
    });
    return request;
}

Ref<AssetRequest> Assets::build(const std::string& address, AssetRequest::Done done, LifeId (*make)(AssetRequest&)) {
    auto request = makeRef<AssetRequest>();
    pollEachFrame([=, this, done = std::move(done), source = startLoad(address)] {
        if (!source->isDone()) return false;
        // Set before make runs, because make builds from this field.
        request->asset = source->asset;
        if (!source->succeeded()) {
            request->finish(source->error());
        } else if (hasLostItsOwner(done)) {
            request->finish("Nobody waits for it any more");
        } else {
            // If make throws, no borrower is recorded, and the load is released further down.
            finishWith(*request, address, [&] { borrowers_.push_back({make(*request), source->asset}); });
        }
        // The field is emptied so that a failed request shows no asset; the exchanged reference
        // keeps it alive during the release.
        if (!request->succeeded() && request->asset) release(*std::exchange(request->asset, nullptr));
        done(*request);
        return true;
    });
    return request;
}

Ref<AssetRequest> Assets::instantiate(const std::string& address, AssetRequest::Done done) {
    return build(address, std::move(done), [](AssetRequest& request) {
        request.instance = checkedCast<Template>(*request.asset).instantiate();
        return request.instance.lifeId();
    });
}

Ref<AssetRequest> Assets::loadScene(const std::string& address, AssetRequest::Done done) {
    return build(address, std::move(done), [](AssetRequest& request) {
        request.scene = buildScene(*request.asset);
        return request.scene.lifeId();
    });
}

Ref<AssetRequest> Assets::unloadScene(Handle<Scene> scene, AssetRequest::Done done) {
    auto request = makeRef<AssetRequest>();
    pollEachFrame([=, this, done = std::move(done)] {
        // Decided before the unload, while the handle still tells whether the scene exists.
        request->finish(scene ? "" : "The scene is not loaded");
        if (scene) scenes().unload(*scene);
        releaseForTheDestroyed();
        done(*request);
        return true;
    });
    return request;
}

void Assets::release(const Asset& asset) {
    // Searches the bundles of earlier editions too; an asset that none of them claims is ignored.
    for (const Ref<MountedBundle>& bundle : bundles_) {
        if (bundle->release(asset)) return;
    }
}

bool Assets::releaseInstance(Node& instance) {
    const auto found = std::ranges::find(borrowers_, instance.lifeId(), &Borrower::life);
    if (found == borrowers_.end()) return false;
    // Taken out of the entry before erase destroys it. With the entry gone, the sweep in
    // releaseForTheDestroyed cannot release the same load again.
    const Ref<Asset> asset = found->asset;
    borrowers_.erase(found);
    release(*asset);
    instance.destroy();
    return true;
}

int Assets::loadCount(std::string_view address) {
    int count = 0;
    // Two loads from an earlier edition's bundle and one from the current one make 3.
    for (const Ref<MountedBundle>& bundle : bundles_) count += bundle->loadCount(address);
    return count;
}

// Instances also die with their parents and scenes, unannounced.
void Assets::releaseForTheDestroyed() {
    // The test itself releases, which works because erase_if asks about each entry exactly once.
    std::erase_if(borrowers_, [this](const Borrower& borrower) {
        if (borrower.life.isAlive()) return false;
        release(*borrower.asset);
        return true;
    });
}

Assets& assets() {
    return lasting<Assets>();
}

}  // namespace platform
