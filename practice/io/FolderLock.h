// Keeps a folder of saves to one server. The lock is on the folder itself, so homes that share the folder through a
// link share the lock, and it lasts as long as the object.
#pragma once

#include <string>

namespace practice {

class FolderLock {
public:
    // Creates the folder when it is missing. Throws std::runtime_error, with a line for the user, when it can't be
    // opened or another program holds it.
    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int mFolder;
};

}  // namespace practice
