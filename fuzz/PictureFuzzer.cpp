// A picture can be replaced by a download: any bytes must decode safely, to a picture of a size that can be drawn or to
// none. Damaged PNG files go on to SDL_image too.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <SDL_error.h>

#include "engine/draw/Image.h"
#include "engine/draw/PngFile.h"

// SDL makes a thread's error text when it first reports an error there, and never frees it on this one.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    SDL_ClearError();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    const auto plain = engine::png::decodePlain(file);
    if (plain && (plain->image.width() > engine::Image::kMaxSide || plain->image.height() > engine::Image::kMaxSide)) {
        std::abort();
    }
    // SDL_image's other readers are not the game's to test: that of SVG files, for one, leaks on some.
    if (file.starts_with("\x89PNG")) engine::Image::decode(file);
    return 0;
}
