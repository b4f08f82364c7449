// A picture that can be drawn, and the cache that finds pictures by file name. A file's pixels are not decoded until
// they are first drawn.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"

namespace engine {

class Texture : public Ref {
public:
    explicit Texture(Image image);
    Texture(std::string name, std::string path, Size size);
    ~Texture() override;

    // In pixels.
    Size size() const { return mSize; }
    Rect bounds() const { return {Point{}, mSize}; }
    // Never shared by two textures, even after one is gone.
    std::uint64_t id() const { return mId; }
    // Empty, and reported, if the file turns out to be damaged.
    Image pixels() const;
    // Starts decoding on another thread, for a large picture that will be needed in the middle of an animation.
    void decodeAhead();

private:
    struct Decoding;

    std::uint64_t mId;
    Size mSize;
    Image mImage;
    std::string mName;
    std::string mPath;
    mutable bool mDecodedBefore = false;
    mutable std::unique_ptr<Decoding> mDecoding;
};

class TextureCache {
public:
    TextureCache() = delete;

    // Null when the file is missing or is no picture; load() reports that, find() does not.
    static Texture* load(std::string_view name);
    static Texture* find(std::string_view name);
    static std::size_t count();
    // Textures that are in use stay valid.
    static void clear();
};

}  // namespace engine
