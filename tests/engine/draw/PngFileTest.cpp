/*
 * Builds PNG files in memory and checks that decodePlain() gives the same pixels as SDL_image for
 * the plain kinds, and no result for other kinds or damaged files. Picture filters its rows,
 * zlib() packs them and chunk() adds length and checksum. Changing a Picture before file() gives
 * another kind of file with matching checksums, while changing the finished bytes leaves a
 * checksum that no longer fits.
 */
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <SDL_image.h>
#include <gmock/gmock.h>
#include <libdeflate.h>

#include "engine/draw/PngFile.h"
#include "engine/draw/Sdl.h"

namespace engine::png {
namespace {

// The values go into the header as they stand, as PNG's colour type byte.
enum Colour : char { kTrueColour = 2, kPalette = 3, kTrueColourWithAlpha = 6 };

std::string bigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

// The length counts the data alone, while the checksum covers the type and the data but not the
// length. An empty chunk therefore takes 12 bytes: four each for length, type and checksum.
std::string chunk(std::string_view type, std::string_view data) {
    const std::string checked = std::string(type) + std::string(data);
    return bigEndian(static_cast<std::uint32_t>(data.size())) + checked +
           bigEndian(libdeflate_crc32(0, checked.data(), checked.size()));
}

// The buffer is first made as large as the packed bytes could ever get, then cut to the size
// really written.
std::string zlib(std::string_view bytes) {
    libdeflate_compressor* compressor = libdeflate_alloc_compressor(6);
    std::string packed(libdeflate_zlib_compress_bound(compressor, bytes.size()), '\0');
    packed.resize(libdeflate_zlib_compress(compressor, bytes.data(), bytes.size(), packed.data(), packed.size()));
    libdeflate_free_compressor(compressor);
    return packed;
}

// Picks the neighbour nearest to left + above - aboveLeft. Ties must go to left, then above, then
// aboveLeft, or a decoder would rebuild other bytes. With left 110, above 80 and aboveLeft 100 the
// estimate is 90, the distances are 20, 10 and 10, and above wins.
int paeth(int left, int above, int aboveLeft) {
    const int estimate = left + above - aboveLeft;
    const int toLeft = std::abs(estimate - left);
    const int toAbove = std::abs(estimate - above);
    const int toAboveLeft = std::abs(estimate - aboveLeft);
    if (toLeft <= toAbove && toLeft <= toAboveLeft) return left;
    return toAbove <= toAboveLeft ? above : aboveLeft;
}

// A noisy picture whose rows take each filter in turn, written as an encoder would.
struct Picture {
    int width = 29;
    int height = 23;
    Colour colour = kTrueColourWithAlpha;
    int bitDepth = 8;
    int interlace = 0;
    std::string extraChunks;

    int pixelBytes() const { return colour == kTrueColourWithAlpha ? 4 : 3; }

    std::string rows() const {
        const auto length = static_cast<std::size_t>(width) * static_cast<std::size_t>(pixelBytes());
        // The row above the first one counts as all zeros.
        std::vector<std::uint8_t> above(length, 0);
        std::string filtered;
        std::uint32_t noise = 1;
        for (int y = 0; y < height; ++y) {
            std::vector<std::uint8_t> row(length);
            // Runs of one value, between noise, make the predictions tie.
            for (std::size_t i = 0; i < length; ++i) {
                // The seed is fixed and the arithmetic wraps at 32 bits, so the same picture comes
                // out on every run.
                noise = noise * 1103515245 + 12345;
                row[i] = (i / 8 + y) % 3 == 0 ? 200 : static_cast<std::uint8_t>(noise >> 16);
            }
            // The filter number leads its row and is also the index into predictions below. With
            // 23 rows, each of the five filters is used at least four times.
            const int filter = y % 5;
            filtered += static_cast<char>(filter);
            for (std::size_t i = 0; i < length; ++i) {
                // The left neighbour is the same channel of the previous pixel, so it lies
                // pixelBytes() back; the first pixel has none and uses zero.
                const bool hasLeft = i >= static_cast<std::size_t>(pixelBytes());
                const int left = hasLeft ? row[i - pixelBytes()] : 0;
                const int aboveLeft = hasLeft ? above[i - pixelBytes()] : 0;
                const std::array<int, 5> predictions{0, left, above[i], (left + above[i]) / 2,
                                                     paeth(left, above[i], aboveLeft)};
                // The difference is kept modulo 256. A byte of 10 predicted as 200 is stored as
                // 66, and the decoder gets 66 + 200 = 266, which wraps back to 10.
                filtered += static_cast<char>(row[i] - predictions[filter]);
            }
            // Predictions work from the unfiltered bytes, because a decoder has already rebuilt
            // those when it needs them.
            above = row;
        }
        return filtered;
    }

