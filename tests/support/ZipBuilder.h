// Makes zip packages in memory, hostile ones included.
#pragma once

#include <string>
#include <vector>

struct ZipEntry {
    std::string name;
    std::string content;  // a link's target
    bool isLink = false;
};

std::string buildZip(const std::vector<ZipEntry>& entries);
