/*
 * Reads an SVG sheet and exports each element that has a data-file attribute as a PNG of its own.
 * The constructor works out every picture's size and viewBox once. save then has isolate wrap the
 * sheet in a document that shows that picture alone, renders it with librsvg onto a cairo surface,
 * and writes the file.
 */
#include "tools/export_pictures/Sheet.h"

#include <librsvg/rsvg.h>

#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace art {
namespace {

constexpr double kStageHeight = 768;

struct Pair {
    double x = 0;
    double y = 0;
};

// Ties an object of a C library to its release function, so that it is freed when an exception
// leaves the scope too.
template <class T, class Release>
std::unique_ptr<T, Release> own(T* object, Release release) {
    return {object, release};
}

Pair readPair(pugi::xml_node group, const char* name, std::optional<Pair> fallback = std::nullopt) {
    // The fallback stands in for a missing or empty attribute only. Text that does not start with
    // two numbers, such as "1", throws even where there is a fallback.
    if (group.attribute(name).empty() && fallback) return *fallback;
    std::istringstream text(group.attribute(name).value());
    Pair pair;
    if (text >> pair.x >> pair.y) return pair;
    throw std::runtime_error(std::string(group.attribute("data-file").value()) + " needs two numbers in " + name);
}

Picture readPicture(pugi::xml_node group) {
    const Pair at = readPair(group, "data-at");
    const Pair size = readPair(group, "data-size");
    const Pair scale = readPair(group, "data-scale", Pair{1, 1});
    const Pair anchor = readPair(group, "data-anchor", Pair{0.5, 0.5});
    const Pair shown{size.x * scale.x, size.y * scale.y};
    std::ostringstream viewBox;
    // data-at counts y from the bottom of the stage and SVG from the top, hence the flip. At 500
    // 300, with size 200 100, scale 0.5 0.5 and the default anchor, 100 x 50 units are shown: x is
    // 500 - 50, y is 768 - 300 - 25, and the viewBox is "450 443 100 50". The PNG keeps the
    // unscaled 200 x 100.
    viewBox << at.x - anchor.x * shown.x << ' ' << kStageHeight - at.y - (1 - anchor.y) * shown.y << ' ' << shown.x
            << ' ' << shown.y;
    return {group.attribute("data-file").value(), group.attribute("id").value(), static_cast<int>(size.x),
            static_cast<int>(size.y), viewBox.str()};
}

// Reuses an attribute that is already there, as a second one of the same name would make the XML
// malformed.
pugi::xml_attribute attribute(pugi::xml_node node, const char* name) {
    return node.attribute(name).empty() ? node.append_attribute(name) : node.attribute(name);
}

void check(GError* error) {
    // The exception copies the message before the temporary owner frees the error at the end of
    // the statement.
    if (error != nullptr) throw std::runtime_error(own(error, g_error_free)->message);
}

void render(const std::string& svg, const std::filesystem::path& source, cairo_surface_t* surface) {
    GError* error = nullptr;
    // The sheet's own path is the base against which relative references in the SVG are resolved.
    const auto base = own(g_file_new_for_path(source.c_str()), g_object_unref);
    // The stream does not copy the text, so svg must outlive it.
    const auto stream = own(g_memory_input_stream_new_from_data(svg.data(), std::ssize(svg), nullptr), g_object_unref);
    const auto handle =
        own(rsvg_handle_new_from_stream_sync(stream.get(), base.get(), RSVG_HANDLE_FLAGS_NONE, nullptr, &error),
            g_object_unref);
    check(error);
    const RsvgRectangle viewport{0, 0, static_cast<double>(cairo_image_surface_get_width(surface)),
                                 static_cast<double>(cairo_image_surface_get_height(surface))};
    rsvg_handle_render_document(handle.get(), own(cairo_create(surface), cairo_destroy).get(), &viewport, &error);
    check(error);
}

}  // namespace

Sheet::Sheet(std::filesystem::path path) : path_(std::move(path)) {
    const pugi::xml_parse_result parsed = document_.load_file(path_.c_str());
    if (!parsed) throw std::runtime_error(parsed.description() + (" at byte " + std::to_string(parsed.offset)));
    for (const pugi::xpath_node& match : document_.select_nodes("//*[@data-file]")) {
        pugi::xml_node group = match.node();
        if (group.attribute("id").empty()) {
            // isolate refers to a picture by its id, so one without any gets a name from the count
            // so far: "picture-2" if two were read before it.
            group.append_attribute("id") = ("picture-" + std::to_string(pictures_.size())).c_str();
        }
        pictures_.push_back(readPicture(group));
    }
}

std::vector<std::filesystem::path> Sheet::parts() const {
    std::vector<std::filesystem::path> files;
    // Only direct children of the root element count, and their paths are relative to the sheet's
    // folder.
    for (const pugi::xml_node include : document_.document_element().children("xi:include")) {
        files.push_back(path_.parent_path() / include.attribute("href").value());
    }
    return files;
}

// The whole sheet becomes definitions, so a picture may still <use> any part of any other.
std::string Sheet::isolate(const Picture& picture) const {
    pugi::xml_document alone;
    pugi::xml_node root = alone.append_child("svg");
    for (const pugi::xml_attribute& each : document_.document_element().attributes()) root.append_copy(each);
    attribute(root, "width") = picture.width;
    attribute(root, "height") = picture.height;
    attribute(root, "viewBox") = picture.viewBox.c_str();
    // Stretches the viewBox over the full width and height, even where data-scale differs between
    // x and y and the proportions no longer match.
    attribute(root, "preserveAspectRatio") = "none";
    pugi::xml_node definitions = root.append_child("defs");
    for (const pugi::xml_node& child : document_.document_element()) definitions.append_copy(child);
    root.append_child("use").append_attribute("href") = ("#" + picture.id).c_str();
    std::ostringstream text;
    // Raw output adds no line breaks or indentation between the elements.
    alone.save(text, "", pugi::format_raw);
    return text.str();
}

void Sheet::save(const Picture& picture, const std::filesystem::path& folder) const {
    const auto surface =
        own(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width, picture.height), cairo_surface_destroy);
    render(isolate(picture), path_, surface.get());
    const std::filesystem::path file = folder / picture.file;
    // data-file may name subfolders, which must exist before cairo writes.
    std::filesystem::create_directories(file.parent_path());
    if (cairo_surface_write_to_png(surface.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace art
