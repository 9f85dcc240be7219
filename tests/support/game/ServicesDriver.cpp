#include "support/game/ServicesDriver.h"

#include "frame/ThreadQueueManager.h"
#include "frame/app/Launcher.h"
#include "platform/scene/Node.h"

namespace support {
namespace {

DriverOptions withoutScene(DriverOptions options) {
    options.scene = kEmptyScene;
    return options;
}

}  // namespace

ServicesDriver::ServicesDriver(DriverOptions options) : GameDriver(withoutScene(std::move(options))) {
    platform::Node& node = platform::Node::create("Services");
    node.addComponent<ThreadQueueManager>();
    // It hosts web requests. Disabled, it never starts the game.
    node.addComponent<LauncherManager::Launcher>().setEnabled(false);
    step();
}

}  // namespace support
