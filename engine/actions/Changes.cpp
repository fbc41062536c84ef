// The actions that change a node.
#include "engine/actions/Actions.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

// Durations are floats and frames are sixtieths: without some slack an action could linger for a frame too many.
constexpr double kSlack = 1e-5;

Action instantly(std::function<void(Node&)> change) {
    return {[change = std::move(change)](Node& node) -> Performance {
        return [change, &node](Playhead&) {
            change(node);
            return true;
        };
    }};
}

/// Moves the node along a path given as offsets from its start, leaving other moves their say.
Action travel(float seconds, std::function<Point(float)> path) {
    return tween(seconds, [path = std::move(path)](Node& node) {
        return [path, &node, start = node.position(), last = node.position()](float t) mutable {
            start = start + (node.position() - last);
            last = start + path(t);
            node.setPosition(last);
        };
    });
}

}  // namespace

Action tween(float seconds, std::function<std::function<void(float)>(Node&)> begin, Ease ease) {
    return {[seconds, begin = std::move(begin), ease](Node& node) -> Performance {
        return [seconds, ease, apply = begin(node), elapsed = 0.0](Playhead& playhead) mutable {
            elapsed += playhead.seconds;
            const bool finished = elapsed + kSlack >= seconds;
            playhead.seconds = finished ? std::max(0.0, elapsed - seconds) : 0;
            apply(finished ? 1 : eased(ease, static_cast<float>(elapsed / seconds)));
            return finished;
        };
    }};
}

Action wait(float seconds) {
    return tween(seconds, [](Node&) { return [](float) {}; });
}

Action moveTo(float seconds, Point target, Ease ease) {
    const auto begin = [target](Node& node) {
        return [&node, from = node.position(), target](float t) { node.setPosition(mix(from, target, t)); };
    };
    return tween(seconds, begin, ease);
}

Action moveBy(float seconds, Point offset) {
    return travel(seconds, [offset](float t) { return offset * t; });
}

Action jump(float seconds, float height) {
    return travel(seconds, [height](float t) { return Point{0, 4 * height * t * (1 - t)}; });
}

Action scaleTo(float seconds, Scale target, Ease ease) {
    const auto begin = [target](Node& node) {
        return [&node, from = node.scale(), target](float t) {
            node.setScale({mix(from.x, target.x, t), mix(from.y, target.y, t)});
        };
    };
    return tween(seconds, begin, ease);
}

Action rotateTo(float seconds, float degrees) {
    return tween(seconds, [degrees](Node& node) {
        const float from = std::fmod(node.rotation(), 360.0f);
        float turn = degrees - from;
        if (std::abs(turn) > 180) turn -= std::copysign(360.0f, turn);
        return [&node, from, turn](float t) { node.setRotation(from + turn * t); };
    });
}

Action rotateBy(float seconds, float degrees) {
    return tween(seconds, [degrees](Node& node) {
        return [&node, from = std::fmod(node.rotation(), 360.0f), degrees](float t) {
            node.setRotation(from + degrees * t);
        };
    });
}

Action fadeTo(float seconds, int opacity) {
    return tween(seconds, [to = static_cast<float>(opacity)](Node& node) {
        return [&node, from = static_cast<float>(node.opacity()), to](float t) {
            node.setOpacity(static_cast<int>(mix(from, to, t)));
        };
    });
}

Action animate(const std::vector<std::string>& pictures, float secondsEach) {
    std::vector<Action> steps;
    for (const std::string& picture : pictures) {
        steps.push_back(instantly([picture](Node& node) { dynamic_cast<Sprite&>(node).setPicture(picture); }));
        steps.push_back(wait(secondsEach));
    }
    // Its pictures are known now, even if its turn comes later in a sequence: they are decoded together in the next
    // frame, with what that frame meets itself, since one decoded alone in the frame that first shows it would hold
    // that frame up. They are held while the action is kept, or runs.
    return {[foreseen = textures().foresee(pictures), shows = sequence(std::move(steps))](Node& node) -> Performance {
        return [foreseen, showing = shows.begin(node)](Playhead& playhead) { return showing(playhead); };
    }};
}

Action place(Point position) {
    return instantly([position](Node& node) { node.setPosition(position); });
}

Action show() {
    return instantly([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return instantly([](Node& node) { node.setVisible(false); });
}

Action flip(bool flipped) {
    return instantly([flipped](Node& node) { dynamic_cast<Sprite&>(node).setFlipped(flipped); });
}

Action call(std::function<void()> callback) {
    return instantly([callback = std::move(callback)](Node&) { callback(); });
}

}  // namespace engine
