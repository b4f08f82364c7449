// Another program, which runs until it is ended or this object goes.
#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

class ChildProcess {
public:
    // The program is looked for on the path. Throws std::system_error when it can't be started.
    explicit ChildProcess(std::vector<std::string> command);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    // The path of a program that was built with this one.
    static std::string sibling(const std::string& name);

    // Both give the exit status, or -1 when a signal killed it.
    int wait();
    int terminate();

private:
    pid_t mId = 0;
};
