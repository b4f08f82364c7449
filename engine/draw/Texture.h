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
    // Empty unless its pixels are read from a file whenever they are needed.
    const std::string& path() const { return mPath; }
    // Never null. Empty, and reported, if the file turns out to be damaged.
    std::shared_ptr<const Image> pixels() const;
    // Starts decoding on another thread, for a picture that will soon be needed.
    void decodeAhead() const;
    // Whether pixels() would return at once.
    bool isDecoded() const;
    // Whether the file has been decoded and turned out to be damaged. Unlike pixels(), does not report it.
    bool isDamaged() const;

private:
    bool isWhole(const Image& image) const { return Size(image.width(), image.height()) == mSize; }

    std::uint64_t mId;
    Size mSize;
    std::shared_ptr<const Image> mImage;
    std::string mName;
    std::string mPath;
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
