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

    void addFun(DataCallback callback, Value data) {
        if (_loaded) {
            callback(data);
        } else if (callback) {
            fun.push_back({std::move(callback), std::move(data)});
        }
    }

private:
    /// A package that is still to be loaded.
    struct LoadItem {
        std::string url;
        std::string package_name;
    };

    /// A callback that waits for the package.
    struct UIObject {
        DataCallback fun;
        Value data;
    };

    void enqueue(const std::string& packageName) {
        if (seen_.insert(packageName).second) list.push_back({ui::packageAddress(packageName), packageName});
    }

    void loadNext() {
        while (!list.empty()) {
            const LoadItem item = list.front();
            list.pop_front();
            if (const ui::Package* held = ui::findPackage(item.package_name)) {
                enqueueDependencies(*held);
                continue;
            }
            GlobalFunction::print("加载:" + item.url);
            AssetProxy::Load(item.url, item.package_name, {this, &Pack::onComplete});
            return;
        }
        _loaded = true;
        for (const UIObject& waiter : std::exchange(fun, {})) guarded([&] { waiter.fun(waiter.data); });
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
    std::deque<LoadItem> list;
    std::set<std::string> seen_;
    std::vector<UIObject> fun;
};

/// Every package that has ever been asked for.
std::map<std::string, Pack>& _pack() {
    return lasting<std::map<std::string, Pack>>();
}

}  // namespace

void UIManager::LoadUI(const std::string& package_name, DataCallback CallBack, Value data) {
    const auto [entry, isNew] = _pack().try_emplace(package_name);
    Pack& pack = entry->second;
    if (isNew) pack.start(package_name);
    pack.addFun(std::move(CallBack), std::move(data));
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
