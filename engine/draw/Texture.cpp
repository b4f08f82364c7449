/*
 * Finds picture files by name and learns their size without decoding them where it can.
 * TextureCache::find resolves a name to a path and keeps one texture for it; open reads the size
 * from a PNG or JPEG header and decodes other files at once. So a texture either holds its own
 * image or gets its pixels through PixelCache, and whether mImage is set decides between the two.
 */
#include "engine/draw/Texture.h"

#include <algorithm>
#include <array>
#include <cstdint>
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

std::uint32_t bigEndian(std::string_view bytes) {
    std::uint32_t number = 0;
    // The cast keeps bytes from 0x80 up from turning negative where char is signed. The bytes 0x01
    // 0x2c give 256 + 44 = 300.
    for (const char byte : bytes) number = number << 8 | static_cast<std::uint8_t>(byte);
    return number;
}

// A PNG states its size right after its signature.
std::optional<Size> readPngSize(std::istream& file) {
    using namespace std::string_view_literals;
    // The suffix keeps the zero bytes, at the first of which a plain C string would end.
    // Signature, chunk length and chunk type make 16 bytes, and width and height follow with 4
    // each.
    constexpr std::string_view kStart = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
    constexpr std::size_t kNumberBytes = 4;

    std::array<char, kStart.size() + 2 * kNumberBytes> bytes{};
    const std::string_view header(bytes.data(), bytes.size());
    if (!file.read(bytes.data(), bytes.size()) || !header.starts_with(kStart)) return std::nullopt;
    return Size{bigEndian(header.substr(kStart.size(), kNumberBytes)),
                bigEndian(header.substr(kStart.size() + kNumberBytes, kNumberBytes))};
}

// A JPEG states its size in the header of its frame, after the tables that come first.
std::optional<Size> readJpegSize(std::istream& file) {
    constexpr unsigned kMarker = 0xff;
    constexpr unsigned kStartOfImage = 0xd8;
    constexpr unsigned kStartOfScan = 0xda;
    constexpr unsigned kEndOfImage = 0xd9;
    // Frames start with the markers from the first to the last, but for those of the Huffman tables, of the extensions
    // and of the arithmetic coding's conditions.
    constexpr unsigned kFirstFrame = 0xc0;
    constexpr unsigned kLastFrame = 0xcf;
    constexpr std::array kNotFrames{0xc4u, 0xc8u, 0xccu};
    // The temporary marker and the restarts have no length.
    constexpr unsigned kTemporary = 0x01;
    constexpr unsigned kFirstRestart = 0xd0;
    constexpr unsigned kLastRestart = 0xd7;
    // A segment's length counts its own two bytes. A frame's header starts with its precision, its height and its
    // width.
    constexpr std::size_t kNumberBytes = 2;
    constexpr std::size_t kHeightAt = 1;
    constexpr std::size_t kWidthAt = kHeightAt + kNumberBytes;

    const auto startsFrame = [&](unsigned marker) {
        return marker >= kFirstFrame && marker <= kLastFrame &&
               std::ranges::find(kNotFrames, marker) == kNotFrames.end();
    };
    const auto standsAlone = [](unsigned marker) {
        return marker == kTemporary || (marker >= kFirstRestart && marker <= kLastRestart);
    };

    // At the end of the file get() gives -1, which as an unsigned number equals no marker, so the
    // checks below end the search.
    const auto next = [&file] { return static_cast<unsigned>(file.get()); };
    if (const unsigned first = next(); first != kMarker || next() != kStartOfImage) return std::nullopt;
    while (file) {
        if (next() != kMarker) return std::nullopt;
        // A marker may be preceded by any number of further 0xff bytes as filling.
        unsigned marker = next();
        while (marker == kMarker && file) marker = next();
        // Has to come before the length is read, as the next bytes already belong to another
        // marker.
        if (standsAlone(marker)) continue;
        // Past the start of the scan comes compressed data, so a size not found by now is given
        // up.
        if (!file || marker == kStartOfScan || marker == kEndOfImage) return std::nullopt;

        std::array<char, kNumberBytes> length{};
        if (!file.read(length.data(), length.size())) return std::nullopt;
        const std::uint32_t body = bigEndian({length.data(), length.size()});
        // A smaller length would wrap around in the subtraction below and skip far too much.
        if (body < kNumberBytes) return std::nullopt;
        if (startsFrame(marker)) {
            std::array<char, kWidthAt + kNumberBytes> header{};
            if (body < kNumberBytes + header.size() || !file.read(header.data(), header.size())) return std::nullopt;
            const std::string_view numbers(header.data(), header.size());
            // The file puts the height first, Size the width. The header 08 04 38 07 80 is
            // precision 8, height 1080 and width 1920.
            return Size{bigEndian(numbers.substr(kWidthAt, kNumberBytes)),
                        bigEndian(numbers.substr(kHeightAt, kNumberBytes))};
        }
        file.ignore(body - kNumberBytes);
    }
    return std::nullopt;
}

std::optional<Size> readPictureSize(const std::string& path) {
    constexpr int kPngStart = 0x89;
    constexpr int kJpegStart = 0xff;
    std::ifstream file(path, std::ios::binary);
    // Peeking leaves the byte for the readers, which check it again. A file that cannot be opened
    // gives the end of file and so no size.
    switch (file.peek()) {
        case kPngStart: return readPngSize(file);
        case kJpegStart: return readJpegSize(file);
        default: return std::nullopt;
    }
}

Texture* open(std::string_view name, const std::string& path) {
    if (const std::optional<Size> size = readPictureSize(path)) {
        // A picture whose stated size is empty or too large is refused here, without an attempt to
        // decode it.
        const bool usable = !size->empty() && size->width <= Image::kMaxSide && size->height <= Image::kMaxSide;
        return usable ? make<Texture>(std::string(name), path, *size) : nullptr;
    }
    // Reached by other formats and by files whose header gave no size. The texture then owns its
    // pixels and has neither name nor path.
    std::optional<Image> image = Image::decode(Files::readPath(path).value_or(""));
    return image ? make<Texture>(std::move(*image)) : nullptr;
}

}  // namespace

// The size is read before the image is moved from because mSize is declared before mImage. Members
// are initialised in the order of the class, so that order must stay.
Texture::Texture(Image image)
    : mId(nextId()), mSize(image.width(), image.height()), mImage(std::make_shared<Image>(std::move(image))) {}

Texture::Texture(std::string name, std::string path, Size size)
    : mId(nextId()), mSize(size), mName(std::move(name)), mPath(std::move(path)) {}

Texture::~Texture() {
    // PixelCache is used just for textures without an image of their own, so there is nothing to
    // forget for the others.
    if (!mImage) PixelCache::forget(*this);
}

void Texture::decodeAhead() const {
    if (!mImage) PixelCache::decodeAhead(*this);
}

bool Texture::isDecoded() const {
    return mImage || PixelCache::isDecoded(*this);
}

bool Texture::isDamaged() const {
    // Asking isDecoded first keeps this question from setting off a decoding.
    return !mImage && PixelCache::isDecoded(*this) && !isWhole(*PixelCache::pixelsOf(*this));
}

std::shared_ptr<const Image> Texture::pixels() const {
    std::shared_ptr<const Image> image = mImage ? mImage : PixelCache::pixelsOf(*this);
    // Pixels whose size differs from the one in the header count as damaged, since bounds() and
    // the source rectangles rely on that size.
    if (isWhole(*image)) return image;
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
    // Failures are not kept, so a file that is missing or unreadable now is looked for again next
    // time.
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
