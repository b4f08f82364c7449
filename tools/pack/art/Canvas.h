// Pixels: SVG documents are drawn onto them, and they are encoded as PNG or JPEG.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <cairo.h>

namespace pack {

struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class Canvas {
public:
    Canvas(int width, int height);
    explicit Canvas(const std::filesystem::path& picture);

    int width() const;
    int height() const;

    // Draws SVG elements whose origin is the box's corner, cut off at the box's edges.
    void drawSvg(const std::string& elements, const Box& box);

    // Scales the other canvas into the box.
    void draw(const Canvas& other, const Box& box);

    std::string png() const;
    std::string jpeg() const;

private:
    std::shared_ptr<cairo_surface_t> mSurface;
};

}  // namespace pack
