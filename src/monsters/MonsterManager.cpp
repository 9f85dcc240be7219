#include "monsters/MonsterManager.h"

namespace GameWorld::GameScripts::Manager {

Ref<MonsterObject> MonsterManager::CreateMonsterBycfg(Ref<MonsterObject>, const C_c_lib_cfg_list_monsters*, int, bool,
                                                      Vec3, Value, Handle<Node>, bool) {
    NOT_BUILT();
    return nullptr;
}

}  // namespace GameWorld::GameScripts::Manager
