// Labelled overviews of pictures and motifs, as PNG files, for whoever works on the art.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace pack {

class Studio;

struct SheetStyle {
    int cell = 320;
    std::string ground = "#2b2723";
};

// The pictures below the folder whose file names match a shell pattern, in the patterns' order.
std::vector<std::filesystem::path> findPictures(const std::filesystem::path& folder,
                                                const std::vector<std::string>& patterns);

std::string drawPictureSheet(const std::vector<std::filesystem::path>& files, const Studio& studio,
                             const SheetStyle& style);
std::string drawMotifSheet(const std::vector<std::string>& names, const Studio& studio);

}  // namespace pack
