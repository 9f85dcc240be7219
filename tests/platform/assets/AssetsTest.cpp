/*
 * Loads prefabs, scenes and bundled effects through the asset system and checks when requests
 * finish and what they hold. A request's callbacks wait for a later frame, so tests look once
 * right after asking and again after stepping. Each load or instance adds to a count that a
 * release, a destroyed instance or a lost owner takes back, and the last release lets a provider
 * close its bundle.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/assets/Assets.h"
#include "platform/assets/BundleProvider.h"
#include "platform/host/Frame.h"
#include "platform/scene/Scene.h"
#include "support/Failures.h"

namespace {

using namespace platform;

const std::string kCrate = "Test/Crate.prefab";
const std::string kSpark = "Effect/Test/Spark.prefab";

void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) runFrame(1.0f / 60, nullptr);
}

/// Opens bundles a frame late at a fixed offset, as the game's own provider does.
class LateProvider final : public BundleProvider {
public:
    explicit LateProvider(uint32_t offset) : offset_(offset) {}

    // The count rises when an opening is asked for, even one that then fails, and falls in
    // Release, so it tells how many bundles are held now. The callback copies the request's
    // reference, which keeps the request alive until the later frame completes it.
    void Provide(Ref<BundleRequest> request) override {
        ++openCount;
        const auto finish = [request](const BundleOpening& opening) {
            request->complete(makeRef<Resource>(opening.bundle), opening.succeeded());
        };
        openBundleLater(request->location().id, offset_, request->location().options->crc, {this, finish});
    }
    void Release(const BundleLocation* location, Ref<BundleResource> resource) override {
        --openCount;
        BundleProvider::Release(location, resource);
    }

    int openCount = 0;

private:
    struct Resource final : BundleResource {
        explicit Resource(Ref<Bundle> bundle) : bundle(std::move(bundle)) {}
        Ref<Bundle> GetAssetBundle() const override { return bundle; }
        Ref<Bundle> bundle;
    };

    uint32_t offset_;
};

// The asset itself is there as soon as load() returns; only the callback waits. The failed load
// takes its turn between the two good ones.
TEST(Assets, CallbacksComeInALaterFrameInOrderAndFailuresToo) {
    const support::ExpectFailure missing("../catalog.bin");
    std::vector<bool> outcomes;
    const AssetRequest::Done note{forever, [&](const AssetRequest& done) { outcomes.push_back(done.succeeded()); }};

    const auto first = assets().load(kCrate, note);
    assets().load("../catalog.bin", note);
    const auto second = assets().load(kCrate, note);
    EXPECT_TRUE(first->asset.as<Template>());
    EXPECT_EQ(first->asset, second->asset);
    EXPECT_TRUE(outcomes.empty());
    step();
    EXPECT_THAT(outcomes, testing::ElementsAre(true, false, true));

    assets().release(*first->asset);
    // Both loads share one asset but count separately, so 2 - 1 leaves one.
    EXPECT_EQ(assets().loadCount(kCrate), 1);
}

TEST(Assets, InstancesHoldALoadUntilReleasedOrDestroyed) {
    const auto released = assets().instantiate(kCrate);
    const auto destroyed = assets().instantiate(kCrate);
    EXPECT_FALSE(released->isDone());
    step();
    EXPECT_EQ(released->instance->name(), "Crate");
    EXPECT_EQ(assets().loadCount(kCrate), 2);

    // A node that did not come from the asset system is refused, and no count changes.
    EXPECT_FALSE(assets().releaseInstance(Node::create("Stranger")));
    EXPECT_TRUE(assets().releaseInstance(*released->instance));
    destroyed->instance->destroy();
    // Destroying a node takes effect in a later frame, and only then does its load go back.
    step(2);
    EXPECT_FALSE(released->instance);
    EXPECT_EQ(assets().loadCount(kCrate), 0);
}

TEST(Assets, NothingIsLeftOfLoadsThatFailedOrLostTheirOwner) {
    // The prefab names a component that does not exist, so the request has to fail without leaving
    // a half-built node or a load behind.
    const support::ExpectFailure broken("NoSuchComponent");
    const auto failed = assets().instantiate("Test/Broken.prefab");
    {
        // The owner dies before the next frame, so neither callback may run, no crate may appear,
        // and both loads are given back.
        const Tracked owner;
        assets().load(kCrate, {owner, [] { FAIL(); }});
        assets().instantiate(kCrate, {owner, [] { FAIL(); }});
    }
    step(2);
    EXPECT_TRUE(failed->isDone() && !failed->succeeded());
    EXPECT_TRUE(scenes().allNodes().empty());
    EXPECT_EQ(assets().loadCount(kCrate) + assets().loadCount("Test/Broken.prefab"), 0);
}

TEST(Assets, ScenesAreAddedBesideTheActiveOneAndUnloaded) {
    const Scene& first = scenes().active();
    const auto load = assets().loadScene("Shed");
    step();
    EXPECT_EQ(load->scene->name(), "Shed");
    EXPECT_EQ(&scenes().active(), &first);
    EXPECT_TRUE(scenes().findNode("/Shed/Crate/Lid"));

    const auto unload = assets().unloadScene(load->scene);
    // Asked for while the first unload is still pending. It must fail, or the scene's load would
    // be released twice.
    const auto again = assets().unloadScene(load->scene);
    step();
    EXPECT_TRUE(unload->succeeded());
    EXPECT_TRUE(again->isDone() && !again->succeeded());
    EXPECT_FALSE(scenes().findNode("/Shed"));
    EXPECT_EQ(assets().loadCount("Shed"), 0);
}

TEST(Assets, AProviderOpensItsBundleOnceAndReleasesItWithTheLastLoad) {
    // 235 is where this bundle's content starts: the effect loads with it, and with 0 it does not.
    const auto provider = makeRef<LateProvider>(235);
    registerBundleProvider("AssetBundleOffsetProvider", provider);
    const auto first = assets().load(kSpark);
    const auto second = assets().load(kSpark);
    EXPECT_FALSE(first->isDone());
    step();
    ASSERT_TRUE(first->succeeded() && second->succeeded());

    const auto third = assets().load(kSpark);
    // The bundle is open by now, so this load is finished at once, without a step.
    EXPECT_TRUE(third->succeeded());
    for (const auto& request : {first, second, third}) {
        // Checked before each release: the bundle stays open, and is opened only once, until the
        // third load is given back.
        EXPECT_EQ(provider->openCount, 1);
        assets().release(*request->asset);
    }
    EXPECT_EQ(provider->openCount, 0);
}

TEST(Assets, ABundleDoesNotOpenAtTheWrongOffsetAndIsTriedAgainLater) {
    const support::ExpectFailure failure("effects.bundle");
    registerBundleProvider("AssetBundleOffsetProvider", makeRef<LateProvider>(0));
    const auto failed = assets().instantiate(kSpark);
    step();
    EXPECT_TRUE(failed->isDone() && !failed->instance);

    // Registering under the same name replaces the provider. The earlier failure must not be
    // remembered, or the effect could never load again.
    registerBundleProvider("AssetBundleOffsetProvider", makeRef<LateProvider>(235));
    const auto retried = assets().instantiate(kSpark);
    step();
    EXPECT_TRUE(retried->instance);
}

}  // namespace
