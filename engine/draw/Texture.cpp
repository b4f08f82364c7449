#include "engine/draw/Texture.h"

#include <array>
#include <fstream>
#include <map>
#include <optional>
#include <utility>

#include "engine/base/Log.h"
#include "engine/draw/PixelCache.h"
#include "engine/service/Files.h"

namespace engine {
namespace {

std::uint64_t nextId() {
    static std::uint64_t count = 0;
    return ++count;
}

// By path, so that a downloaded picture takes over from the pack's as soon as it is found.
std::map<std::string, RefPtr<Texture>>& cache() {
    static std::map<std::string, RefPtr<Texture>> textures;
    return textures;
}

// A PNG states its size right after its signature.
std::optional<Size> readPngSize(const std::string& path) {
    using namespace std::string_view_literals;
    constexpr std::string_view kStart = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
    constexpr std::size_t kNumberBytes = 4;

    std::array<char, kStart.size() + 2 * kNumberBytes> bytes{};
    const std::string_view header(bytes.data(), bytes.size());
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), bytes.size()) || !header.starts_with(kStart)) return std::nullopt;

    const auto numberAt = [header](std::size_t offset) {
        std::uint32_t number = 0;
        for (const char byte : header.substr(offset, kNumberBytes))
            number = number << 8 | static_cast<std::uint8_t>(byte);
        return number;
    };
    return Size{numberAt(kStart.size()), numberAt(kStart.size() + kNumberBytes)};
}

Texture* open(std::string_view name, const std::string& path) {
    if (const std::optional<Size> size = readPngSize(path)) {
        const bool usable = !size->empty() && size->width <= Image::kMaxSide && size->height <= Image::kMaxSide;
        return usable ? make<Texture>(std::string(name), path, *size) : nullptr;
    }
    std::optional<Image> image = Image::decode(Files::readPath(path).value_or(""));
    return image ? make<Texture>(std::move(*image)) : nullptr;
}

}  // namespace

Texture::Texture(Image image)
    : mId(nextId()), mSize(image.width(), image.height()), mImage(std::make_shared<Image>(std::move(image))) {}

Texture::Texture(std::string name, std::string path, Size size)
    : mId(nextId()), mSize(size), mName(std::move(name)), mPath(std::move(path)) {}

Texture::~Texture() {
    if (!mImage) PixelCache::forget(*this);
}

void Texture::decodeAhead() const {
    if (!mImage) PixelCache::decodeAhead(*this);
}

bool Texture::isDecoded() const {
    return mImage || PixelCache::isDecoded(*this);
}

std::shared_ptr<const Image> Texture::pixels() const {
    std::shared_ptr<const Image> image = mImage ? mImage : PixelCache::pixelsOf(*this);
    if (Size(image->width(), image->height()) == mSize) return image;
    reportMissing(Asset::Picture, mName);
    return std::make_shared<Image>();
}

Texture* TextureCache::load(std::string_view name) {
    Texture* texture = find(name);
    if (!texture) reportMissing(Asset::Picture, name);
    return texture;
}

Texture* TextureCache::find(std::string_view name) {
    const std::string path = Files::fullPath(name);
    if (path.empty()) return nullptr;
    if (const auto known = cache().find(path); known != cache().end()) return known->second;
    Texture* texture = open(name, path);
    if (texture) cache().emplace(path, texture);
    return texture;
}

std::size_t TextureCache::count() {
    return cache().size();
}

void TextureCache::clear() {
    cache().clear();
}

}  // namespace engine
