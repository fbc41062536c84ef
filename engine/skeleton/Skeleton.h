#pragma once

#include <deque>

#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

/// A jointed figure, placed by its root bone. Higher tracks play over lower ones; one that has run out holds its pose.
class Skeleton : public Node {
public:
    /// From NAME.json and NAME.atlas among the assets. A missing or damaged one is logged and shows nothing.
    explicit Skeleton(const std::string& name);

    /// Plays an animation on a track now, in place of whatever plays or waits there. An unknown one is logged.
    void setAnimation(int track, const std::string& animation, bool loop);
    /// Plays it when the one before it ends (a looping one, its round), or now if there is none.
    void queueAnimation(int track, const std::string& animation, bool loop);

    const std::string& name() const { return name_; }
    /// The animation that a track is playing; empty if it has none.
    std::string playing(int track) const;

protected:
    void advance() override;
    void draw(Renderer& renderer, const Transform& toTarget) const override;

private:
    struct Turn {
        std::string name;
        const SkeletonData::Animation* animation;
        bool loop;
        float time = 0;
    };

    void strikePose();
    void apply(const Turn& turn);

    std::string name_;
    SkeletonData data_;
    std::map<int, std::deque<Turn>> tracks_;
    std::vector<BonePose> pose_;
    std::vector<const std::string*> worn_;  // By slot, the name of its attachment.
    std::vector<BonePose> interrupted_;     // The pose that it eases out of when an animation is cut short.
    float sinceInterrupted_ = 0;
};

}  // namespace engine
