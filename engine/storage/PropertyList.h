#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A value in a property list: a text or a number, or an array or a dictionary of further values.
struct Property {
    std::string key;  ///< Its key, if it is in a dictionary.
    std::string text;
    std::vector<Property> items;
    std::string kind;  ///< Its element's name: "string", "real", "array", "dict" and so on.

    /// The entry of a dictionary; an empty value if there is none.
    const Property& operator[](std::string_view wanted) const;
    /// 0 if it is no number.
    float number() const;
};

/// The dictionary in a property-list file among the assets. A missing or damaged one is logged.
std::optional<Property> loadPropertyList(const std::string& name);

}  // namespace engine
