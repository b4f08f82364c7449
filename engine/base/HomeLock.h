// Keeps a home directory to one writer: a game, or a practice server on its own. The lock is on the home's log file,
// and lasts as long as the object.
#pragma once

#include <memory>
#include <string>

namespace engine {

class HomeLock {
public:
    // The file that is locked; it is created when missing.
    static constexpr const char* kFile = "lumo.log";

    // Throws std::runtime_error, with a line for the user, when the directory can't be written to, when its file is
    // something other than a plain file, or when another program holds it. The directory must exist.
    static std::shared_ptr<const HomeLock> take(const std::string& directory);

    HomeLock(const HomeLock&) = delete;
    HomeLock& operator=(const HomeLock&) = delete;
    ~HomeLock();

    const std::string& directory() const { return mDirectory; }

private:
    HomeLock(std::string directory, int file) : mDirectory(std::move(directory)), mFile(file) {}

    std::string mDirectory;
    int mFile;
};

}  // namespace engine
