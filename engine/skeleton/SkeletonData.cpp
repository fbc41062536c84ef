/*
 * Builds a SkeletonData from a JSON file and a text atlas, and reads values off its timelines.
 * load calls read, which fills the lists in a fixed order, since names become indices into lists
 * already filled: bones look up their parents, slots their bones, animations both. The helpers
 * throw on a name or region they cannot find, and only load catches, so one bad entry gives up the
 * whole skeleton.
 */
#include "engine/skeleton/SkeletonData.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

using Json = nlohmann::json;
using Regions = std::map<std::string, Rect>;

// One coordinate of a cubic Bezier curve that runs from 0 to 1, with its two handles at first and
// second.
float bezier(float first, float second, float t) { return 3 * (1 - t) * t * mix(first, second, t) + t * t * t; }

// Time and value both depend on t, so t is first found from the share of time by bisection, then
// put into the value coordinate. The steps of 1/4, 1/8 and so on keep t between 0 and 1. With the
// default handles both coordinates are equal, so the result is nearly the share itself.
float alongCurve(const std::array<float, 4>& curve, float share) {
    float t = 0.5f;
    for (int halvings = 2; halvings < 16; ++halvings) {
        t += std::ldexp(bezier(curve[0], curve[2], t) < share ? 1.0f : -1.0f, -halvings);
    }
    return bezier(curve[1], curve[3], t);
}

template <class Named>
int indexOf(const std::vector<Named>& list, const std::string& name) {
    const auto found = std::find_if(list.begin(), list.end(), [&](const Named& each) { return each.name == name; });
    if (found == list.end()) throw std::runtime_error("nothing is called " + name);
    return static_cast<int>(found - list.begin());
}

// An absent key gives a shared empty object, so that callers can loop over it or test its type
// without a check. It is static because a reference to it is returned.
const Json& section(const Json& parent, const std::string& key) {
    static const Json kNothing = Json::object();
    return parent.contains(key) ? parent[key] : kNothing;
}

/// The atlas names its page, then each region, followed by "bounds: x, y, width, height" from the page's top left.
Regions readAtlas(const std::string& file, SkeletonData& data) {
    std::ifstream atlas(assetPath(file));
    std::string name;
    if (!std::getline(atlas >> std::ws, name)) throw std::runtime_error("cannot read " + file);
    data.page = textures().get(name);
    Regions regions;
    for (std::string line; std::getline(atlas >> std::ws, line);) {
        if (line.find(':') == std::string::npos) name = line;
        if (!line.starts_with("bounds:")) continue;
        // The text starts at the colon, so that each number has one separator before it: in
        // "bounds: 2, 10, 30, 20" the colon goes with the 2.
        std::istringstream numbers(line.substr(line.find(':')));
        std::array<float, 4> bounds{};
        char separator = 0;
        for (float& number : bounds) numbers >> separator >> number;
        // The atlas counts y down from the top, the region counts it up: on a page 64 high, y 10
        // and height 20 give a top of 54 and a bottom of 34.
        const float top = data.page->size().height - bounds[1];
        regions[name] = {bounds[0], top - bounds[3], bounds[0] + bounds[2], top};
        // An empty region must stop here, as readAttachment divides by its width and height.
        if (!numbers || regions[name].empty()) throw std::runtime_error("no bounds for " + name);
    }
    return regions;
}

BonePose readPose(const Json& json) {
    return {{json.value("x", 0.0f), json.value("y", 0.0f)},
            json.value("rotation", 0.0f),
            {json.value("scaleX", 1.0f), json.value("scaleY", 1.0f)}};
}

// Moves the region's centre to the origin, stretches it to the wanted size, then poses it: a
// region 50 wide with a width of 100 is scaled by 2.
SkeletonData::Attachment readAttachment(const Json& json, const Rect& region) {
    const Scale stretch{json.value("width", region.width()) / region.width(),
                        json.value("height", region.height()) / region.height()};
    const Transform centred = Transform::placing({}, 0, stretch) * Transform::placing(region.centre() * -1);
    return {region, readPose(json).transform() * centred};
}

