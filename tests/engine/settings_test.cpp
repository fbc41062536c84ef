#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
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

#include "engine/storage/Files.h"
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
    void send(int signal) const { kill(process_, signal); }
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

/// One word from one process to another, through a pipe made before the fork.
class Cue {
public:
    Cue() {
        if (pipe(ends_.data()) != 0) throw std::runtime_error("no pipe");
    }
    ~Cue() {
        close(ends_[0]);
        close(ends_[1]);
    }
    Cue(const Cue&) = delete;
    Cue& operator=(const Cue&) = delete;

    void give() const { (void)!write(ends_[1], "!", 1); }
    /// Whether the word came before the deadline.
    bool came(std::chrono::milliseconds deadline) const {
        pollfd end{ends_[0], POLLIN, 0};
        char word = 0;
        return poll(&end, 1, static_cast<int>(deadline.count())) == 1 && read(ends_[0], &word, 1) == 1;
    }

private:
    std::array<int, 2> ends_{};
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
            store.flushAtExit();                   // As the game does when it ends.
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

/// Another game in the middle of a flush: it takes the lock, reads the file, says so and pauses. If it goes on, it
/// writes what it read with a count of its own, and lets go. It is a process group of its own: where the tests' group
/// loses the shell that started it while this one is stopped, the kernel hangs up on the group's stopped processes.
int holdTheLock(const std::filesystem::path& file, const Cue& holding, const std::function<void()>& pause) {
    setpgid(0, 0);
    const int lock = open((file.string() + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (lock < 0 || flock(lock, LOCK_EX) != 0) return 1;
    nlohmann::json read = readBack(file);
    holding.give();
    pause();
    read["count"] = 7;
    return engine::replaceFile(file, read.dump()) ? 0 : 2;
}

// A game that holds the lock may be stopped, in a terminal or a debugger, and let go only when it ends or much later.
// The child choosing a language in another window sees a pause of a second at most, and her choice reaches the file
// when that game has let go, whether it is killed or goes on to write what it read before her choice, or as her own
// game leaves, if that comes first.
TEST_F(SettingsFile, AGameStoppedHoldingTheLockDelaysAChoiceByASecondAtMostAndLosesItNothing) {
    const std::filesystem::path file = game.folder() / "shared.json";
    constexpr auto kTwoStores = 1700ms;  // The first waits for a second; the second, which knows, does not wait.
    struct Ending {
        const char* what;
        int signal;  // That the stopped game is sent.
        bool leavesFirst;
    };
    for (const auto& [what, signal, leavesFirst] : {
             Ending{"the stopped game is killed", SIGKILL, false},
             Ending{"the stopped game goes on", SIGCONT, false},
             Ending{"the choosing game leaves first", SIGKILL, true},
         }) {
        SCOPED_TRACE(what);
        std::filesystem::remove(file);
        Settings(file).store("sound", true);
        const Cue holding;
        const Cue chosen;
        const Cue gone;
        Alone holder([&] { return holdTheLock(file, holding, [] { raise(SIGSTOP); }); });
        ASSERT_TRUE(holding.came(5s));
        Alone chooser([&] {
            Settings store(file);
            const auto start = std::chrono::steady_clock::now();
            store.store("IsLocalAppLanguage", true);
            store.store("MyMultiLanguageID", 3);
            const bool quick = std::chrono::steady_clock::now() - start < kTwoStores;
            chosen.give();
            if (leavesFirst) {
                store.flushAtExit();
            } else if (gone.came(20s)) {
                store.flush();  // As the game does at its next store, or when it goes to the background.
            }
            if (!quick) return 1;
            return game.problems.size() == 1 && game.problems[0].find("shared.json") != std::string::npos ? 0 : 2;
        });
        EXPECT_TRUE(chosen.came(5s)) << "The choice waits for the stopped game";
        if (leavesFirst) {
            EXPECT_EQ(chooser.status(), 0);
        }
        holder.send(signal);
        EXPECT_EQ(holder.status(), signal == SIGKILL ? 128 + SIGKILL : 0);
        gone.give();
        EXPECT_EQ(chooser.status(), 0);
        const Settings after(file);
        EXPECT_EQ(after.get<int>("MyMultiLanguageID"), 3);
        EXPECT_TRUE(after.get<bool>("IsLocalAppLanguage"));
        EXPECT_TRUE(after.get<bool>("sound"));
        EXPECT_EQ(after.get<int>("count"), signal == SIGCONT ? 7 : 0);
    }
}

/// How many threads and open descriptors this process has.
std::pair<int, int> threadsAndDescriptors() {
    const auto count = [](const char* folder) {
        const std::filesystem::directory_iterator entries(folder);
        return static_cast<int>(std::distance(begin(entries), end(entries)));
    };
    return {count("/proc/self/task"), count("/proc/self/fd")};
}

/// Whether the process comes back to so many threads and descriptors soon: a thread that ends takes a moment to go.
bool comesBackTo(std::pair<int, int> counts) {
    const auto end = std::chrono::steady_clock::now() + 2s;
    while (threadsAndDescriptors() != counts && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(10ms);
    }
    return threadsAndDescriptors() == counts;
}

// The game goes to the background and comes back, as a child may do again and again, while another game that was
// stopped holding the lock keeps its choice from the file. Once that game is gone, and even if what it read before the
// choice was written over the file after all, the frames store the choice.
TEST_F(SettingsFile, MinimisingBesideAStoppedGameCostsNoWaitAndTheChoiceIsStoredOnceItLetsGo) {
    const std::filesystem::path file = game.folder() / "settings.json";
    const nlohmann::json stale = readBack(file);  // What the stopped game read.
    ASSERT_TRUE(stale.is_object());
    const Cue holding;
    const auto before = threadsAndDescriptors();
    Alone holder([&] { return holdTheLock(file, holding, [] { raise(SIGSTOP); }); });
    ASSERT_TRUE(holding.came(5s));
    settings().store("MyMultiLanguageID", 3);
    expectProblem("settings.json");
    const auto waiting = threadsAndDescriptors();
    for (int minimise = 0; minimise < 10; ++minimise) {
        const auto start = std::chrono::steady_clock::now();
        game.engine().enterBackground();
        game.engine().enterForeground();
        EXPECT_LT(std::chrono::steady_clock::now() - start, 250ms) << "at minimise " << minimise;
    }
    EXPECT_EQ(threadsAndDescriptors(), waiting) << "Each minimise leaves threads or descriptors";
    holder.send(SIGKILL);
    EXPECT_EQ(holder.status(), 128 + SIGKILL);
    ASSERT_TRUE(engine::replaceFile(file, stale.dump()));
    const auto end = std::chrono::steady_clock::now() + 3s;
    while (readBack(file).value("MyMultiLanguageID", 0) != 3 && std::chrono::steady_clock::now() < end) {
        game.engine().catchUp(std::chrono::steady_clock::now());
        std::this_thread::sleep_for(16ms);
    }
    EXPECT_EQ(readBack(file).value("MyMultiLanguageID", 0), 3) << "The choice is not stored after the game let go";
    EXPECT_TRUE(comesBackTo(before)) << "The wait for the lock outlives the holder";
}

// However often a game that never lets go is waited for, one thread waits for it; and one who waits with that thread
// still gets the lock as soon as the game lets go.
TEST_F(SettingsFile, WaitsForAStoppedGameShareOneThreadThatStillWakesTheLastOne) {
    const std::filesystem::path file = game.folder() / "shared.json";
    const Cue holding;
    const auto before = threadsAndDescriptors();
    Alone holder([&] { return holdTheLock(file, holding, [] { raise(SIGSTOP); }); });
    ASSERT_TRUE(holding.came(5s));
    for (int wait = 0; wait < 3; ++wait) EXPECT_TRUE(engine::FileLock(file, 100ms).timedOut());
    EXPECT_EQ(threadsAndDescriptors(), std::pair(before.first + 1, before.second + 1));
    std::thread killer([&] {
        std::this_thread::sleep_for(300ms);
        holder.send(SIGKILL);
    });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(engine::FileLock(file, 5s).timedOut());
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
    killer.join();
    EXPECT_EQ(holder.status(), 128 + SIGKILL);
    EXPECT_TRUE(comesBackTo(before));
}

TEST_F(SettingsFile, AStoreWaitsForAGameThatLetsGoWithinASecondAndBothKeepTheirKeys) {
    const std::filesystem::path file = game.folder() / "shared.json";
    Settings(file).store("sound", true);
    const Cue holding;
    Alone holder([&] { return holdTheLock(file, holding, [] { std::this_thread::sleep_for(500ms); }); });
    ASSERT_TRUE(holding.came(5s));
    Settings(file).store("MyMultiLanguageID", 3);
    EXPECT_EQ(holder.status(), 0);
    const Settings after(file);
    EXPECT_EQ(after.get<int>("MyMultiLanguageID"), 3);
    EXPECT_EQ(after.get<int>("count"), 7);
    EXPECT_TRUE(after.get<bool>("sound"));
}

mode_t modeOf(const std::filesystem::path& file) {
    struct stat status {};
    stat(file.c_str(), &status);
    return status.st_mode & 0777;
}

TEST_F(SettingsFile, AStoreKeepsTheModeThatTheUserGaveTheFile) {
    const std::filesystem::path file = game.folder() / "private.json";
    const mode_t usual = umask(027);
    Settings(file).store("count", 1);
    EXPECT_EQ(modeOf(file), 0640) << "A new file takes the mode that the user's umask gives";
    // Its owner can always read and write it, for a file that the game cannot read is damaged at every start.
    for (const auto& [given, kept] : std::vector<std::pair<mode_t, mode_t>>{
             {0600, 0600}, {0644, 0644}, {0660, 0660}, {0000, 0600}, {0200, 0600}, {0444, 0644}}) {
        SCOPED_TRACE(given);
        chmod(file.c_str(), given);
        Settings(file).store("count", int(given));
        game.problems.clear();  // One that cannot be read is named as damaged as it is read.
        EXPECT_EQ(modeOf(file), kept);
        EXPECT_EQ(Settings(file).get<int>("count"), int(given));
    }
    umask(usual);
}

// Each writer killed in the middle of a write leaves its draft beside the file.
TEST_F(SettingsFile, DraftsThatKilledWritersLeftAreTakenAwayAtTheNextStore) {
    const std::filesystem::path folder = game.folder();
    const auto make = [&](const std::string& name, std::chrono::seconds age) {
        std::ofstream(folder / name) << "{\"count\": ";
        std::filesystem::last_write_time(folder / name, std::filesystem::file_time_type::clock::now() - age);
    };
    const std::vector<std::string> abandoned{"settings.json.4321-7.new", "settings.json.12-0.new"};
    const std::vector<std::string> kept{
        "settings.json.4321-8.new",  // A writer's that may still be going.
        "settings.json.bak",        "settings.json.new",   "settings.json.12-x.new",     "settings.json.-3.new",
        "settings.json.12-.new",    "other.json.12-3.new", "settings.json.12-3.new.txt",
    };
    make(abandoned[0], 2min);
    make(abandoned[1], 24h);
    make(kept[0], 0s);
    for (std::size_t old = 1; old < kept.size(); ++old) make(kept[old], 1h);
    Settings(folder / "settings.json").store("count", 5);
    for (const std::string& name : abandoned) EXPECT_FALSE(std::filesystem::exists(folder / name)) << name;
    for (const std::string& name : kept) EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;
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
