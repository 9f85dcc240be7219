#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Game.h"
#include "platform/core/Event.h"
#include "platform/core/OrderedMap.h"

namespace GameWorld::GameScripts::GameObjects {
class BaseObject;
class FightObject;
class MonsterObject;
}  // namespace GameWorld::GameScripts::GameObjects

namespace GameWorld::GameScripts::Scenes {

/// One visit to a level: its 3D map, and the registry of every game object in it. Objects are only ever asked to come
/// or go; `Update` carries that out, so the registry never changes while someone walks it.
class SceneBase : public Shared {
public:
    enum class SceneState { NOT_NULL, WAIT_INITIALIZE, PREPARE_ASSET, PREPARE_ASSET_EXCEPT_SCENE, GAME, UNINITIALIZE };
    using GidSet = std::unordered_set<int>;
    /// By gid, in the order in which they entered.
    using Registry = OrderedMap<int, Ref<BaseObject>>;

    explicit SceneBase(int sceneId, std::string_view /*label*/ = {}) : CurrSceneID(sceneId) {}

    /// The address of the map.
    virtual std::string ScenePath() const;
    /// Lets the waiting objects in, steps every live one, and releases those that were marked.
    virtual void Update();

    // The registry (SceneBase.cpp).

    void AddSceneObject(Ref<BaseObject> obj);
    void RemoveObject(int gid);
    /// The next `Update` releases everything: the waiting objects, those that it brings itself and, despite the name,
    /// the player.
    void DeleteAllObjExceptMainPlayer();

    /// Finds a waiting object too.
    Ref<BaseObject> GetObjectByGid(int gid) const;
    /// Finds only a waiting object.
    Ref<BaseObject> GetPrePareObject(int gid) const;
    /// By the instance id of its shell.
    Ref<BaseObject> GetObjectByInstanceID(int instanceid) const;
    const Registry& ObjList() const { return m_ObjList; }

    // Area queries, in the registry's order. A `camp` or a `num` of 0 means any. Those over monsters are built with
    // the monsters (monsters/SceneMonsters.cpp).

    /// With `noLight`, only those that lightning can leap to.
    std::vector<Ref<MonsterObject>> GetMonstersByRadius(Vec3 origin, float radius, float height, int camp, int num = 0,
                                                        const GidSet& exclude = {}, bool noLight = false) const;
    /// Only those of one kind (`mt`): every monster looks for the nearest standing animal several times a frame.
    std::vector<Ref<MonsterObject>> GetKindByRadius(int kind, Vec3 origin, float radius, float height, int camp) const;
    std::vector<Ref<MonsterObject>> GetMonstersByAiType(int aiType, int num = 0) const;
    std::vector<Ref<FightObject>> findFightObject(Vec3 origin, float radius, float height, int camp) const;
    /// The nearest monster within `rang` whose model is on the layer `lay`.
    Ref<MonsterObject> findNearObject(Vec3 center, int rang, int lay, const GidSet& exclude = {}) const;

    // Coming and going (SceneBaseLife.cpp).

    /// Loads the map, or starts play at once when the last scene has left it there.
    void Initialize();
    /// Starts the fight, or the intro that leads to it.
    void StartGame();
    /// Plays the intro flight, then the talk with that id.
    void startFly(int talk);
    /// Leaves, and opens the main menu once the map is gone. The scene keeps itself alive until then.
    void UnInitialize(bool keep_scene_res);

    bool IsLoaded() const { return CurrSceneState == SceneState::GAME; }
    bool IsFlying() const { return isFlying_; }
    bool IsUnloaded() const { return isUnloaded_; }

    int CurrSceneID;
    SceneState CurrSceneState = SceneState::NOT_NULL;
    /// The map stays loaded from the scene before.
    bool Keep_Scene_Res = false;
    /// Raised once, when it has finished leaving.
    Event<> Uninitialize_Callback;

private:
    static bool isInArea(const FightObject& actor, Vec3 origin, float radius, float height, int camp);
    void admitWaiting();
    void updateLive();
    void releaseMarked();
    void release(BaseObject& object);
    void mark(const Ref<BaseObject>& object);
    void markWaiting();
    /// The registered monsters, in the registry's order. Each monster looks around itself several times a frame, so
    /// the list is made once for every change of the registry rather than sorted out of it at each query.
    const std::vector<Ref<MonsterObject>>& monsters() const;
    void forgetMonsters();

    void onLoadEnded(bool isLoaded);
    void OnSceneLoaded();
    void onFlightOver(const Value& talk);
    void unloadMap();
    void OnUnInitialized();

    std::string m_BasePath;
    Registry m_ObjList;
    std::unordered_map<int, Ref<BaseObject>> m_InstanceaObject;  ///< by the instance id of the shell
    std::vector<Ref<BaseObject>> m_AddList;
    std::vector<Ref<BaseObject>> m_RemoveList;
    /// Emptied whenever the registry changes, so it holds on to no object that has left.
    mutable std::vector<Ref<MonsterObject>> monsters_;
    /// The same by kind, for the kinds asked for.
    mutable std::unordered_map<int, std::vector<Ref<MonsterObject>>> kinds_;
    mutable bool knowsMonsters_ = false;
    bool isEmptying_ = false;
    bool isFlying_ = false;
    bool isUnloaded_ = false;
    bool isLoadingMap_ = false;
    bool hasMap_ = false;
};

/// The scene that every stage is played in.
class DemoScene final : public SceneBase {
public:
    using SceneBase::SceneBase;
};

}  // namespace GameWorld::GameScripts::Scenes
