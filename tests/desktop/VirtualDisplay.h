// An X display of the test's own, without a window manager: what it shows, and its mouse and keyboard.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/draw/Image.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"

class VirtualDisplay {
public:
    // Sets DISPLAY for the programs that are started afterwards. Throws std::runtime_error when it can't start.
    VirtualDisplay(int width, int height);

    engine::Image picture() const;
    // The arguments of xdotool.
    void send(std::vector<std::string> command) const;

private:
    int mWidth;
    int mHeight;
    TempDir mFolder;
    std::optional<ChildProcess> mServer;
};
