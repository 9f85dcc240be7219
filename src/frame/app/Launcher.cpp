/*
 * Starts the program: reads the entry class and frame rates from the scene element, picks the
 * setting for the device, then adds the entry component by its class name. `configure` must come
 * before `onCreated`, which already chooses from the lists it fills. The static coroutine methods
 * go through `instance`, so other code can run routines without a component of its own.
 */
#include "frame/app/Launcher.h"

#include <algorithm>

#include "frame/helpers/ReflectHelper.h"
#include "platform/host/Screen.h"
#include "platform/scene/Node.h"

namespace LauncherManager {
namespace {

PlatformSetting readSetting(const Element& element) {
    return {.overridden = element.flag("overridden"), .frameRate = element.integer("frameRate", 0)};
}

bool checkForLauncher() {
    if (!Launcher::Instance()) Log::error("Launcher instance is null.");
    return static_cast<bool>(Launcher::Instance());
}

}  // namespace

REGISTER_COMPONENT(Launcher);

void reportSecondInstance(const Component& component) {
    const std::string fullName = nameOf(typeid(component));
    // Keeps what follows the last colon: "A::B" gives "B". Without a colon `rfind` gives `npos`,
    // and adding 1 wraps to 0, which keeps the whole name.
    Log::error("Multiple instance of a singleton {}' component.", fullName.substr(fullName.rfind(':') + 1));
}

void Launcher::configure(const Element& element) {
    entryClass = element.text("entryClass", "");
    defaultSetting = readSetting(element);
    for (const Element& child : element.children) {
        // The result is cast straight to `DeviceKind`, so the order of these names has to match
        // the enum.
        const int kind = child.choice("kind", {"unknown", "handheld", "console", "desktop"});
        platformList.push_back(static_cast<DeviceKind>(kind));
        // The two lists run in parallel: a kind and its setting share an index, which
        // `chooseSetting` relies on.
        settingList.push_back(readSetting(child));
    }
}

void Launcher::onCreated() {
    if (instance) reportSecondInstance(*this);
    instance = this;
    screen().setKeepAwake(true);
    platformSetting = chooseSetting();
}

PlatformSetting Launcher::chooseSetting() const {
    const auto listed = std::ranges::find(platformList, device().kind);
    if (listed == platformList.end()) return defaultSetting;
    // The first entry for a kind wins. With a default of 30 and a desktop entry of 60, a desktop
    // gets 60 if that entry is marked overridden and 30 if not; an unlisted kind gets 30.
    const PlatformSetting& own = settingList[listed - platformList.begin()];
    return own.overridden ? own : defaultSetting;
}

void Launcher::onStarted() {
    updateFrame(platformSetting.frameRate);
    routines().start(this, launch());
}

void Launcher::updateFrame(int v) {
    // Also kept in the setting, so that it holds the rate last asked for.
    platformSetting.frameRate = v;
    screen().setTargetFrameRate(v);
}

Routine Launcher::launch() {
    Log::error("{}", entryClass);
    const ReflectHelper::TypeData* entry = ReflectHelper::GetType(entryClass);
    // The class must be registered and have a component factory; otherwise start-up ends here, as
    // there would be nothing to run.
    if (!entry || !entry->makeComponent) fail("The entry class \"{}\" is not a component", entryClass);
    node().addComponent(entry->makeComponent);
    co_yield nextFrame;
}

Handle<RunningRoutine> Launcher::StartCoroutineE(Routine routine) {
    if (!checkForLauncher()) return nullptr;
    // The launcher is the owner, so the routine does not hang on the component that asked for it.
    return routines().start(*instance, std::move(routine));
}

Handle<RunningRoutine> Launcher::StartCoroutineE(const std::function<Routine()>& factory) {
    // Checked before the factory is called, so without a launcher no routine is even made.
    if (!checkForLauncher() || !factory) return nullptr;
    return StartCoroutineE(factory());
}

void Launcher::StopCoroutineE(Handle<RunningRoutine> routine) {
    if (checkForLauncher() && routine) routine->stop();
}

}  // namespace LauncherManager
