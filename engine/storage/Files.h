#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// Where the running engine finds an asset.
std::filesystem::path assetPath(const std::string& name);
/// Where it may write a file of that name.
std::filesystem::path writablePath(const std::string& name);

/// Gives a file new contents in one step: whatever goes wrong, it holds the old ones or the new ones, whole.
bool replaceFile(const std::filesystem::path& file, std::string_view contents);

}  // namespace engine
