#include "practice/io/FolderLock.h"

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace practice {

FolderLock::FolderLock(const std::string& folder) {
    std::filesystem::create_directories(folder);
    mFolder = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (mFolder < 0) throw std::system_error(errno, std::generic_category(), "can't open the folder " + folder);
    // Each open folder holds its own lock, so a second server in this process is refused as well.
    if (::flock(mFolder, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(mFolder);
        throw std::runtime_error("another game or practice server is using " +
                                 std::filesystem::canonical(folder).string() +
                                 "; choose another directory with --home");
    }
}

FolderLock::~FolderLock() {
    ::close(mFolder);
}

}  // namespace practice
