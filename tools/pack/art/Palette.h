// The named colours that lists and templates share.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>

namespace pack {

struct Color {
    std::array<double, 3> channels{};

    Color mixed(const Color& other, double share) const;
    std::string hex() const;
};

class Palette {
public:
    explicit Palette(const std::filesystem::path& file);

    // By name or as #rrggbb.
    Color find(const std::string& name) const;

private:
    std::map<std::string, Color> mColors;
};

}  // namespace pack
