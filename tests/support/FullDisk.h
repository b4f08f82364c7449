// Makes this process's writes to files fail beyond a size while it lasts, as they do on a disk that is full. Any user
// may lower the limit, and raise it again as far as it was.
#pragma once

#include <csignal>

#include <sys/resource.h>

class FullDisk {
public:
    explicit FullDisk(rlim_t bytesLeft) {
        ::getrlimit(RLIMIT_FSIZE, &mBefore);
        // A write past the limit then fails with an error, in place of a signal that ends the process.
        mSignal = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytesLeft, mBefore.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &mBefore);
        std::signal(SIGXFSZ, mSignal);
    }

private:
    rlimit mBefore{};
    void (*mSignal)(int) = nullptr;
};
