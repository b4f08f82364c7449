// What a node draws on: its own space, mapped to the output's pixels, with the clipping and the tint in force there.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

class Device;
class Texture;

class Canvas {
public:
    // A space of that size, stretched over the whole output.
    Canvas(Device& device, Size size);

    // The canvas of a space that the transform maps into this one.
    Canvas within(const Transform& transform) const;
    Canvas tinted(Color color, Opacity opacity = kOpaque) const;
    // With this colour in place of the tint.
    Canvas recolored(Color color) const;
    Canvas blended(Blend blend) const;
    // Moved by less than a pixel, so that the point falls on a pixel's corner.
    Canvas snappedAt(Point point) const;
    // False when nothing is left to draw on.
    bool clipTo(const Rect& area);

    Opacity opacity() const { return mOpacity; }
    // Pixels per point along each axis.
    Point density() const;
    bool shows(const Rect& area) const;

    void fill(const Rect& area) const;
    // Stretches a part of the texture, in pixels from its top-left corner, over the area.
    void drawTexture(const Texture& texture, const Rect& source, const Rect& area) const;

private:
    void submit(const Texture* texture, const Rect& source, const Rect& area) const;

    Device* mDevice;
    Transform mToPixels;
    Rect mClip;
    Color mTint;
    Opacity mOpacity = kOpaque;
    Blend mBlend = Blend::Normal;
};

}  // namespace engine
