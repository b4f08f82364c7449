// lumo-practice-server: the practice server on its own, for several clients.
#include <csignal>
#include <iostream>

#include <CLI/CLI.hpp>

#include "practice/PracticeServer.h"
#include "practice/io/SaveFile.h"

namespace {

// Those that the pack's own server table names.
constexpr std::uint16_t kGamePort = 7100;
constexpr std::uint16_t kHttpPort = 7180;

// Blocked before any thread starts, so that only sigwait() sees them.
sigset_t blockStopSignals() {
    // The same set is handed back because sigwait() must wait for just the signals that are
    // blocked here.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void serve(const practice::Options& options) {
    // A signal that arrives while the server is still being built stays pending, and then ends the
    // wait below at once.
    const sigset_t stopSignals = blockStopSignals();
    const practice::PracticeServer server(options);
    const std::string table = options.home + "/practice/SelectServer.tab";
    // Written only when it changes, so that a full disk doesn't stop a restart.
    if (const std::string text = server.serverTable(); practice::readFile(table) != text) {
        // A table that can't be read differs from every text, so a first start comes here too. If
        // writing fails, the exception ends the program before it announces its ports.
        practice::replaceFile(table, text);
    }
    // The ports come from the server and not from the options, where 0 means any free one. The
    // flush at the end shows the lines before the wait begins, even through a pipe.
    std::cout << "Game port " << server.gamePort() << ", web services at " << server.httpAddress() << "\n"
              << "Play with: lumo --servers " << table << std::endl;
    int received = 0;
    // Returning from here destroys the server, which is the orderly way to stop.
    sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) {
    practice::Options options;
    options.home = ".";
    options.resources = LUMO_PACK_DIR;
    options.gamePort = kGamePort;
    options.httpPort = kHttpPort;

    CLI::App app("Runs Lumo's practice server until it is interrupted.");
    // Affects just the options added after it. Their defaults are captured from the fields, so
    // those are filled in first.
    app.option_defaults()->always_capture_default();
    app.set_version_flag("--version", LUMO_VERSION);
    app.add_option("--home", options.home, "Progress is kept in this directory's folder \"practice\"");
    app.add_option("--resources", options.resources, "The content pack: the folder that holds phone/");
    app.add_option("--listen", options.address, "The address to listen on");
    app.add_option("--port", options.gamePort, "The game's port; 0 takes any free one");
    app.add_option("--http-port", options.httpPort, "The web services' port; 0 takes any free one");
    app.add_option("--seed", options.seed, "Fixes the dice");
    // The command line wins over the environment variable. The blank default text replaces the
    // captured one in the help.
    app.add_option("--signing-key", options.signingKey, "What registrations must be signed with")
        ->envname("LUMO_SIGNING_KEY")
        ->default_str("");
    // Returns from main by itself after help, the version or a bad argument, so no server starts
    // then.
    CLI11_PARSE(app, argc, argv);

    try {
        serve(options);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "lumo-practice-server: " << error.what() << '\n';
        return 1;
    }
}
