#include "engine/storage/Settings.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

// The game's own settings take less than a kilobyte: a file of this size is not ours, and reading more would only
// take memory and time.
constexpr std::size_t kLargestFile = 64 * 1024;

// How long a flush waits for another game's: far longer than any flush takes, and short enough that a child sees only
// a moment's pause where a game that holds the lock has been stopped, and would never let go.
constexpr std::chrono::milliseconds kLockPatience{1000};

// How often keys kept for a lock that another game withholds are tried again: soon enough after it lets go that a
// choice is not left for long where a third game may make another, and seldom enough that trying costs nothing.
constexpr std::chrono::milliseconds kRetryPause{1000};

const nlohmann::json kDamaged(nlohmann::json::value_t::discarded);

// The object that the file holds; null if there is none, and discarded if something else stands in its place.
nlohmann::json readStored(const std::filesystem::path& file) {
    const PlainFile read = readPlainFile(file, kLargestFile);
    if (read.found == PlainFile::Found::Nothing) return nullptr;
    if (read.found == PlainFile::Found::Other) return kDamaged;
    auto stored = nlohmann::json::parse(read.contents, nullptr, false);
    return stored.is_object() ? stored : kDamaged;
}

// The changed keys laid over what the file holds; every key, if it holds nothing that can be kept.
nlohmann::json merged(const nlohmann::json& read, const std::map<std::string, Settings::Value>& values,
                      const std::set<std::string>& changed) {
    const bool whole = !read.is_object();
    nlohmann::json stored = whole ? nlohmann::json::object() : read;
    for (const auto& [key, value] : values) {
        if (whole || changed.contains(key)) std::visit([&](const auto& held) { stored[key] = held; }, value);
    }
    return stored;
}

}  // namespace

Settings::Settings(std::filesystem::path file) : file_(std::move(file)) {
    const nlohmann::json stored = readStored(file_);
    if (stored.is_discarded()) logProblem("Damaged settings \"%s\": starting from the defaults", file_.c_str());
    if (!stored.is_object()) return;
    for (const auto& [key, value] : stored.items()) {
        if (value.is_boolean()) values_[key] = value.get<bool>();
        if (value.is_number_integer()) values_[key] = value.get<int>();
        if (value.is_number_float()) values_[key] = value.get<float>();
        if (value.is_string()) values_[key] = value.get<std::string>();
    }
}

std::vector<std::string> Settings::keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& entry : values_) keys.push_back(entry.first);
    return keys;
}

void Settings::set(const std::string& key, Value value) {
    const auto entry = values_.find(key);
    if (entry != values_.end() && entry->second == value) return;
    values_[key] = std::move(value);
    changed_.insert(key);
}

void Settings::store(const std::string& key, Value value) {
    set(key, std::move(value));
    changed_.insert(key);  // Even if this process held it already: another may have stored something else since.
    flush();
}

void Settings::flush() { write(Moment::Store); }

void Settings::flushBeforeLeaving() { write(Moment::Background); }

void Settings::flushAtExit() { write(Moment::Exit); }

void Settings::retryKept() {
    if (!lockBusy_ || changed_.empty() || std::chrono::steady_clock::now() - lastTry_ < kRetryPause) return;
    write(Moment::Retry);
}

// Another process may have stored keys of its own since this one read the file, so it is read again under the lock
// that they all take. If it is gone or damaged, this store's whole copy is the best there is.
//
// A lock withheld for all of the patience is as good as never let go: its holder may have been stopped. Writing
// without it could undo what a holder that is merely slow is writing, so the keys are kept and tried for again from
// the frames, without waiting, until it is let go; and until then no flush waits, so that none costs the child another
// second. A flush as the game goes to the background does not wait at all, since that happens again and again. The
// game's end waits its second, once, for a holder that has not been found to withhold the lock yet, since no later
// flush can make up for a write that undoes a slow holder's. Where the lock is withheld, both write without it, as the
// game may never come back, but keep their keys as changed all the same, for the holder may yet write what it read
// before them.
void Settings::write(Moment moment) {
    if (changed_.empty()) return;
    const bool waits = !lockWithheld_ && (moment == Moment::Store || moment == Moment::Exit);
    const FileLock lock(file_, waits ? kLockPatience : std::chrono::milliseconds(0));
    lastTry_ = std::chrono::steady_clock::now();
    lockBusy_ = lock.timedOut();
    if (lockBusy_ && waits) {
        logProblem("The settings \"%s\" are held by another game that does not let them go: storing them later",
                   file_.c_str());
        lockWithheld_ = true;
    }
    if (!lockBusy_) lockWithheld_ = false;
    const bool withoutLock = lockWithheld_ && (moment == Moment::Background || moment == Moment::Exit);
    if (lockBusy_ && !withoutLock) return;
    const nlohmann::json read = readStored(file_);
    const nlohmann::json stored = merged(read, values_, changed_);
    if (stored == read) {  // The file holds all of it already, as it does at most starts.
        if (!lockBusy_) changed_.clear();
        return;
    }
    const bool written = replaceFile(file_, stored.dump(2) + '\n');
    if (!written && !failing_) logProblem("Cannot write the settings \"%s\"", file_.c_str());
    failing_ = !written;
    if (written && !lockBusy_) changed_.clear();
}

}  // namespace engine
