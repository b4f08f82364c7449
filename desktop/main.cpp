#include <cstdlib>

#include "desktop/Host.h"
#include "desktop/Options.h"
#include "desktop/Window.h"
#include "engine/service/Audio.h"

namespace {

int play(const desktop::Options& options) {
    desktop::Host host(options);
    desktop::Window window(host, options.size);
    engine::Audio::openDevice();
    host.launch();
    window.run();
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    return desktop::runProgram({"lumo", "Plays Lumo in a window.", {}, play, desktop::showErrorBox}, argc, argv);
}
