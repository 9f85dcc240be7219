#include "frame/assets/UIManager.h"

#include <deque>
#include <map>
#include <set>

#include "data/GlobalFunction.h"
#include "frame/assets/AddressableMgr.h"
#include "platform/assets/Asset.h"
#include "platform/core/Lasting.h"
#include "platform/ui/Package.h"

namespace GameWorld::GameScripts::Manager {
namespace {

/// One requested package on its way, with all that it depends on. Packages hold their pictures, so there are no atlas
/// files to load.
class Pack : public Tracked {
public:
    void start(const std::string& packageName) {
        enqueue(packageName);
        loadNext();
    }

    void addFun(const DataCallback& fun, const Value& data) {
        if (_loaded) {
            fun(data);
        } else if (fun) {
            fun_.push_back({fun, data});
        }
    }

private:
    /// A callback that waits for the package.
    struct UIObject {
        DataCallback fun;
        Value data;
    };

    void enqueue(const std::string& packageName) {
        if (seen_.insert(packageName).second) list_.push_back(packageName);
    }

    void loadNext() {
        while (!list_.empty()) {
            const std::string name = list_.front();
            list_.pop_front();
            if (const ui::Package* held = ui::findPackage(name)) {
                enqueueDependencies(*held);
                continue;
            }
            const std::string address = ui::packageAddress(name);
            GlobalFunction::print("加载:" + address);
            AssetProxy::Load(address, name, {this, &Pack::onComplete});
            return;
        }
        _loaded = true;
        for (const UIObject& waiter : std::exchange(fun_, {})) guarded([&] { waiter.fun(waiter.data); });
    }

    void onComplete(const Value& asset, const Value& packageName) {
        const Ref<Document> description = asset.ref<Document>();
        if (const ui::Package* held = ui::findPackage(packageName.as<std::string>())) {
            enqueueDependencies(*held);
        } else if (description) {
            guarded([&] { addLoad(ui::addPackage(description->tree())); });
        }
        loadNext();
    }

    void addLoad(const ui::Package& package) {
        for (const std::string& name : package.dependencies()) Log::error("aaaa:{}", name);
        enqueueDependencies(package);
    }

    // Also for a package that another pack has added: that one may still be waiting for these.
    void enqueueDependencies(const ui::Package& package) {
        for (const std::string& name : package.dependencies()) enqueue(name);
    }

    bool _loaded = false;
    std::deque<std::string> list_;
    std::set<std::string> seen_;
    std::vector<UIObject> fun_;
};

}  // namespace

void UIManager::LoadUI(const std::string& package_name, DataCallback CallBack, Value data) {
    const auto [entry, isNew] = lasting<std::map<std::string, Pack>>().try_emplace(package_name);
    Pack& pack = entry->second;
    if (isNew) pack.start(package_name);
    pack.addFun(CallBack, data);
}

Ref<Asset> UIManager::LoadResource2(const std::string& name, const std::string& extension) {
    return AddressableMgr::loadAsset1(name + extension);
}

void UIManager::hookIntoToolkit() {
    ui::setPackageLoader([](const std::string& package, const Action& done) {
        LoadUI(package, {forever, [done] { done(); }});
    });
}

}  // namespace GameWorld::GameScripts::Manager
