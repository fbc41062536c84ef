#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// Where the running engine finds an asset.
std::filesystem::path assetPath(const std::string& name);
/// Where it may write a file of that name.
std::filesystem::path writablePath(const std::string& name);

/// Gives a file new contents in one step: whatever goes wrong, it holds the old ones or the new ones, whole. Each call
/// writes a draft of its own, so that threads and processes replacing one file never mix their contents. The file keeps
/// its mode, and drafts that stopped writers left beside it are taken away.
bool replaceFile(const std::filesystem::path& file, std::string_view contents);

/// What stands at a file's place, as readPlainFile found it.
struct PlainFile {
    enum class Found { Nothing, Contents, Other };
    Found found = Found::Nothing;
    std::string contents;  ///< Only if found is Contents.
};
/// Reads a regular file of at most `limit` bytes, or a link to one, without ever waiting. A device, a pipe, a folder,
/// a larger file or one that cannot be read is Other.
PlainFile readPlainFile(const std::filesystem::path& file, std::size_t limit);

/// An advisory lock that processes sharing a file take in turn, held on a file of its own beside it, for as long as
/// this lives. Where that lock file cannot be opened, it holds nothing and the caller goes on without.
class FileLock {
public:
    /// Waits for the lock of this file, but no longer than `patience`: a holder that has been stopped never lets go.
    /// With no patience, only tries. However often a holder that never lets go is waited for, one thread of this
    /// process at most waits for it, with one descriptor, until it lets go.
    FileLock(const std::filesystem::path& file, std::chrono::milliseconds patience);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    /// Whether another holder kept the lock for all of the patience, or held it at the try, so that this one holds
    /// nothing.
    bool timedOut() const { return timedOut_; }

private:
    int descriptor_ = -1;
    bool timedOut_ = false;
};

}  // namespace engine
