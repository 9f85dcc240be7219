#pragma once

// Every game header starts here. The game's namespaces see each other and the platform, so no line spells a prefix.

#include "platform/core/Callback.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Numbers.h"
#include "platform/core/Ref.h"
#include "platform/core/Value.h"

// clang-format off
namespace GameJson {}
namespace LauncherManager::Helpers {}
namespace CoreFoundation { namespace Helpers {} namespace Inputs {} namespace Managers {} }
namespace GameWorld {
namespace GameScripts { namespace CfgByClass {} namespace GameObjects {} namespace Manager {} }
namespace GameScripts { namespace Proxies {} namespace Scenes {} }
namespace IOManager {}
namespace Luas::Proxies {}
namespace Tool::Components {}
namespace UI { namespace Component {} namespace Panel {} }
}
// clang-format on

namespace GameJson {
using namespace platform;
}

namespace LauncherManager {
using namespace platform;
using namespace Helpers;
}  // namespace LauncherManager

namespace CoreFoundation {
using namespace LauncherManager;
using namespace CoreFoundation::Helpers;
using namespace Inputs;
using namespace Managers;
}  // namespace CoreFoundation

namespace GameWorld {
using namespace CoreFoundation;
using namespace GameJson;
using namespace GameScripts::CfgByClass;
using namespace GameScripts::GameObjects;
using namespace GameScripts::Manager;
using namespace GameScripts::Proxies;
using namespace GameScripts::Scenes;
using namespace IOManager;
using namespace Luas::Proxies;
using namespace Tool::Components;
using namespace UI::Component;
using namespace UI::Panel;
}  // namespace GameWorld
