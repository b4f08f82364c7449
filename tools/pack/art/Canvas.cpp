/*
 * Draws SVG and other pictures onto a Cairo surface, loads pictures from files and encodes the
 * surface as PNG or JPEG. A pixel is a 32-bit word with alpha in the top byte and colours
 * multiplied by it, so loading multiplies and the PNG writer divides again. SVG is rendered on a
 * canvas of its own, which is then painted into place. Surfaces, pens and pixbufs are held by
 * owners that free them when an error is thrown, too.
 */
#include "tools/pack/art/Canvas.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

#include <fmt/core.h>
#include <librsvg/rsvg.h>
#include <png.h>

namespace pack {
namespace {

// A text, because gdk-pixbuf takes its save options as pairs of strings that end with a null
// pointer.
constexpr const char* kJpegQuality = "92";

template <class Object>
auto own(Object* object) {
    return std::unique_ptr<Object, decltype(&g_object_unref)>(object, g_object_unref);
}

auto penFor(cairo_surface_t* surface) {
    return std::unique_ptr<cairo_t, decltype(&cairo_destroy)>(cairo_create(surface), cairo_destroy);
}

// The message is copied before the error that holds it is freed. Results have to be in the hands
// of an owner before this call, or they would leak when it throws.
void throwIfSet(GError* error) {
    if (!error) return;
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

auto loadSvg(const std::string& document) {
    GError* error = nullptr;
    auto svg =
        own(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error));
    throwIfSet(error);
    return svg;
}

// Cairo's colours are multiplied by their alpha; a PNG's are not.
std::vector<png_byte> straightChannels(std::span<const std::uint32_t> pixels, bool withAlpha) {
    std::vector<png_byte> channels;
    for (const std::uint32_t pixel : pixels) {
        const std::uint32_t alpha = pixel >> 24;
        for (const int shift : {16, 8, 0}) {
            // Half of alpha is added to round: a stored 64 at alpha 128 gives (16320 + 64) / 128 =
            // 128. Alpha 0 is handled apart because it would divide by zero.
            channels.push_back(
                static_cast<png_byte>(alpha == 0 ? 0 : ((pixel >> shift & 255) * 255 + alpha / 2) / alpha));
        }
        if (withAlpha) channels.push_back(static_cast<png_byte>(alpha));
    }
    return channels;
}

}  // namespace

// The new surface is transparent. Cairo reports a failure through the surface's status, not
// through a null pointer. Copies of a canvas share one surface, so drawing on one shows in the
// other.
Canvas::Canvas(int width, int height)
    : mSurface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy) {
    if (cairo_surface_status(mSurface.get()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(fmt::format("cannot make a picture of {}x{}", width, height));
    }
}

Canvas::Canvas(const std::filesystem::path& picture) {
    GError* error = nullptr;
    const auto pixels = own(gdk_pixbuf_new_from_file(picture.c_str(), &error));
    throwIfSet(error);
    *this = Canvas(gdk_pixbuf_get_width(pixels.get()), gdk_pixbuf_get_height(pixels.get()));
    auto* target = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(mSurface.get()));
    const int channels = gdk_pixbuf_get_n_channels(pixels.get());
    for (int y = 0; y < height(); ++y) {
        // The source's rows may end in padding, so each starts from the row stride. The target's
        // rows have 4 bytes a pixel and no padding, so its pointer just runs on.
        const guint8* source = gdk_pixbuf_read_pixels(pixels.get()) + y * gdk_pixbuf_get_rowstride(pixels.get());
        for (int x = 0; x < width(); ++x, source += channels) {
            // A picture without a fourth channel is opaque. The colours are multiplied in whole
            // numbers: 200 at alpha 128 is stored as 100.
            const std::uint32_t alpha = channels == 4 ? source[3] : 255;
            *target++ =
                alpha << 24 | source[0] * alpha / 255 << 16 | source[1] * alpha / 255 << 8 | source[2] * alpha / 255;
        }
    }
    // Cairo has to be told that the pixels were written without its help.
    cairo_surface_mark_dirty(mSurface.get());
}

int Canvas::width() const {
    return cairo_image_surface_get_width(mSurface.get());
}

