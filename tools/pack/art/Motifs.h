// The silhouettes that pictures are made from, each an SVG path in a square of 512.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace pack {

class Motifs {
public:
    // Reads an Iconify icon set.
    explicit Motifs(const std::filesystem::path& file);

    // The motif's elements, without a fill of their own.
    std::string find(const std::string& name) const;

    // The names that contain any of the words.
    std::vector<std::string> search(const std::vector<std::string>& words) const;

private:
    std::map<std::string, std::string> mBodies;
};

}  // namespace pack
