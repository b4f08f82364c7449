// A picture can be replaced by a download: any bytes must decode safely, to a picture of a size that can be drawn or to
// none.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/draw/Image.h"
#include "engine/draw/PngFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    const auto plain = engine::png::decodePlain(file);
    if (plain && (plain->image.width() > engine::Image::kMaxSide || plain->image.height() > engine::Image::kMaxSide)) {
        std::abort();
    }
    // And whatever it leaves to SDL_image.
    engine::Image::decode(file);
    return 0;
}