int Canvas::height() const {
    return cairo_image_surface_get_height(mSurface.get());
}

void Canvas::drawSvg(const std::string& elements, const Box& box) {
    const auto svg = loadSvg(fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" color-interpolation-filters="sRGB">{}</svg>)",
        box.width, box.height, elements));
    // Every filter and group works on a copy of the whole surface, so the surface is kept as small as can be.
    const Canvas cell(box.width, box.height);
    // The viewport equals the document's size, so one SVG unit is one pixel.
    const RsvgRectangle viewport{0, 0, static_cast<double>(box.width), static_cast<double>(box.height)};
    GError* error = nullptr;
    rsvg_handle_render_document(svg.get(), penFor(cell.mSurface.get()).get(), &viewport, &error);
    throwIfSet(error);
    draw(cell, box);
}

void Canvas::draw(const Canvas& other, const Box& box) {
    const auto pen = penFor(mSurface.get());
    // Moving comes before scaling, so the box's corner counts in this canvas's pixels.
    cairo_translate(pen.get(), box.x, box.y);
    // The leading 1.0 avoids a division of whole numbers: 160 over 320 has to be 0.5, not 0.
    cairo_scale(pen.get(), 1.0 * box.width / other.width(), 1.0 * box.height / other.height());
    cairo_set_source_surface(pen.get(), other.mSurface.get(), 0, 0);
    cairo_paint(pen.get());
}

// Cairo's own writer picks the filters that make the smallest file, and those take twice as long to decode.
std::string Canvas::png() const {
    // Finishes any pending drawing before the pixels are read directly.
    cairo_surface_flush(mSurface.get());
    const auto* source = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(mSurface.get()));
    const std::span pixels(source, static_cast<std::size_t>(width() * height()));
    // A single pixel that is not opaque keeps the alpha channel. The same flag sets the colour
    // type and the bytes per pixel of each row, which have to agree.
    const bool opaque = std::ranges::all_of(pixels, [](std::uint32_t pixel) { return pixel >> 24 == 255; });

    std::string bytes;
    png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(writer);
    const auto append = [](png_structp to, png_bytep data, std::size_t length) {
        static_cast<std::string*>(png_get_io_ptr(to))->append(reinterpret_cast<const char*>(data), length);
    };
    // libpng passes the encoded bytes on in pieces, and the callback finds the string through the
    // pointer given here.
    png_set_write_fn(writer, &bytes, append, [](png_structp) {});
    png_set_filter(writer, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_IHDR(writer, info, static_cast<png_uint_32>(width()), static_cast<png_uint_32>(height()), 8,
                 opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
                 PNG_FILTER_TYPE_BASE);
    png_write_info(writer, info);
    const auto rowLength = static_cast<std::size_t>(width());
    for (std::size_t start = 0; start < pixels.size(); start += rowLength) {
        png_write_row(writer, straightChannels(pixels.subspan(start, rowLength), !opaque).data());
    }
    png_write_end(writer, nullptr);
    png_destroy_write_struct(&writer, &info);
    return bytes;
}

std::string Canvas::jpeg() const {
    cairo_surface_flush(mSurface.get());
    const auto pixels = own(gdk_pixbuf_new(GDK_COLORSPACE_RGB, false, 8, width(), height()));
    const auto* source = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(mSurface.get()));
    for (int y = 0; y < height(); ++y) {
        guchar* target = gdk_pixbuf_get_pixels(pixels.get()) + y * gdk_pixbuf_get_rowstride(pixels.get());
        for (int x = 0; x < width(); ++x, ++source) {
            // Alpha is dropped while the colours stay multiplied, so the picture looks as if laid
            // over black: white at alpha 128 becomes a grey of 128.
            for (const int shift : {16, 8, 0}) *target++ = static_cast<guchar>(*source >> shift);
        }
    }
    gchar* buffer = nullptr;
    gsize size = 0;
    GError* error = nullptr;
    gdk_pixbuf_save_to_buffer(pixels.get(), &buffer, &size, "jpeg", &error, "quality", kJpegQuality, nullptr);
    const std::unique_ptr<gchar, decltype(&g_free)> owner(buffer, g_free);
    throwIfSet(error);
    return {buffer, size};
}

}  // namespace pack
