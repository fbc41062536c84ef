#pragma once

#include <filesystem>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace art {

/// One picture of a sheet: a group that states its file name and where the game shows it.
struct Picture {
    std::string file;  ///< Its name among the game's resources, folder included.
    std::string id;    ///< The id of its group.
    int width = 0;     ///< In pixels.
    int height = 0;
    std::string viewBox;  ///< The part of the sheet that those pixels show.
};

/// An SVG drawing of a screen, to be cut into pictures. Throws std::runtime_error at anything malformed.
class Sheet {
public:
    explicit Sheet(std::filesystem::path path);

    const std::vector<Picture>& pictures() const { return pictures_; }

    /// The files of shared parts that it includes.
    std::vector<std::filesystem::path> parts() const;

    /// Draws one picture alone, untouched by the groups around it, and saves it under the folder.
    void save(const Picture& picture, const std::filesystem::path& folder) const;

private:
    std::string isolate(const Picture& picture) const;

    std::filesystem::path path_;
    pugi::xml_document document_;
    std::vector<Picture> pictures_;
};

}  // namespace art
