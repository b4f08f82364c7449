/*
 * Plays the scripts in turn against a single driver, so each starts from the state that the one
 * before it left. The option callback fills variables of main that the play callback then reads,
 * so the options must be parsed before play is called.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "desktop/Options.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Script.h"

namespace {

// Left closed for standard input.
std::ifstream openScript(const std::string& script) {
    std::ifstream file;
    if (script != "-") file.open(script);
    // On some systems a folder opens without an error, so it is refused by name. A stream that was
    // never opened has not failed and passes.
    if (!file || std::filesystem::is_directory(script)) throw std::runtime_error("can't read the script " + script);
    return file;
}

}  // namespace

int main(int argc, char** argv) {
    drive::Options options;
    std::vector<std::string> scripts{"-"};

    const auto addOptions = [&](CLI::App& app) {
        app.add_option("scripts", scripts, "Played in turn; - is standard input, and the default")->type_name("FILE");
        app.add_option("--seed", options.seed, "Fixes the practice server's dice and the date")->type_name("N");
        app.add_flag("--realtime", options.realtime, "Follows the wall clock, for other servers");
        app.add_flag("--strict", options.strict,
                     "Fails on any missing picture, sound, font, text or layout binding, or a table cut short");
    };
    const auto play = [&](const desktop::Options& game) {
        // Every script is opened before the driver is made, so a wrong path fails before anything
        // is played.
        std::vector<std::ifstream> files;
        files.reserve(scripts.size());
        for (const std::string& script : scripts) files.push_back(openScript(script));

        options.game = game;
        drive::Driver driver(options);
        // An error in one script leaves the loop, and the later ones are not played.
        for (std::ifstream& file : files) drive::runScript(driver, file.is_open() ? file : std::cin, std::cout);
        return EXIT_SUCCESS;
    };
    return desktop::runProgram({"lumo-drive", "Plays Lumo by a script, without a window.", addOptions, play}, argc,
                               argv);
}
