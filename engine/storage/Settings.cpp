#include "engine/storage/Settings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {

Settings::Settings(std::filesystem::path file) : file_(std::move(file)) {
    const std::ifstream stream(file_);
    if (!stream) return;
    std::ostringstream text;
    text << stream.rdbuf();
    const auto stored = nlohmann::json::parse(text.str(), nullptr, false);
    if (!stored.is_object()) {
        logProblem("Damaged settings \"%s\": starting from the defaults", file_.c_str());
        return;
    }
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
    changed_ = true;
}

void Settings::store(const std::string& key, Value value) {
    set(key, std::move(value));
    flush();
}

void Settings::flush() {
    if (!changed_) return;
    auto stored = nlohmann::json::object();
    for (const auto& entry : values_) {
        std::visit([&](const auto& value) { stored[entry.first] = value; }, entry.second);
    }
    const bool written = replaceFile(file_, stored.dump(2) + '\n');
    if (!written && !failing_) logProblem("Cannot write the settings \"%s\"", file_.c_str());
    failing_ = !written;
    changed_ = !written;
}

}  // namespace engine
