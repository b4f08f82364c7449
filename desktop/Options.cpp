#include "desktop/Options.h"

#include <charconv>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace desktop {
namespace {

constexpr int kMinSide = 100;
constexpr int kMaxSide = 4'096;
constexpr int kBadUsage = 2;

std::optional<int> parseSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    if (error != std::errc() || end != text.data() + text.size() || side < kMinSide || side > kMaxSide)
        return std::nullopt;
    return side;
}

void addSharedOptions(CLI::App& app, Options& options) {
    const auto setSize = [&options](const std::string& text) {
        const auto size = FrameSize::parse(text);
        if (!size)
            throw CLI::ValidationError("--size", fmt::format("give WxH, each from {} to {}", kMinSide, kMaxSide));
        options.size = *size;
    };
    app.add_option("--home", options.home, "The writable directory; $XDG_DATA_HOME/lumo by default")->type_name("DIR");
    app.add_option("--resources", options.resources, "The content pack: the folder that holds phone/")
        ->type_name("DIR");
    app.add_option_function<std::string>("--size", setSize, "The frame size; 640x960 by default")->type_name("WxH");
    app.add_option("--servers", options.servers, "A SelectServer.tab to use; no practice server is started")
        ->type_name("FILE");
}

}  // namespace

std::optional<FrameSize> FrameSize::parse(std::string_view text) {
    const auto cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const auto width = parseSide(text.substr(0, cross));
    const auto height = parseSide(text.substr(cross + 1));
    if (!width || !height) return std::nullopt;
    return FrameSize{*width, *height};
}

int runProgram(const Program& program, int argc, const char* const* argv) {
    Options options;
    CLI::App app(program.summary, program.name);
    app.option_defaults()->take_last();
    app.set_version_flag("--version", program.name + " " LUMO_VERSION);
    addSharedOptions(app, options);
    if (program.addOptions) program.addOptions(app);

    try {
        app.parse(argc, argv);
        return program.run(options);
    } catch (const CLI::Success& helpOrVersion) {
        return app.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", program.name, error.what());
        return kBadUsage;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", program.name, error.what());
        if (program.showError) program.showError(error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace desktop
