#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>

namespace engine {
namespace {

std::atomic<unsigned> draftsMade{0};

// A file left by an earlier process of the same number, which ended in the middle of a write, only takes a name.
constexpr int kDraftNames = 100;

// Opens a new draft beside the file, under a name that no other thread or process uses. Unlike a name made by
// mkstemp, it gets the mode that the user's umask gives new files, which the replaced file had.
int openDraft(const std::filesystem::path& file, std::string& draft) {
    for (int tried = 0; tried < kDraftNames; ++tried) {
        draft = file.string() + '.' + std::to_string(getpid()) + '-' + std::to_string(draftsMade++) + ".new";
        const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0 || errno != EEXIST) return descriptor;
    }
    return -1;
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

// A signal may cut the wait short; the lock is still wanted.
void waitForLock(int descriptor) {
    int result = 0;
    do {
        result = flock(descriptor, LOCK_EX);
    } while (result != 0 && errno == EINTR);
}

}  // namespace

bool replaceFile(const std::filesystem::path& file, std::string_view contents) {
    std::error_code ignored;  // A folder that cannot be made shows as a file that cannot be written.
    std::filesystem::create_directories(file.parent_path(), ignored);
    std::string draft;
    const int descriptor = openDraft(file, draft);
    if (descriptor < 0) return false;
    const bool written = writeThrough(descriptor, contents);
    if (close(descriptor) == 0 && written && std::rename(draft.c_str(), file.c_str()) == 0) return true;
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

FileLock::FileLock(const std::filesystem::path& file) {
    std::error_code ignored;  // Without the folder there is no lock, and the caller's own write fails and says so.
    std::filesystem::create_directories(file.parent_path(), ignored);
    const std::string lockFile = file.string() + ".lock";
    descriptor_ = open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (descriptor_ < 0) descriptor_ = open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor_ >= 0) waitForLock(descriptor_);
}

FileLock::~FileLock() {
    if (descriptor_ >= 0) close(descriptor_);  // Closing the last descriptor of the lock file lets the lock go.
}

}  // namespace engine
