#include "soak/Soak.h"

#include <algorithm>
#include <array>
#include <csignal>
#include <cstring>
#include <utility>

#include <unistd.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace support {
namespace {

// A signal handler reads these, so they are fixed in size and never freed.
std::array<char, 1024> hintText;
volatile sig_atomic_t hintLength = 0;

void writeText(const char* text, size_t length) {
    while (length > 0) {
        const ssize_t written = write(STDERR_FILENO, text, length);
        if (written <= 0) return;
        text += written;
        length -= size_t(written);
    }
}

void sayTheHint() {
    if (hintLength > 0) writeText(hintText.data(), size_t(hintLength));
}

void onFatalSignal(int number) {
    sayTheHint();
    raise(number);  // The handler was reset when it ran, so this ends the process as the signal would have.
}

void onHang(int) {
    constexpr char kText[] = "\nno end within the time given to one seed\n";
    writeText(kText, sizeof(kText) - 1);
    sayTheHint();
    _exit(EXIT_FAILURE);
}

void handle(int number, void (*handler)(int)) {
    struct sigaction action = {};
    action.sa_handler = handler;
    action.sa_flags = SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    sigaction(number, &action, nullptr);
}

void installOnce() {
    static bool isInstalled = false;
    if (std::exchange(isInstalled, true)) return;
    handle(SIGALRM, onHang);
    handle(SIGABRT, onFatalSignal);
    handle(SIGILL, onFatalSignal);
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer keeps the faults that it reports itself, and calls this as it ends the process.
    __sanitizer_set_death_callback(sayTheHint);
#else
    // A stack that has overflowed cannot run the handler.
    constexpr size_t kAlternateStackSize = 64 * 1024;
    static std::array<char, kAlternateStackSize> alternateStack;
    stack_t stack = {};
    stack.ss_sp = alternateStack.data();
    stack.ss_size = alternateStack.size();
    sigaltstack(&stack, nullptr);
    for (const int number : {SIGSEGV, SIGBUS, SIGFPE}) handle(number, onFatalSignal);
#endif
}

}  // namespace

HintOnDeath::HintOnDeath(const std::string& hint, unsigned seconds) {
    installOnce();
    hintLength = 0;
    const std::string line = "\n" + hint + "\n";
    const size_t length = std::min(line.size(), hintText.size());
    std::memcpy(hintText.data(), line.data(), length);
    hintLength = sig_atomic_t(length);
    alarm(seconds);
}

HintOnDeath::~HintOnDeath() {
    alarm(0);
    hintLength = 0;
}

}  // namespace support
