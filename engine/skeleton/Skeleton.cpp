/*
 * Plays skeletal animations on numbered tracks, each a queue whose front turn is playing. Every
 * frame, advance() moves the turns on and strikePose() rebuilds the pose from rest, lays the
 * tracks over it and eases out of an interrupted pose. draw() only reads the result.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/core/FrameClock.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr float kEasingSeconds = 0.2f;

BonePose between(const BonePose& from, const BonePose& to, float t) {
    return {mix(from.at, to.at, t), mix(from.angle, to.angle, t), mix(from.scale, to.scale, t)};
}

}  // namespace

Skeleton::Skeleton(const std::string& name) : name_(name), data_(SkeletonData::load(name)) { strikePose(); }

void Skeleton::setAnimation(int track, const std::string& animation, bool loop) {
    // The pose now shown, even one still half eased, is where the easing starts, so a second
    // interruption causes no jump.
    if (!tracks_[track].empty()) interrupted_ = pose_;
    sinceInterrupted_ = 0;
    tracks_[track].clear();
    queueAnimation(track, animation, loop);
}

void Skeleton::queueAnimation(int track, const std::string& animation, bool loop) {
    const auto found = data_.animations.find(animation);
    if (found != data_.animations.end()) {
        // The turn points into data_, whose animations must therefore stay put while it is queued.
        tracks_[track].push_back({animation, &found->second, loop});
    } else if (!data_.bones.empty()) {
        logProblem(R"(The skeleton "%s" has no animation "%s")", name_.c_str(), animation.c_str());
    }
}

std::string Skeleton::playing(int track) const {
    const auto turns = tracks_.find(track);
    return turns == tracks_.end() || turns->second.empty() ? "" : turns->second.front().name;
}

void Skeleton::advance() {
    for (auto& [track, turns] : tracks_) {
        if (turns.empty()) continue;
        Turn& turn = turns.front();
        turn.time += kFrameSeconds;
        if (turn.time < turn.animation->duration) continue;
        // A queued turn takes over once the current round ends, even from a looping one, and
        // without easing.
        if (turns.size() > 1) {
            turns.pop_front();
        } else {
            // A loop carries its overshoot into the next round: 1.01 seconds of a 1 second
            // animation becomes 0.01. Otherwise the last pose is held.
            turn.time = turn.loop ? turn.time - turn.animation->duration : turn.animation->duration;
        }
    }
    sinceInterrupted_ += kFrameSeconds;
    // Cleared once the time is up, so the share used in strikePose() stays below 1.
    if (sinceInterrupted_ >= kEasingSeconds) interrupted_.clear();
    strikePose();
}

void Skeleton::strikePose() {
    pose_.clear();
    worn_.clear();
    for (const SkeletonData::Bone& bone : data_.bones) pose_.push_back(bone.rest);
    for (const SkeletonData::Slot& slot : data_.slots) worn_.push_back(&slot.rest);
    // Where several tracks move the same bone, the one visited last wins, since apply()
    // overwrites.
    for (const auto& [track, turns] : tracks_) {
        if (!turns.empty()) apply(turns.front());
    }
    for (std::size_t bone = 0; bone < interrupted_.size(); ++bone) {
        // After 0.05 of the 0.2 seconds, the pose is a quarter of the way to the new one.
        pose_[bone] = between(interrupted_[bone], pose_[bone], sinceInterrupted_ / kEasingSeconds);
    }
}

void Skeleton::apply(const Turn& turn) {
    for (const auto& [bone, motion] : turn.animation->bones) {
        // Starts from the rest pose, not the current one, so that nothing adds up over frames.
        // Movement and angle are added to it, while scale multiplies: 2 at rest and 1.5 here give
        // 3.
        const BonePose& rest = data_.bones[bone].rest;
        const Point scale = motion.scale.at(turn.time, {1, 1});
        pose_[bone] = {rest.at + motion.translate.at(turn.time, {}),
                       rest.angle + motion.rotate.at(turn.time, {}).x,
                       {rest.scale.x * scale.x, rest.scale.y * scale.y}};
    }
    for (const auto& [slot, changes] : turn.animation->slots) {
        // The last change at or before this time holds. With changes at 0.2 and 0.5, time 0.3
        // takes the first; at 0.1 the slot keeps what it had.
        const auto next = changes.upper_bound(turn.time);
        if (next != changes.begin()) worn_[slot] = &std::prev(next)->second;
    }
}

void Skeleton::draw(Renderer& renderer, const Transform& toTarget) const {
    std::vector<Transform> boneToTarget(pose_.size());
    for (std::size_t bone = 0; bone < pose_.size(); ++bone) {
        const int parent = data_.bones[bone].parent;
        // A parent must come before its children in the bone list, or its transform would not be
        // worked out yet.
        boneToTarget[bone] = (parent < 0 ? toTarget : boneToTarget[parent]) * pose_[bone].transform();
    }
    for (std::size_t index = 0; index < worn_.size(); ++index) {
        const SkeletonData::Slot& slot = data_.slots[index];
        const auto worn = slot.attachments.find(*worn_[index]);
        // A name without an attachment in this slot draws nothing.
        if (worn == slot.attachments.end()) continue;
        renderer.draw(data_.page, worn->second.region, boneToTarget[slot.bone] * worn->second.toBone,
                      {colour(), opacity()});
    }
}

}  // namespace engine
