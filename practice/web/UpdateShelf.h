// The update server's files: "version.txt" and the packages, in one folder that serves every game server.
#pragma once

#include <string>
#include <string_view>

#include "practice/io/WebPort.h"

namespace practice {

class UpdateShelf {
public:
    explicit UpdateShelf(std::string folder) : mFolder(std::move(folder)) {}

    void publish(std::string_view version, std::string_view zip, std::string_view fromVersion) const;
    WebAnswer answer(const WebRequest& request) const;

private:
    std::string mFolder;
};

}  // namespace practice
