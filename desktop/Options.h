// The command-line options that the windowed game and the driver share.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace CLI {
class App;
}

namespace desktop {

struct FrameSize {
    int width = 640;
    int height = 960;

    // From "640x960".
    static std::optional<FrameSize> parse(std::string_view text);
};

struct Options {
    std::string home;       // empty for the user's data directory
    std::string resources;  // empty for the pack that was built with this program
    FrameSize size;
    std::string servers;  // empty to start a practice server
};

struct Program {
    std::string name;
    std::string summary;
    // Adds the options that only this program has.
    std::function<void(CLI::App&)> addOptions;
    // Returns the exit status.
    std::function<int(const Options&)> run;
    // Also told of the error that ends the program, for a user who did not start it from a terminal.
    std::function<void(const std::string& line)> showError = {};
};

// Reads the command line and runs the program. A bad option or an exception becomes one line on standard error and a
// status other than zero; an exception is shown by the program too.
int runProgram(const Program& program, int argc, const char* const* argv);

}  // namespace desktop
