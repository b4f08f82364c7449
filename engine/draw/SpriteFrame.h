// A picture as a part of a texture, and the cache of the frames that sprite sheets name.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/draw/Texture.h"

namespace engine {

struct SpriteFrame {
    // A sheet's frame of that name, or else the whole of that file. When there is neither, the name is reported and
    // the frame is empty.
    static SpriteFrame named(std::string_view name);

    explicit operator bool() const { return texture != nullptr; }

    std::string name;
    RefPtr<Texture> texture;
    // In the texture's pixels, from its top-left corner.
    Rect source;
    // The picture's size before the sheet trimmed its clear margins, and where what is left lies in it.
    Size size;
    Rect trimmed;
    // The sheet holds the picture turned a quarter clockwise.
    bool rotated = false;
};

using SpriteFrames = std::vector<SpriteFrame>;

class SpriteFrameCache {
public:
    SpriteFrameCache() = delete;

    // Reads a .plist of frames, once. False, and reported, when it or its picture is missing or damaged.
    static bool addSheet(std::string_view plist, std::string_view picture);
    // Null when no sheet has named it.
    static const SpriteFrame* find(std::string_view name);
    // The frames named for 0, 1, 2 and so on, up to the first that is unknown.
    static SpriteFrames series(int limit, const std::function<std::string(int index)>& nameOf);
    static void clear();
};

// Whether a sprite of that name would show anything. Reports nothing.
bool pictureExists(std::string_view name);
// Zero, and reported, for a missing picture.
Size pictureSize(std::string_view name);

}  // namespace engine
