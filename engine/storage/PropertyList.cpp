/*
 * Copies the root dictionary of an XML property list into a tree of Property values, which no
 * longer needs the parsed document.
 */
#include "engine/storage/PropertyList.h"

#include <charconv>
#include <cmath>
#include <pugixml.hpp>
#include <utility>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

Property read(pugi::xml_node element, std::string key) {
    Property property{std::move(key), element.child_value(), {}, element.name()};
    std::string nextKey;
    for (const pugi::xml_node child : element) {
        // A key names only the next element; the exchange then clears it, so array items have an
        // empty key.
        if (std::string_view(child.name()) == "key") {
            nextKey = child.child_value();
        } else if (child.type() == pugi::node_element) {
            property.items.push_back(read(child, std::exchange(nextKey, {})));
        }
    }
    return property;
}

}  // namespace

// The first of equal keys wins. A miss gives a shared empty value, so lookups can be chained: a
// missing entry's number is 0.
const Property& Property::operator[](std::string_view wanted) const {
    static const Property kNothing;
    for (const Property& item : items) {
        if (item.key == wanted) return item;
    }
    return kNothing;
}

// Reads the longest number at the very start: "12px" gives 12, " 12" gives 0. Infinities and NaN,
// which from_chars accepts, become 0.
float Property::number() const {
    float value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return std::isfinite(value) ? value : 0;
}

std::optional<Property> loadPropertyList(const std::string& name) {
    pugi::xml_document document;
    const bool parsed = document.load_file(assetPath(name).c_str());
    const pugi::xml_node root = document.child("plist").child("dict");
    if (parsed && !root.empty()) return read(root, {});
    logProblem("Missing or damaged property list \"%s\"", name.c_str());
    return std::nullopt;
}

}  // namespace engine
