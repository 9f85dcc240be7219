#include "data/GlobalFunction.h"
#include "platform/core/Clocks.h"
#include "platform/core/Text.h"

namespace GameWorld::GameScripts::Manager {

void GlobalFunction::print(std::string_view str) {
    const float now = clocks().realTime();
    Log::error("当前时间:{},时长:{},{}", toText(now), toText(now - _lastTime), str);
    _lastTime = now;
}

}  // namespace GameWorld::GameScripts::Manager
