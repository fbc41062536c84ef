#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

namespace engine {
namespace {

std::atomic<unsigned> draftsMade{0};

// A file left by an earlier process of the same number, which ended in the middle of a write, only takes a name.
constexpr int kDraftNames = 100;

// A writer that was killed in the middle of its write leaves its draft behind. A draft is written in milliseconds, so
// one untouched for this long belongs to no writer that is still going, or to one stopped for so long that its write
// is better failed than left to put old contents in place.
constexpr auto kAbandoned = std::chrono::minutes(1);

// Opens a new draft beside the file, under a name that no other thread or process uses: "<file>.<process>-<count>.new".
// It gets the mode that the user's umask gives new files, unlike a name made by mkstemp, which would make every new
// file private.
int openDraft(const std::filesystem::path& file, std::string& draft) {
    for (int tried = 0; tried < kDraftNames; ++tried) {
        draft = file.string() + '.' + std::to_string(getpid()) + '-' + std::to_string(draftsMade++) + ".new";
        const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0 || errno != EEXIST) return descriptor;
    }
    return -1;
}

// A file that the user made private, or opened to others, stays so. Its owner can always read and write it, since a
// file that the game cannot read would be taken as damaged at every start.
void keepMode(int descriptor, const std::filesystem::path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode)) {
        fchmod(descriptor, (status.st_mode & 0777) | S_IRUSR | S_IWUSR);
    }
}

bool isDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Whether a name is that of one of openDraft's drafts of the file named `file`.
bool isDraftOf(std::string_view name, std::string_view file) {
    constexpr std::string_view kEnd = ".new";
    if (name.size() < file.size() + kEnd.size() || !name.starts_with(file) || !name.ends_with(kEnd)) return false;
    const std::string_view number = name.substr(file.size(), name.size() - file.size() - kEnd.size());
    const std::size_t dash = number.find('-');
    return number.starts_with('.') && dash != std::string_view::npos && isDigits(number.substr(1, dash - 1)) &&
           isDigits(number.substr(dash + 1));
}

bool isAbandoned(const std::filesystem::directory_entry& entry) {
    std::error_code error;
    if (entry.symlink_status(error).type() != std::filesystem::file_type::regular) return false;
    const auto written = entry.last_write_time(error);
    return !error && std::filesystem::file_time_type::clock::now() - written > kAbandoned;
}

void removeAbandonedDrafts(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    const std::string name = file.filename().string();
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (isDraftOf(entry->path().filename().string(), name) && isAbandoned(*entry)) {
            std::filesystem::remove(entry->path(), error);
        }
    }
}

