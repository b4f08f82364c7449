#include "engine/base/HomeLock.h"

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

[[noreturn]] void refuseOtherThanAFile(const std::string& path) {
    throw std::runtime_error(path + " is not a plain file, which the log must be; remove it, or choose another " +
                             "directory with --home");
}

}  // namespace

std::shared_ptr<const HomeLock> HomeLock::take(const std::string& directory) {
    const std::string path = directory + '/' + kFile;
    // Opening a pipe would wait for its reader, and a device would swallow the log.
    struct stat about {};
    if (::stat(path.c_str(), &about) == 0 && !S_ISREG(about.st_mode)) refuseOtherThanAFile(path);
    const int file = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
    if (file < 0 && errno == ENXIO) refuseOtherThanAFile(path);
    if (file < 0) {
        throw std::system_error(errno, std::generic_category(), "can't write to the home directory " + directory);
    }
    if (::fstat(file, &about) != 0 || !S_ISREG(about.st_mode)) {
        ::close(file);
        refuseOtherThanAFile(path);
    }
    // Each open file holds its own lock, so a second holder in this process is refused as well.
    if (::flock(file, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(file);
        throw std::runtime_error("another game or practice server is using " + directory +
                                 "; choose another directory with --home");
    }
    return std::shared_ptr<const HomeLock>(new HomeLock(directory, file));
}

HomeLock::~HomeLock() {
    ::close(mFile);
}

}  // namespace engine
