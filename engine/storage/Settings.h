#pragma once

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
/// in the middle of its own; past that, its keys wait for a later flush.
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
    /// Writes the keys changed since the last flush that worked, if there are any.
    void flush();
    /// The same, as the process may be stopped or end: where another process keeps the file, writes them without it.
    void flushBeforeLeaving();

private:
    void write(bool lastChance);

    std::filesystem::path file_;
    std::map<std::string, Value> values_;
    std::set<std::string> changed_;
    bool failing_ = false;
    bool lockWithheld_ = false;  // By a process that held it for all of a flush's patience.
};

/// The running engine's settings.
Settings& settings();

}  // namespace engine
