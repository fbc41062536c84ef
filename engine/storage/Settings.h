#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace engine {

/// Values by key that outlive a run. A damaged file reads as empty, and one that cannot be written is only logged.
/// Several processes may share the file: each flush writes the keys that this store changed over what the file then
/// holds, so that none undoes what another stored. A flush waits about a second at most for another process that is
/// in the middle of its own; past that, its keys are kept, and tried again about once a second from the frames.
class Settings {
public:
    using Value = std::variant<bool, int, float, std::string>;

    explicit Settings(std::filesystem::path file);

    /// False, 0 or empty if the key is missing or holds another type.
    template <class Type>
    Type get(const std::string& key) const {
        const auto entry = values_.find(key);
        const Type* value = entry == values_.end() ? nullptr : std::get_if<Type>(&entry->second);
        return value == nullptr ? Type{} : *value;
    }
    /// Every key held, in the order of their text.
    std::vector<std::string> keys() const;
    /// Holds for this run at once, and for later ones after a flush.
    void set(const std::string& key, Value value);
    /// Sets and flushes, writing the value even where this process held it already, if the file holds another.
    void store(const std::string& key, Value value);
    /// Writes the keys changed since the last flush that worked, if there are any. Waits for the lock only until
    /// another process has been found to keep it past the patience, and then not again until it has been had.
    void flush();
    /// The same without ever waiting, as the process goes to the background, where it may be stopped or end. Where
    /// another process has been found to withhold the lock, writes the keys without it, and keeps them to write again
    /// under it.
    void flushBeforeLeaving();
    /// The same as the process ends, waiting as flush does, and writing the keys without the lock where it is withheld.
    void flushAtExit();
    /// For each frame: about once a second, while keys that a flush could not write wait for the lock, tries for it
    /// without waiting, and writes them if it is free.
    void retryKept();

private:
    enum class Moment { Store, Retry, Background, Exit };
    void write(Moment moment);

    std::filesystem::path file_;
    std::map<std::string, Value> values_;
    std::set<std::string> changed_;
    bool failing_ = false;
    bool lockWithheld_ = false;  // By a process that held it for all of a flush's patience, and has not let go since.
    bool lockBusy_ = false;      // At the last try: the changed keys wait for it.
    std::chrono::steady_clock::time_point lastTry_;
};

/// The running engine's settings.
Settings& settings();

}  // namespace engine
