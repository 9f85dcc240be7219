/*
 * Runs code and programs in child processes of a test and brings their results back through exit
 * statuses and an output file. Both routes start at one fork helper: one runs a function in the
 * copied process, the other replaces the copy with another program. For a program, waiting means
 * polling, and the first poll that finds it ended reaps it and stores its exit code, which later
 * calls rely on instead of the process id.
 */
#include "support/Process.h"

#include <csignal>
#include <thread>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/TestFolder.h"

namespace support {
namespace {

constexpr auto kPatience = std::chrono::seconds(90);
constexpr auto kPollInterval = std::chrono::milliseconds(10);
constexpr int kCannotExecute = 127;

pid_t forkChild() {
    // Text still buffered here would be copied into the child and written twice.
    std::fflush(nullptr);
    const pid_t id = fork();
    if (id < 0) throw std::system_error(errno, std::generic_category(), "fork");
    // A test that crashes must leave nothing running.
    if (id == 0) prctl(PR_SET_PDEATHSIG, SIGKILL);
    return id;
}

// An exit with 3 gives 3; death by SIGKILL gives -9.
int exitCodeOf(int status) {
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

// Matches do not overlap: "aa" is found twice in "aaaa". `part` must not be empty, or the search
// would never advance.
int countOf(const std::string& part, const std::string& text) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

[[noreturn]] void execute(std::vector<std::string> command, const Process::Environment& environment) {
    for (const auto& [name, value] : environment) {
        unsetenv(name.c_str());
        if (value) setenv(name.c_str(), value->c_str(), 1);
    }
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    // Returns only on failure. The message then goes to the redirected stderr, so `output()` shows
    // it.
    execvp(arguments[0], arguments.data());
    std::perror(arguments[0]);
    _exit(kCannotExecute);
}

int failureCount() {
    const testing::TestResult* result = testing::UnitTest::GetInstance()->current_test_info()->result();
    int count = 0;
    for (int part = 0; part < result->total_part_count(); ++part) {
        if (result->GetTestPartResult(part).failed()) ++count;
    }
    return count;
}

}  // namespace

void inOwnProcess(const std::function<void()>& body) {
    testFolder();  // Made now, so that both processes have the same one.
    // The child inherits the failures that the test had before it; it is judged by its own alone.
    const int failedBefore = failureCount();
    const pid_t id = forkChild();
    if (id == 0) {
        try {
            body();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        std::fflush(nullptr);
        // Failures recorded here stay in the child's memory, so only the exit status carries them
        // over. `_exit` skips the exit handlers inherited from the test.
        _exit(failureCount() > failedBefore ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    int status = 0;
    waitpid(id, &status, 0);
    EXPECT_EQ(exitCodeOf(status), EXIT_SUCCESS) << "The test's other process failed";
}

Process::Process(const std::vector<std::string>& command, const Environment& environment) {
    std::string outputName = testFolder() / "output-XXXXXX";
    const int output = mkostemp(outputName.data(), O_CLOEXEC);
    outputFile_ = outputName;
    id_ = forkChild();
    if (id_ == 0) {
        // The copies made by `dup2` lack the close-on-exec flag, so they outlive `execvp` while
        // `output` itself does not.
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        execute(command, environment);
    }
    close(output);
}

Process::~Process() {
    if (hasEnded()) return;
    signal(SIGKILL);
    waitpid(id_, nullptr, 0);
}

std::string Process::output() const {
    return readFile(outputFile_);
}

void Process::waitForOutput(const std::string& text, int times) {
    const auto hasAppeared = [&] { return countOf(text, output()) >= times; };
    waitUntil([&] { return hasEnded() || hasAppeared(); }, text);
    // Looks once more, since the text may have come just before the end.
    if (!hasAppeared()) throw std::runtime_error("The program ended without saying " + text + ":\n" + output());
}

void Process::signal(int number) const {
    // Once reaped, the id may belong to another process.
    if (!exitCode_) kill(id_, number);
}

int Process::wait() {
    waitUntil([this] { return hasEnded(); }, "the end");
    return exitCode_.value_or(0);
}

bool Process::hasEnded() {
    int status = 0;
    // A child can be reaped only once, hence the stored code; `WNOHANG` gives 0 while it still
    // runs.
    if (!exitCode_ && waitpid(id_, &status, WNOHANG) == id_) exitCode_ = exitCodeOf(status);
    return exitCode_.has_value();
}

void Process::waitUntil(const std::function<bool()>& isDone, const std::string& what) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!isDone()) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error("Gave up waiting for " + what + ":\n" + output());
        }
        std::this_thread::sleep_for(kPollInterval);
    }
}

}  // namespace support
