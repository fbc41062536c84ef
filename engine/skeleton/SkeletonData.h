#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class Texture;

/// How a bone, or a picture on one, stands in its parent's space. As in the files, angles count anticlockwise.
struct BonePose {
    Point at;
    float angle = 0;
    Point scale{1, 1};

    Transform transform() const { return Transform::placing(at, -angle, {scale.x, scale.y}); }
};

/// A value that changes over an animation's time, from key to key.
struct Timeline {
    struct Key {
        float time = 0;
        Point value;
        bool stepped = false;                    ///< The value holds until the next key.
        std::array<float, 4> curve{0, 0, 1, 1};  ///< The two handles of the Bezier curve to the next key.
    };

    std::vector<Key> keys;

    /// Before the first key, and with no keys, the value is `rest`.
    Point at(float time, Point rest) const;
};

/// What NAME.json and NAME.atlas say of a skeleton.
struct SkeletonData {
    struct Bone {
        std::string name;
        int parent = -1;  ///< Always earlier in the list.
        BonePose rest;
    };
    struct Attachment {
        Rect region;       ///< On the page.
        Transform toBone;  ///< From the page.
    };
    /// A place in the drawing order, which shows one of its attachments or none.
    struct Slot {
        std::string name;
        int bone = 0;
        std::string rest;
        std::map<std::string, Attachment> attachments;
    };
    /// Each is added to the bone's rest pose; the scale multiplies it.
    struct BoneMotion {
        Timeline rotate;
        Timeline translate;
        Timeline scale;
    };
    struct Animation {
        float duration = 0;
        std::map<int, BoneMotion> bones;
        std::map<int, std::map<float, std::string>> slots;  ///< From which time on each shows which attachment.
    };

    std::shared_ptr<Texture> page;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::map<std::string, Animation> animations;

    /// A missing or damaged file is logged, and gives a skeleton without bones.
    static SkeletonData load(const std::string& name);
};

}  // namespace engine
