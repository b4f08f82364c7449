/*
 * Reads the two login scripts whole from the fixtures directory, which is fixed at build time, and
 * throws when a file can't be opened.
 */
#include "tests/support/Logins.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

std::string readLogin(const std::string& name) {
    std::ifstream file(LUMO_FIXTURES_DIR "/logins/" + name + ".lumo");
    if (!file) throw std::runtime_error("there is no login for the " + name);
    return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace

std::string veteranLogin() {
    return readLogin("veteran");
}

std::string newcomerLogin() {
    return readLogin("newcomer");
}
