/*
 * Drives the shared frame sequence without a window, giving each frame the same length whatever
 * time really passed. Waiting for adverts, requests and cloud reads comes before the frame, so
 * that its completion stage can deliver their results.
 */
#include "platform/host/HeadlessHost.h"

#include "platform/host/Display.h"
#include "platform/host/Frame.h"
#include "platform/render/Gpu.h"
#include "platform/services/Adverts.h"
#include "platform/services/Cloud.h"
#include "platform/services/Http.h"

namespace platform {

HeadlessHost::HeadlessHost(const std::filesystem::path& dataFolder, PixelSize screenSize, const std::string& scene)
    : run_(dataFolder) {
    // The size is set before the scene loads, so that the scene already finds it.
    screen().setNativeResolution(screenSize);
    run_.start(scene);
}

HeadlessHost::~HeadlessHost() = default;

void HeadlessHost::step(bool isDrawn) {
    adverts().waitForEvents();
    HttpRequest::waitForAll(std::chrono::duration<float>(kFrameSeconds));
    cloud().waitForReads();
    if (isDrawn) {
        runFrame(kFrameSeconds, [this] { display().draw(); });
    } else {
        runFrame(kFrameSeconds);
    }
    adverts().waitForEvents();
}

std::vector<std::uint8_t> HeadlessHost::capture() {
    display().draw();
    return gpu::readPixels({0, 0, screen().width(), screen().height()});
}

Display& HeadlessHost::display() {
    // The context is opened at the first drawing, so a run that never draws needs none.
    if (!display_) display_ = Display::openOffscreen();
    return *display_;
}

}  // namespace platform
