/*
 * Decodes a PNG in one pass over its chunks: the header must come first, the compressed pieces are
 * joined, and the end chunk stops the loop. The whole picture is then inflated into one buffer of
 * known size, where each row is unfiltered in place and copied into the image. Whatever does not
 * fit the expected form gives an empty result at once, never a partly decoded image.
 */
#include "engine/draw/PngFile.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include <libdeflate.h>

namespace engine::png {
namespace {

constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n", 8};
// The length, the type and the checksum.
constexpr std::size_t kChunkFrame = 12;
// Two sides of 4 bytes each and five single bytes.
constexpr std::size_t kHeaderLength = 13;

// The values 0 to 4 are the filter bytes in the file, so the order must stay.
enum class Filter : std::uint8_t { None, Sub, Up, Average, Paeth };

struct Header {
    int width = 0;
    int height = 0;
    bool hasAlpha = false;
};

// Needs at least 4 bytes. The cast to unsigned char keeps bytes from 0x80 up from being extended
// with their sign; 00 00 01 00 gives 256.
std::uint32_t bigEndian(std::string_view bytes) {
    const auto byte = [bytes](std::size_t index) { return std::uint32_t{static_cast<unsigned char>(bytes[index])}; };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

// Only a plain 8-bit picture, in colour, with or without alpha.
std::optional<Header> readHeader(std::string_view data) {
    // Makes each index up to 12 below valid.
    if (data.size() != kHeaderLength) return std::nullopt;
    // The limit also keeps the later sizes small: the largest picture with alpha takes about 268
    // million bytes.
    const auto side = [](std::uint32_t length) {
        return length > 0 && length <= Image::kMaxSide ? std::optional(static_cast<int>(length)) : std::nullopt;
    };
    const auto width = side(bigEndian(data));
    const auto height = side(bigEndian(data.substr(4)));
    constexpr char kTrueColour = 2;
    constexpr char kTrueColourWithAlpha = 6;
    const char colourType = data[9];
    // The bit depth, the compression, the filter method and the interlacing.
    const bool isPlain = data[8] == 8 && data[10] == 0 && data[11] == 0 && data[12] == 0;
    if (!width || !height || !isPlain || (colourType != kTrueColour && colourType != kTrueColourWithAlpha)) {
        return std::nullopt;
    }
    return Header{*width, *height, colourType == kTrueColourWithAlpha};
}

// A chunk that a decoder may not skip. A palette is only a suggestion for a picture in colour.
bool mustBeUnderstood(std::string_view type) {
    // Bit 0x20 makes an ASCII letter lower case, and a lower-case first letter marks a chunk that
    // may be skipped. So "gAMA" is passed over, while an unknown type that starts with a capital
    // ends the decoding.
    return (type[0] & 0x20) == 0 && type != "PLTE";
}

// Each thread makes one at its first picture, reuses it, and frees it when the thread ends, so no
// two threads share one. Null if it could not be allocated.
libdeflate_decompressor* decompressor() {
    struct Free {
        void operator()(libdeflate_decompressor* decompressor) const { libdeflate_free_decompressor(decompressor); }
    };
    thread_local const std::unique_ptr<libdeflate_decompressor, Free> own(libdeflate_alloc_decompressor());
    return own.get();
}

// Returns the neighbour nearest to left + above - aboveLeft; ties go to left, then above. For 100,
// 120 and 100 the estimate is 120, so above is returned.
std::uint8_t paeth(std::uint8_t left, std::uint8_t above, std::uint8_t aboveLeft) {
    const int estimate = left + above - aboveLeft;
    const int toLeft = std::abs(estimate - left);
    const int toAbove = std::abs(estimate - above);
    const int toAboveLeft = std::abs(estimate - aboveLeft);
    if (toLeft <= toAbove && toLeft <= toAboveLeft) return left;
    return toAbove <= toAboveLeft ? above : aboveLeft;
}

// In place. The bytes of the first row's row above are all 0.
bool unfilter(Filter filter, std::uint8_t* row, const std::uint8_t* above, std::size_t length, std::size_t pixelBytes) {
    switch (filter) {
        case Filter::None: return true;
        case Filter::Sub:
            // Goes from left to right, because each byte builds on the restored one a pixel before
            // it. The first pixel has none and stays as it is. Sums wrap at 256, as the format
            // wants: 200 + 100 gives 44.
            for (std::size_t i = pixelBytes; i < length; ++i) row[i] += row[i - pixelBytes];
            return true;
        case Filter::Up:
            for (std::size_t i = 0; i < length; ++i) row[i] += above[i];
            return true;
        case Filter::Average:
            for (std::size_t i = 0; i < length; ++i) {
                const int left = i >= pixelBytes ? row[i - pixelBytes] : 0;
                // The sum is an int, so it does not wrap before it is halved: 200 and 100 give
                // 150.
                row[i] += static_cast<std::uint8_t>((left + above[i]) / 2);
            }
            return true;
        case Filter::Paeth:
            for (std::size_t i = 0; i < length; ++i) {
                const bool hasLeft = i >= pixelBytes;
                row[i] += paeth(hasLeft ? row[i - pixelBytes] : 0, above[i], hasLeft ? above[i - pixelBytes] : 0);
            }
            return true;
    }
    // Reached when the row's filter byte is above 4.
    return false;
}

}  // namespace

std::optional<Decoded> decodePlain(std::string_view file) {
    if (!file.starts_with(kSignature)) return std::nullopt;
    file.remove_prefix(kSignature.size());

    std::optional<Header> header;
    std::string compressed;
    for (bool ended = false; !ended;) {
        if (file.size() < kChunkFrame) return std::nullopt;
        const std::uint32_t length = bigEndian(file);
        // The subtraction cannot wrap, since at least kChunkFrame bytes are left here. Once this
        // holds, the type, the data and the checksum all lie within the file.
        if (length > file.size() - kChunkFrame) return std::nullopt;
        // The checksum covers the type and the data.
        const std::string_view checked = file.substr(4, 4 + length);
        if (libdeflate_crc32(0, checked.data(), checked.size()) != bigEndian(file.substr(8 + length))) {
            return std::nullopt;
        }
        const std::string_view type = checked.substr(0, 4);
        const std::string_view data = checked.substr(4);
        file.remove_prefix(kChunkFrame + length);

        // Only the first chunk is read as a header. A second IHDR ends up in the last branch and
        // is refused.
        if (!header) {
            header = type == "IHDR" ? readHeader(data) : std::nullopt;
            if (!header) return std::nullopt;
        } else if (type == "IDAT") {
            // The pieces form a single zlib stream that may be cut anywhere, so they can only be
            // inflated once joined.
            compressed.append(data);
        } else if (type == "IEND") {
            // Bytes after this chunk are ignored. A file without it runs out of chunks and fails
            // the size test above.
            ended = true;
        } else if (type == "tRNS" || mustBeUnderstood(type)) {
            // A colour that stands for a clear pixel is SDL_image's to handle, like anything else out of the way.
            return std::nullopt;
        }
    }

    const std::size_t pixelBytes = header->hasAlpha ? 4 : 3;
    const auto width = static_cast<std::size_t>(header->width);
    const auto height = static_cast<std::size_t>(header->height);
    // Each row starts with its filter.
    const std::size_t stride = 1 + width * pixelBytes;
    const std::size_t expected = stride * height;
    // Deflate makes no more than about a thousand bytes of each, so a file that promises more is damaged.
    constexpr std::size_t kMostExpansion = 1032;
    // Comes before the buffer is allocated, so that a short file cannot ask for a huge one. A
    // picture of 100 by 100 with alpha expects 40100 bytes and so needs at least 38 compressed
    // ones.
    if (expected / kMostExpansion > compressed.size()) return std::nullopt;
    const std::unique_ptr<std::uint8_t[]> rows(new std::uint8_t[expected]);
    std::size_t produced = 0;
    libdeflate_decompressor* inflater = decompressor();
    if (!inflater || libdeflate_zlib_decompress(inflater, compressed.data(), compressed.size(), rows.get(), expected,
                                                &produced) != LIBDEFLATE_SUCCESS) {
        return std::nullopt;
    }
    // A stream that ends early still counts as a success above, and would leave the rest of the
    // buffer uninitialised.
    if (produced != expected) return std::nullopt;

    Decoded decoded{Image(header->width, header->height), header->hasAlpha};
    // Stands in for the row above the first one. It is as long as a stored row, and the filter
    // byte is stepped over here as well.
    const std::string noRow(stride, '\0');
    const auto* above = reinterpret_cast<const std::uint8_t*>(noRow.data()) + 1;
    for (std::size_t y = 0; y < height; ++y) {
        std::uint8_t* row = rows.get() + y * stride;
        if (!unfilter(static_cast<Filter>(row[0]), row + 1, above, width * pixelBytes, pixelBytes)) return std::nullopt;
        ++row;
        // The next row's filter needs these restored bytes, so the start is kept before the loop
        // below moves row on.
        above = row;
        Pixel* pixel = &decoded.image.at(0, static_cast<int>(y));
        for (std::size_t x = 0; x < width; ++x, row += pixelBytes, ++pixel) {
            *pixel = {row[2], row[1], row[0], header->hasAlpha ? row[3] : kOpaque};
        }
    }
    return decoded;
}

}  // namespace engine::png
