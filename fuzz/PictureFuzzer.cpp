// A picture can be replaced by a download: any bytes must decode safely, to a picture of a size that can be drawn or to
// none, and the game's own reader must see what SDL_image sees in any file that both can read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <SDL_image.h>

#include "engine/draw/Image.h"
#include "engine/draw/PngFile.h"
#include "engine/draw/Sdl.h"

// SDL makes a thread's error text when it first reports an error there, and never frees it on this one.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    SDL_ClearError();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    // SDL_image's other readers are not the game's to test: that of SVG files, for one, leaks on some.
    if (!file.starts_with("\x89PNG")) return 0;
    const auto plain = engine::png::decodePlain(file);
    const engine::sdl::Owned<SDL_Surface> surface(
        IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE));
    const engine::Image seen = engine::sdl::imageOf(surface.get());
    if (!plain || seen.empty()) return 0;

    const engine::Image& read = plain->image;
    if (read.width() != seen.width() || read.height() != seen.height()) std::abort();
    for (int y = 0; y < read.height(); ++y) {
        for (int x = 0; x < read.width(); ++x) {
            if (!(read.at(x, y) == seen.at(x, y))) std::abort();
        }
    }
    return 0;
}
