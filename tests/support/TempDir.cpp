/*
 * Makes a uniquely named directory under the system's temporary one, resolves the names it is
 * given below it, and has the engine remove it in the destructor.
 */
#include "tests/support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/service/Files.h"

namespace fs = std::filesystem;

TempDir::TempDir() : mPath(fs::temp_directory_path() / "lumo-test-XXXXXX") {
    // mkdtemp() overwrites the six X's in place, so mPath then holds the real name.
    if (!::mkdtemp(mPath.data())) throw std::runtime_error("can't create " + mPath);
}

TempDir::~TempDir() {
    engine::Files::remove(mPath);
}

void TempDir::copyFixture(std::string_view name) const {
    fs::copy(fs::path(LUMO_FIXTURES_DIR) / name, mPath, fs::copy_options::recursive);
}

std::string TempDir::write(std::string_view name, std::string_view content) const {
    const fs::path file = path(name);
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

std::string TempDir::read(std::string_view name) const {
    return engine::Files::readPath(path(name)).value_or("");
}

bool TempDir::has(std::string_view name) const {
    // Doesn't follow a link, so one that points nowhere still counts. mode() does follow it.
    return fs::exists(fs::symlink_status(path(name)));
}

unsigned TempDir::mode(std::string_view name) const {
    return static_cast<unsigned>(fs::status(path(name)).permissions());
}
