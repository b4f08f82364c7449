/*
 * Starts a program and makes sure it is ended and reaped once, with `mId` at 0 when there is none
 * to wait for.
 */
#include "tests/support/ChildProcess.h"

#include <csignal>
#include <filesystem>
#include <system_error>
#include <utility>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

ChildProcess::ChildProcess(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    // The call returns its error number and doesn't set errno.
    if (const int error = ::posix_spawnp(&mId, arguments[0], nullptr, nullptr, arguments.data(), environ)) {
        throw std::system_error(error, std::generic_category(), "can't start " + command[0]);
    }
}

ChildProcess::~ChildProcess() {
    terminate();
}

std::string ChildProcess::sibling(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

int ChildProcess::wait() {
    int status = 0;
    // Clearing `mId` first keeps a later terminate() from signalling a process that has since been
    // given the same number; a second wait() gives -1.
    const bool ended = mId != 0 && ::waitpid(std::exchange(mId, 0), &status, 0) > 0;
    return ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int ChildProcess::terminate() {
    if (mId != 0) ::kill(mId, SIGTERM);
    return wait();
}
