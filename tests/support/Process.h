#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace support {

/// Runs `body` in a fresh process and waits for it; its failures fail the test. Managers live for the whole process,
/// so this is how a test restarts the game. Call it before this process makes a Driver of its own:
///
///     inOwnProcess([] { Driver driver; earnSomething(driver); });
///     Driver driver;  // The same data folder.
void inOwnProcess(const std::function<void()>& body);

/// Another program, running beside the test. It is killed if it outlives this object.
class Process {
public:
    /// Changes to the environment; a variable without a value is removed.
    using Environment = std::map<std::string, std::optional<std::string>>;

    explicit Process(const std::vector<std::string>& command, const Environment& environment = {});
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// All that it has written so far, to either stream.
    std::string output() const;
    /// Waits until the output holds `text`, `times` times over. Throws when the program ends or takes too long first.
    void waitForOutput(const std::string& text, int times = 1);

    void signal(int number) const;
    /// Waits for its end. Answers the exit code, or minus the signal that killed it. Throws when it takes too long.
    int wait();

private:
    bool hasEnded();
    void waitUntil(const std::function<bool()>& isDone, const std::string& what);

    std::filesystem::path outputFile_;
    pid_t id_ = 0;
    std::optional<int> exitCode_;
};

}  // namespace support