bool writeThrough(int descriptor, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = write(descriptor, contents.data(), contents.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return fsync(descriptor) == 0;
}

// Reads up to one byte past the limit, so that a file that grew after it was measured still shows as too large.
bool readUpTo(int descriptor, std::size_t limit, std::string& contents) {
    std::string buffer(limit + 1, '\0');
    std::size_t held = 0;
    while (held < buffer.size()) {
        const ssize_t read = ::read(descriptor, buffer.data() + held, buffer.size() - held);
        if (read < 0 && errno == EINTR) continue;
        if (read < 0) return false;
        if (read == 0) break;
        held += static_cast<std::size_t>(read);
    }
    if (held > limit) return false;
    buffer.resize(held);
    contents = std::move(buffer);
    return true;
}

// What an open descriptor holds: a pipe opened without waiting reads nothing, so only a regular file is read at all.
PlainFile readOpened(int descriptor, std::size_t limit) {
    struct stat status {};
    PlainFile read{PlainFile::Found::Other, {}};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return read;
    if (status.st_size < 0 || static_cast<std::size_t>(status.st_size) > limit) return read;
    if (readUpTo(descriptor, limit, read.contents)) read.found = PlainFile::Found::Contents;
    return read;
}

// A signal may cut a try short; the lock is still wanted.
int takeLock(int descriptor, int how) {
    int result = 0;
    do {
        result = flock(descriptor, how);
    } while (result != 0 && errno == EINTR);
    return result;
}

// A wait for a lock by a thread of its own, which the callers who wait for that lock share.
struct LockWait {
    std::mutex mutex;
    std::condition_variable ended;
    bool over = false;  // Whether flock has come back, with the lock or with a failure.

    // Whether it was over by then.
    bool endsBy(std::chrono::steady_clock::time_point end) {
        std::unique_lock lock(mutex);
        return ended.wait_until(lock, end, [&] { return over; });
    }
};

// The wait that goes on for each lock file, if one does. While it does, no other thread is started to wait for that
// lock, so that a holder that never lets go costs this process one thread and one descriptor, however often it is
// waited for. It is never destroyed: a wait may end after the process's own objects are gone.
struct LockWaits {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<LockWait>> byFile;
};
LockWaits& lockWaits() {
    static auto& waits = *new LockWaits;
    return waits;
}

// Waits as long as it takes, on a descriptor of its own of the open lock file of the caller who started it. A lock
// belongs to the open file, not to a descriptor, so one taken here is that caller's for as long as it keeps its own
// descriptor; if it has given up and closed it, closing this one lets the lock go again at once. So when the wait is
// over, the lock is either the starter's or free for whoever waited with it.
void waitForLock(int descriptor, const std::string& lockFile, const std::shared_ptr<LockWait>& wait) {
    takeLock(descriptor, LOCK_EX);
    close(descriptor);
    {
        LockWaits& waits = lockWaits();
        const std::lock_guard lock(waits.mutex);
        const auto entry = waits.byFile.find(lockFile);
        if (entry != waits.byFile.end() && entry->second == wait) waits.byFile.erase(entry);
    }
    {
        const std::lock_guard lock(wait->mutex);
        wait->over = true;
    }
    wait->ended.notify_all();
}

// The wait that goes on for this lock file, or a new one on a descriptor of its own of the caller's, with whether it
// is the caller's own; none if no thread can be had.
std::pair<std::shared_ptr<LockWait>, bool> joinOrStartWait(int descriptor, const std::string& lockFile) {
    LockWaits& waits = lockWaits();
    const std::lock_guard lock(waits.mutex);
    std::shared_ptr<LockWait>& going = waits.byFile[lockFile];
    if (going) return {going, false};
    const int waiting = fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
    if (waiting < 0) {
        waits.byFile.erase(lockFile);
        return {nullptr, false};
    }
    auto wait = std::make_shared<LockWait>();
    try {
        std::thread(waitForLock, waiting, lockFile, wait).detach();
    } catch (const std::system_error&) {
        close(waiting);
        waits.byFile.erase(lockFile);
        return {nullptr, false};
    }
    going = wait;
    return {wait, true};
}

// flock cannot be told how long to wait, so the wait is left to a thread, which is left behind when the patience runs
// out and which later callers wait with. Trying again now and then instead would not do: another game storing time
// after time would hold the lock at nearly every try, where the kernel wakes a waiter the moment that it is let go.
// Returns whether the patience ran out, as it does at once where there is none and another holds the lock, or where
// no thread can be had. On a file system that has no locks there is nothing to wait for, and the caller goes on as
// without a lock file.
bool ranOutWaitingForLock(int descriptor, const std::string& lockFile, std::chrono::milliseconds patience) {
    const auto end = std::chrono::steady_clock::now() + patience;
    while (true) {
        if (takeLock(descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return false;
        if (patience.count() <= 0) return true;
        const auto [wait, own] = joinOrStartWait(descriptor, lockFile);
        if (wait == nullptr || !wait->endsBy(end)) return true;
        if (own) return false;
        // Another caller's wait has taken the lock and let it go: it is free, unless another process was quicker.
    }
}

}  // namespace

bool replaceFile(const std::filesystem::path& file, std::string_view contents) {
    std::error_code ignored;  // A folder that cannot be made shows as a file that cannot be written.
    std::filesystem::create_directories(file.parent_path(), ignored);
    std::string draft;
    const int descriptor = openDraft(file, draft);
    if (descriptor < 0) return false;
    keepMode(descriptor, file);
    const bool written = writeThrough(descriptor, contents);
    if (close(descriptor) == 0 && written && std::rename(draft.c_str(), file.c_str()) == 0) {
        removeAbandonedDrafts(file);
        return true;
    }
    unlink(draft.c_str());
    return false;
}

PlainFile readPlainFile(const std::filesystem::path& file, std::size_t limit) {
    // Without O_NONBLOCK, opening a named pipe waits for a writer that may never come.
    const int descriptor = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        const bool absent = errno == ENOENT || errno == ENOTDIR;
        return {absent ? PlainFile::Found::Nothing : PlainFile::Found::Other, {}};
    }
    PlainFile read = readOpened(descriptor, limit);
    close(descriptor);
    return read;
}

FileLock::FileLock(const std::filesystem::path& file, std::chrono::milliseconds patience) {
    std::error_code ignored;  // Without the folder there is no lock, and the caller's own write fails and says so.
    std::filesystem::create_directories(file.parent_path(), ignored);
    const std::string lockFile = file.string() + ".lock";
    descriptor_ = open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (descriptor_ < 0) descriptor_ = open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor_ >= 0) timedOut_ = ranOutWaitingForLock(descriptor_, lockFile, patience);
}

FileLock::~FileLock() {
    if (descriptor_ >= 0) close(descriptor_);  // Closing the last descriptor of the lock file lets the lock go.
}

}  // namespace engine
