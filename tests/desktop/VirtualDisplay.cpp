/*
 * Runs Xvfb as a child process, reads its screen from the file it keeps in a temporary folder, and
 * sends it input through xdotool. The constructor waits for the display number and puts it in
 * DISPLAY, which xdotool needs to find the server.
 */
#include "tests/desktop/VirtualDisplay.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include <unistd.h>

#include "engine/base/Log.h"

using engine::concat;

VirtualDisplay::VirtualDisplay(int width, int height) : mWidth(width), mHeight(height) {
    // The server picks a free number, and writes it to the pipe once it is ready.
    std::array<int, 2> ends{};
    if (::pipe(ends.data()) != 0) throw std::runtime_error("can't make a pipe");
    mServer.emplace(std::vector<std::string>{"Xvfb", "-displayfd", concat(ends[1]), "-screen", "0",
                                             concat(width, 'x', height, "x24"), "-fbdir", mFolder.path(), "-nocursor",
                                             "-noreset"});
    ::close(ends[1]);
    std::string name = ":";
    // Our write end is closed by now, so the read ends even if Xvfb exits without a word, and the
    // name stays ":". An answer of "7" and a newline gives ":7".
    for (char digit = 0; ::read(ends[0], &digit, 1) == 1 && digit != '\n';) name += digit;
    ::close(ends[0]);
    if (name == ":") throw std::runtime_error("Xvfb did not start");
    ::setenv("DISPLAY", name.c_str(), 1);
}

engine::Image VirtualDisplay::picture() const {
    // The file is a header and then the pixels, laid out as ours are.
    const std::string file = mFolder.read("Xvfb_screen0");
    const auto size = static_cast<std::size_t>(mWidth * mHeight) * sizeof(engine::Pixel);
    engine::Image image(mWidth, mHeight);
    // The pixels are counted back from the end of the file, so the header's length doesn't matter.
    // With a file that is too short the offset wraps and at() throws.
    std::memcpy(image.data(), &file.at(file.size() - size), size);
    std::for_each_n(image.data(), mWidth * mHeight, [](engine::Pixel& pixel) { pixel.a = engine::kOpaque; });
    return image;
}

void VirtualDisplay::send(std::vector<std::string> command) const {
    command.insert(command.begin(), "xdotool");
    if (ChildProcess(command).wait() != 0) throw std::runtime_error("xdotool failed at " + command[1]);
}