SkeletonData::Slot readSlot(const Json& json, const Json& skin, const Regions& regions, const SkeletonData& data) {
    SkeletonData::Slot slot{json.at("name"), indexOf(data.bones, json.at("bone")), json.value("attachment", ""), {}};
    for (const auto& [name, attachment] : section(skin, slot.name).items()) {
        // An attachment without a path uses its own name for the region, and at throws if the
        // atlas has none of that name.
        slot.attachments[name] = readAttachment(attachment, regions.at(attachment.value("path", name)));
    }
    return slot;
}

Timeline readTimeline(const Json& keys, const char* first, float rest, float& duration) {
    Timeline timeline;
    for (const Json& json : keys) {
        // A component left out counts as no change: 0 for a rotation or translation, 1 for a
        // scale.
        Timeline::Key key{json.value("time", 0.0f), {json.value(first, rest), json.value("y", rest)}};
        const Json& curve = section(json, "curve");
        key.stepped = curve == "stepped";
        // The first four numbers shape both components alike; a shorter array throws.
        if (curve.is_array()) key.curve = curve;
        duration = std::max(duration, key.time);
        timeline.keys.push_back(key);
    }
    return timeline;
}

SkeletonData::Animation readAnimation(const Json& json, const SkeletonData& data) {
    SkeletonData::Animation animation;
    for (const auto& [bone, motion] : section(json, "bones").items()) {
        animation.bones[indexOf(data.bones, bone)] = {
            readTimeline(section(motion, "rotate"), "angle", 0, animation.duration),
            readTimeline(section(motion, "translate"), "x", 0, animation.duration),
            readTimeline(section(motion, "scale"), "x", 1, animation.duration)};
    }
    for (const auto& [slot, changes] : section(json, "slots").items()) {
        for (const Json& key : section(changes, "attachment")) {
            const float time = key.value("time", 0.0f);
            // A key with a missing or null name is stored with an empty text, not skipped, so that
            // it still ends the attachment before it.
            animation.slots[indexOf(data.slots, slot)][time] = section(key, "name").is_string() ? key["name"] : "";
            animation.duration = std::max(animation.duration, time);
        }
    }
    return animation;
}

SkeletonData read(const std::string& name) {
    SkeletonData data;
    const Json json = Json::parse(std::ifstream(assetPath(name + ".json")));
    const Regions regions = readAtlas(name + ".atlas", data);
    for (const Json& bone : json.at("bones")) {
        // Only bones read so far can be found, so a parent listed after its child throws. This
        // keeps parents earlier in the list.
        const int parent = bone.contains("parent") ? indexOf(data.bones, bone["parent"]) : -1;
        data.bones.push_back({bone.at("name"), parent, readPose(bone)});
    }
    const Json& skin = json.at("skins").at("default");
    for (const Json& slot : json.at("slots")) data.slots.push_back(readSlot(slot, skin, regions, data));
    for (const auto& [title, animation] : json.at("animations").items()) {
        data.animations[title] = readAnimation(animation, data);
    }
    return data;
}

}  // namespace

// Needs keys in ascending time. A key counts from its exact time on, and the last one holds for
// good. The divisor is above 0, since next is later than time and key is not. With keys at 1 and
// 3, time 2 gives a share of 0.5.
Point Timeline::at(float time, Point rest) const {
    const auto next = std::find_if(keys.begin(), keys.end(), [time](const Key& key) { return key.time > time; });
    if (next == keys.begin()) return rest;
    const Key& key = *std::prev(next);
    if (next == keys.end() || key.stepped) return key.value;
    return mix(key.value, next->value, alongCurve(key.curve, (time - key.time) / (next->time - key.time)));
}

// read fills a value of its own, so nothing half-read gets out when it throws.
SkeletonData SkeletonData::load(const std::string& name) {
    try {
        return read(name);
    } catch (const std::exception& error) {
        logProblem("Missing or damaged skeleton \"%s\": %s", name.c_str(), error.what());
        return {};
    }
}

}  // namespace engine
