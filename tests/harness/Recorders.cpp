/*
 * Stands in for sound and the host: each call is written down in maps and lists for tests to read
 * back, and nothing is played or sent. Starting an effect enters its file in one map and, if it
 * loops, its id in another; stopping takes it out of both, while the list of played files keeps
 * growing.
 */
#include "tests/harness/Recorders.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace harness {
namespace {

void checkExists(const std::string& file) {
    if (!std::filesystem::exists(engine::assetPath(file))) engine::logProblem("Missing sound \"%s\"", file.c_str());
}

int countIn(const std::vector<std::string>& list, const std::string& wanted) {
    return static_cast<int>(std::count(list.begin(), list.end(), wanted));
}

}  // namespace

void RecordedAudio::startEffect(engine::EffectId id, const std::string& file, engine::Playback playback) {
    checkExists(file);
    played.push_back(file);
    // Keyed by file, so starting the same file again replaces the older id, and stopping that
    // older id no longer marks the file as stopped.
    unstopped_[file] = id;
    if (playback == engine::Playback::Loop) loops_[id] = file;
}

void RecordedAudio::stopEffect(engine::EffectId id) {
    std::erase_if(unstopped_, [id](const auto& entry) { return entry.second == id; });
    loops_.erase(id);
}

void RecordedAudio::stopAllEffects() {
    unstopped_.clear();
    loops_.clear();
}

void RecordedAudio::playMusic(const std::string& file) {
    checkExists(file);
    music = file;
}

int RecordedAudio::timesPlayed(const std::string& file) const { return countIn(played, file); }

std::vector<std::string> RecordedAudio::loops() const {
    std::vector<std::string> files;
    for (const auto& [id, file] : loops_) files.push_back(file);
    return files;
}

void RecordedHost::call(const engine::HostCall& call) {
    // A method "call_multilang" with the argument "13" is kept as "call_multilang(13)", and
    // timesCalled matches only that whole text.
    calls.push_back(call.method + (call.argument ? '(' + *call.argument + ')' : ""));
}

int RecordedHost::timesCalled(const std::string& method) const { return countIn(calls, method); }

}  // namespace harness
