#pragma once

#include "frame/assets/AssetProxy.h"

namespace platform {
class AssetRequest;
}

namespace GameWorld::GameScripts::Manager {

/// What a task was asked for.
struct IAddressTask {
    std::string resAddress;
    std::string resLabel;
    int resMode = 0;
};

/// One load in flight. It belongs to `AddressableMgr` until it has called back.
class AddressBaseTask : public Shared, public IAddressTask {
public:
    Value m_data;
    LoadCallback CallBack;
    DataCallback CallBack2;

    /// These ask the asset system for what the fields name: assets, and a scene. Each kind of task does one of them.
    virtual void load() {}
    virtual void load2() {}

protected:
    /// Calls `CallBack` and ends the task. With nobody left to take the result, it is released.
    void deliver(const Value& result);
    /// Frees its slot for the oldest waiting request.
    void finish();
};

/// One address: loaded or instantiated, by its extension.
class AddressSingleTask final : public AddressBaseTask {
public:
    void load() override;

private:
    void OnCompleted(const AssetRequest& request);
    void OnCompleted1(const AssetRequest& request);
};

/// Every asset with a label.
class AddressMulTask final : public AddressBaseTask {
public:
    void load() override;

private:
    void OnCompleted(const AssetRequest& request);
};

class AddressSceneTask final : public AddressBaseTask {
public:
    DataCallback onFailed;

    void load2() override;

private:
    void OnCompleted(const AssetRequest& request);
};

}  // namespace GameWorld::GameScripts::Manager
