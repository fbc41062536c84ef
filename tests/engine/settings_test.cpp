#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <thread>

#include "tests/GameTest.h"

namespace {

using namespace std::chrono_literals;
using SettingsFile = GameTest;

constexpr int kStillRunning = -1;
constexpr int kThrew = 100;

/// Some work in a process of its own, which ends with the work's number, or kThrew, and which is killed if it is
/// still running when the test is done with it. Nothing of the work leaves its process, not even an exception.
class Alone {
public:
    explicit Alone(const std::function<int()>& work) : process_(fork()) {
        if (process_ == 0) _exit(endOf(work));
    }
    ~Alone() {
        if (status_ != kStillRunning) return;
        kill(process_, SIGKILL);
        waitpid(process_, nullptr, 0);
    }
    Alone(const Alone&) = delete;
    Alone& operator=(const Alone&) = delete;

    bool running() {
        int status = 0;
        if (status_ == kStillRunning && waitpid(process_, &status, WNOHANG) == process_) {
            status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        return status_ == kStillRunning;
    }
    /// Its number, or kStillRunning if it has not ended by the deadline.
    int status(std::chrono::seconds deadline = 20s) {
        const auto end = std::chrono::steady_clock::now() + deadline;
        while (running() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(10ms);
        return status_;
    }

private:
    static int endOf(const std::function<int()>& work) {
        try {
            return work();
        } catch (...) {
            return kThrew;
        }
    }

    pid_t process_;
    int status_ = kStillRunning;
};

/// Lets this process take no more than `room` bytes of memory beyond what it has. What it has is counted, since under
/// AddressSanitizer it includes terabytes of reserved shadow.
void limitMemory(rlim_t room) {
    std::ifstream status("/proc/self/status");
    std::string line;
    rlim_t data = 0;
    while (std::getline(status, line)) {
        if (line.starts_with("VmData:")) data = std::stoull(line.substr(7)) * 1024;
    }
    const rlimit limit{data + room, data + room};
    setrlimit(RLIMIT_DATA, &limit);
}

nlohmann::json readBack(const std::filesystem::path& file) {
    std::ifstream stream(file);
    return nlohmann::json::parse(stream, nullptr, false);
}

TEST_F(SettingsFile, TwoProcessesStoringAtOnceLeaveOneWholeVersionAndEachItsOwnKeys) {
    const std::filesystem::path file = game.folder() / "shared.json";
    const std::string longText(4000, 'l');
    const std::string shortText = "s";
    constexpr int kRounds = 100;
    Settings(file).store("text", shortText);
    auto writer = [&](const std::string& counter) {
        return [&, counter] {
            Settings store(file);
            for (int round = 1; round <= kRounds; ++round) {
                store.store("text", round % 2 == 0 ? shortText : longText);
                store.store(counter, round);
            }
            return game.problems.empty() ? 0 : 1;  // Each failed write is logged.
        };
    };
    Alone first(writer("first"));
    Alone second(writer("second"));
    int reads = 0;
    int torn = 0;
    while (first.running() || second.running()) {
        const nlohmann::json read = readBack(file);
        ++reads;
        if (!read.is_object() || (read.value("text", "") != shortText && read.value("text", "") != longText)) ++torn;
    }
    EXPECT_EQ(torn, 0) << "of " << reads << " reads";
    EXPECT_EQ(first.status(), 0);
    EXPECT_EQ(second.status(), 0);
    const Settings after(file);
    EXPECT_EQ(after.get<int>("first"), kRounds);
    EXPECT_EQ(after.get<int>("second"), kRounds);
}

TEST_F(SettingsFile, AKeyStoredByOneStoreOutlivesAnotherStoresFlush) {
    const std::filesystem::path file = game.folder() / "shared.json";
    Settings chooser(file);
    Settings bystander(file);
    bystander.set("music", false);
    chooser.store("language", 3);
    bystander.flush();
    const Settings after(file);
    EXPECT_EQ(after.get<int>("language"), 3);
    EXPECT_FALSE(after.get<bool>("music"));
}

// The child chose in one window, then chose again in the other what that one still showed.
TEST_F(SettingsFile, AChoiceOfWhatThisStoreHeldStillOutlivesAnotherStoresChoice) {
    const std::filesystem::path file = game.folder() / "shared.json";
    Settings(file).store("language", 1);
    Settings first(file);
    Settings second(file);
    first.store("language", 3);
    const auto fileNow = [&] {
        struct stat status {};
        stat(file.c_str(), &status);
        return status.st_ino;  // Each write puts a new file in its place.
    };
    const auto written = fileNow();
    first.store("language", 3);
    EXPECT_EQ(fileNow(), written) << "A file that holds the value already is written again";
    second.store("language", 1);
    EXPECT_EQ(Settings(file).get<int>("language"), 1);
}

/// Starts a store on what stands at the file's place. Ends with 0 if it was named once as damaged and read as empty,
/// and a plain file was then stored; anything else is a fault.
int startOnDamage(const std::filesystem::path& file, std::vector<std::string>& problems) {
    limitMemory(512 << 20);
    Settings store(file);
    if (store.get<int>("count") != 0) return 1;
    if (problems.size() != 1 || problems[0].find(file.filename().string()) == std::string::npos) return 2;
    store.store("count", 5);
    return problems.size() == 1 ? 0 : 3;
}

TEST_F(SettingsFile, WhatIsNotASmallPlainFileIsNamedAsDamagedAtOnceAndReplaced) {
    const std::filesystem::path file = game.folder() / "settings-in-place.json";
    const std::vector<std::pair<std::string, std::function<void()>>> places{
        {"an endless device", [&] { std::filesystem::create_symlink("/dev/zero", file); }},
        {"a random device", [&] { std::filesystem::create_symlink("/dev/urandom", file); }},
        {"a full device", [&] { std::filesystem::create_symlink("/dev/full", file); }},
        {"a named pipe", [&] { mkfifo(file.c_str(), 0600); }},
        {"a sparse file of 3 GB",
         [&] {
             std::ofstream(file) << "{}";
             std::filesystem::resize_file(file, 3ULL << 30);
         }},
        {"too large a file",
         [&] {
             std::ofstream(file) << nlohmann::json{{"count", 7}, {"pad", std::string(70'000, 'x')}};
         }},
    };
    for (const auto& [name, make] : places) {
        SCOPED_TRACE(name);
        std::filesystem::remove(file);
        make();
        Alone start([&] { return startOnDamage(file, game.problems); });
        EXPECT_EQ(start.status(), 0);
        struct stat status {};
        const bool plain = lstat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode);
        EXPECT_TRUE(plain) << "It was not replaced by a plain file";
        if (plain) {
            EXPECT_EQ(Settings(file).get<int>("count"), 5);
        }
    }
}

TEST_F(SettingsFile, ALinkToAPlainFileIsRead) {
    const std::filesystem::path kept = game.folder() / "kept.json";
    std::ofstream(kept) << R"({"count": 7})";
    std::filesystem::create_symlink(kept, game.folder() / "linked.json");
    EXPECT_EQ(Settings(game.folder() / "linked.json").get<int>("count"), 7);
}

}  // namespace
