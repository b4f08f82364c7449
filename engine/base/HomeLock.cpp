#include "engine/base/HomeLock.h"

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

std::shared_ptr<const HomeLock> HomeLock::take(const std::string& directory) {
    const std::string path = directory + '/' + kFile;
    const int file = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0) {
        throw std::system_error(errno, std::generic_category(), "can't write to the home directory " + directory);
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
