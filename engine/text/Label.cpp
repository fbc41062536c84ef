/*
 * Draws a line of text into an image with Pango and Cairo and gives it to a sprite as its texture.
 * The constructor passes a function instead of pixels; it holds its own copies of the text, font
 * and size, so it can run after the arguments are gone. That function, typeset, has layOut shape
 * the text, measures the result, and draws it into a blank image of that size.
 */
#include "engine/text/Label.h"

#include <pango/pangocairo.h>

#include "engine/render/Texture.h"

namespace engine {
namespace {

// The leading comma joins this to the wanted family in Pango's comma-separated list: "Foo" becomes
// "Foo,Comfortaa,DejaVu Sans,WenQuanYi Micro Hei", tried in that order.
constexpr const char* kStandIns = ",Comfortaa,DejaVu Sans,WenQuanYi Micro Hei";
constexpr int kMargin = 2;  // For strokes that reach beyond the line's box.

template <class T, class Release>
std::unique_ptr<T, Release> own(T* object, Release release) {
    return {object, release};
}

// The layout holds its own reference to the context and its own copies of the description and the
// text, so it outlives the locals released here.
auto layOut(const std::string& text, const std::string& font, float size) {
    const auto description = own(pango_font_description_new(), pango_font_description_free);
    pango_font_description_set_family(description.get(), (font + kStandIns).c_str());
    pango_font_description_set_weight(description.get(), PANGO_WEIGHT_BOLD);
    // Pango counts 1024 units to a pixel, so a size of 20 is passed as 20480, whatever the
    // screen's resolution.
    pango_font_description_set_absolute_size(description.get(), size * PANGO_SCALE);
    const auto context = own(pango_font_map_create_context(pango_cairo_font_map_get_default()), g_object_unref);
    auto layout = own(pango_layout_new(context.get()), g_object_unref);
    pango_layout_set_font_description(layout.get(), description.get());
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    return layout;
}

Image typeset(const std::string& text, const std::string& font, float size) {
    const auto layout = layOut(text, font, size);
    int width = 0;
    int height = 0;
    pango_layout_get_pixel_size(layout.get(), &width, &height);
    // A text of 100 by 24 pixels gets an image of 104 by 28. The margin also keeps the image from
    // being empty for an empty text, so that front() below has a pixel to refer to.
    Image image = Image::blank(width + 2 * kMargin, height + 2 * kMargin);
    // Cairo draws straight into the image's own memory, so the image must outlive the surface, and
    // its rows must be packed at four bytes a pixel.
    const auto surface = own(cairo_image_surface_create_for_data(&image.pixels.front().red, CAIRO_FORMAT_ARGB32,
                                                                 image.width, image.height, image.width * 4),
                             cairo_surface_destroy);
    const auto pen = own(cairo_create(surface.get()), cairo_destroy);
    cairo_set_source_rgb(pen.get(), 1, 1, 1);  // White reads the same in Cairo's channel order and in ours.
    cairo_move_to(pen.get(), kMargin, kMargin);
    pango_cairo_show_layout(pen.get(), layout.get());
    // Completes the drawing and ends Cairo's use of the pixels before the image is returned.
    cairo_surface_finish(surface.get());
    return image;
}

}  // namespace

Label::Label(const std::string& text, const std::string& font, float size)
    : Sprite(std::make_shared<Texture>([=] { return typeset(text, font, size); })), text_(text) {}

}  // namespace engine
