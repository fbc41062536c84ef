#include "engine/storage/Settings.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

// The game's own settings take less than a kilobyte: a file of this size is not ours, and reading more would only
// take memory and time.
constexpr std::size_t kLargestFile = 64 * 1024;

const nlohmann::json kDamaged(nlohmann::json::value_t::discarded);

// The object that the file holds; null if there is none, and discarded if something else stands in its place.
nlohmann::json readStored(const std::filesystem::path& file) {
    const PlainFile read = readPlainFile(file, kLargestFile);
    if (read.found == PlainFile::Found::Nothing) return nullptr;
    if (read.found == PlainFile::Found::Other) return kDamaged;
    auto stored = nlohmann::json::parse(read.contents, nullptr, false);
    return stored.is_object() ? stored : kDamaged;
}

void put(nlohmann::json& stored, const std::string& key, const Settings::Value& value) {
    std::visit([&](const auto& held) { stored[key] = held; }, value);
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

// Another process may have stored keys of its own since this one read the file, so it is read again under the lock
// that they all take. If it is gone or damaged, this store's whole copy is the best there is.
void Settings::flush() {
    if (changed_.empty()) return;
    const FileLock lock(file_);
    const nlohmann::json read = readStored(file_);
    const bool whole = !read.is_object();
    nlohmann::json stored = whole ? nlohmann::json::object() : read;
    for (const auto& [key, value] : values_) {
        if (whole || changed_.contains(key)) put(stored, key, value);
    }
    if (stored == read) {  // The file holds all of it already, as it does at most starts.
        changed_.clear();
        return;
    }
    const bool written = replaceFile(file_, stored.dump(2) + '\n');
    if (!written && !failing_) logProblem("Cannot write the settings \"%s\"", file_.c_str());
    failing_ = !written;
    if (written) changed_.clear();
}

}  // namespace engine