    std::string file() const {
        // The braces make a string of exactly these five bytes, zeros included, which completes
        // the 13 bytes of the header.
        const std::string header = bigEndian(width) + bigEndian(height) +
                                   std::string{static_cast<char>(bitDepth), colour, 0, 0, static_cast<char>(interlace)};
        return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + extraChunks + chunk("IDAT", zlib(rows())) +
               chunk("IEND", "");
    }
};

Image decodedBySdl(const std::string& file) {
    // SDL reads straight from the string's memory, so the file must stay alive during the call;
    // the last argument makes SDL_image close the stream.
    const sdl::Owned<SDL_Surface> surface(
        IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1));
    return sdl::imageOf(surface.get());
}

TEST(PngFileTest, DecodesEveryFilterAsSdlImageDoes) {
    for (const Colour colour : {kTrueColour, kTrueColourWithAlpha}) {
        Picture picture;
        picture.colour = colour;
        // Chunks that are only of interest to others are passed over.
        picture.extraChunks = chunk("tEXt", "Comment\0made by hand") + chunk("PLTE", "\1\2\3");
        const std::string file = picture.file();
        const auto decoded = decodePlain(file);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->hasAlpha, colour == kTrueColourWithAlpha);
        const Image expected = decodedBySdl(file);
        ASSERT_FALSE(expected.empty());
        ASSERT_EQ(decoded->image.width(), expected.width());
        ASSERT_EQ(decoded->image.height(), expected.height());
        for (int y = 0; y < expected.height(); ++y) {
            for (int x = 0; x < expected.width(); ++x)
                ASSERT_EQ(decoded->image.at(x, y), expected.at(x, y)) << x << ',' << y;
        }
    }
}

TEST(PngFileTest, LeavesOtherKindsAndDamagedFilesToSdlImage) {
    const std::string good = Picture{}.file();
    // The chunk checksums are not worked out again, so the changed byte no longer agrees with
    // them.
    const auto changed = [&good](std::size_t place, char byte) {
        std::string file = good;
        file[place] = byte;
        return file;
    };
    const auto kindOf = [](auto change) {
        Picture kind;
        change(kind);
        return kind.file();
    };
    // Counted from the end, a file has 12 bytes of IEND, 4 of the IDAT checksum and 4 of the zlib
    // checksum. Cutting 20 bytes thus removes all three, and the byte 30 from the end lies in the
    // compressed rows.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"another kind of file", "GIF89a"},
        {"a cut-off file", good.substr(0, good.size() - 20)},
        {"a wrong checksum", kindOf([](Picture& kind) {
             kind.extraChunks = chunk("tEXt", "Comment");
             // Four bytes of length and four of type come first, so this is the second letter of
             // the text, changed after its checksum was made. Even a chunk that is passed over
             // must have a correct checksum.
             kind.extraChunks[9] = 'c';
         })},
        {"damaged rows", changed(good.size() - 30, static_cast<char>(good[good.size() - 30] ^ 1))},
        {"16 bits a channel", kindOf([](Picture& kind) { kind.bitDepth = 16; })},
        {"a palette", kindOf([](Picture& kind) { kind.colour = kPalette; })},
        {"interlacing", kindOf([](Picture& kind) { kind.interlace = 1; })},
        {"a clear colour", kindOf([](Picture& kind) { kind.extraChunks = chunk("tRNS", std::string(6, '\0')); })},
        {"an unknown critical chunk", kindOf([](Picture& kind) { kind.extraChunks = chunk("ZZZZ", ""); })},
        {"no width", kindOf([](Picture& kind) { kind.width = 0; })},
        {"too tall", kindOf([](Picture& kind) { kind.height = Image::kMaxSide + 1; })},
    };
    for (const auto& [what, file] : cases) EXPECT_FALSE(decodePlain(file)) << what;

    // Rows that are short, a compressed stream whose own checksum is wrong though each chunk's is right, and a picture
    // far larger than its rows could ever unpack to.
    const Picture picture;
    // Takes the size and the packed rows separately so that they can disagree, while chunk() still
    // gives each part a correct checksum.
    const auto fileWith = [](int width, int height, const std::string& idat) {
        const std::string header = bigEndian(width) + bigEndian(height) + std::string{8, kTrueColourWithAlpha, 0, 0, 0};
        return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", idat) + chunk("IEND", "");
    };
    std::string rows = picture.rows();
    // The header calls for 23 rows of 1 + 29 * 4 bytes, 2691 in all, and this leaves 2690.
    rows.pop_back();
    EXPECT_FALSE(decodePlain(fileWith(picture.width, picture.height, zlib(rows))));
    std::string packed = zlib(picture.rows());
    // The last byte belongs to the checksum that ends the zlib stream, so the rows themselves
    // still unpack correctly.
    packed.back() = static_cast<char>(packed.back() ^ 1);
    EXPECT_FALSE(decodePlain(fileWith(picture.width, picture.height, packed)));
    EXPECT_FALSE(decodePlain(fileWith(Image::kMaxSide, Image::kMaxSide, zlib(picture.rows()))));
    // The same builder with nothing altered must decode, which shows that the refusals above come
    // from the changes.
    EXPECT_TRUE(decodePlain(fileWith(picture.width, picture.height, zlib(picture.rows()))));
}

}  // namespace
}  // namespace engine::png
