/*
 * Lays out labelled thumbnails in rows on one PNG, either of picture files or of motifs drawn for
 * the purpose. Both ways build a list of exhibits and end in the same drawing function. It
 * arranges them first, because the height of the sheet follows from that, and then draws each
 * picture with its label above it.
 */
#include "tools/pack/art/ContactSheet.h"

#include <algorithm>

#include <fmt/core.h>
#include <fnmatch.h>

#include "tools/pack/art/Canvas.h"
#include "tools/pack/art/Studio.h"

namespace pack {
namespace {

constexpr int kSheetWidth = 1600;
constexpr int kGap = 8;
constexpr int kLabelSize = 11;
constexpr int kLabelHeight = 16;
constexpr int kMotifSize = 96;
// A coordinate of 512 lands on pixel 96. As a double it keeps the factor at 0.1875, where whole
// numbers would give 0.
constexpr double kMotifUnits = 512;

struct Exhibit {
    std::string label;
    Canvas picture;
    Box box = {};
    Box labelBox = {};
};

// Places the exhibits in rows, and returns the height that they take.
int arrange(std::vector<Exhibit>& exhibits, const Typeface& face, int cell) {
    int x = kGap;
    int y = kGap;
    int bottom = 0;
    for (Exhibit& exhibit : exhibits) {
        const Canvas& picture = exhibit.picture;
        // Counting in the cell means that nothing is enlarged: in a cell of 320, a picture of
        // 640x320 shrinks to 320x160, while 100x50 keeps its size.
        const int longest = std::max({cell, picture.width(), picture.height()});
        // At least 1, since the short side of a very long picture could round down to nothing.
        const int width = std::max(1, picture.width() * cell / longest);
        const int height = std::max(1, picture.height() * cell / longest);
        const int room = std::max(width, static_cast<int>(face.width(exhibit.label) * kLabelSize) + 1);
        // A new row starts below the lowest exhibit so far; `bottom` already includes the gap.
        if (x + room > kSheetWidth) {
            x = kGap;
            y = bottom;
        }
        exhibit.labelBox = {x, y, room, kLabelHeight};
        exhibit.box = {x, y + kLabelHeight, width, height};
        x += room + kGap;
        bottom = std::max(bottom, y + kLabelHeight + height + kGap);
    }
    return bottom;
}

std::string drawSheet(std::vector<Exhibit> exhibits, const Studio& studio, const SheetStyle& style) {
    if (exhibits.empty()) throw std::runtime_error("nothing matches");
    const Typeface& face = studio.typeface("sans");
    // The layout fills in the boxes that the loop below reads, so it has to run first.
    Canvas sheet(kSheetWidth, arrange(exhibits, face, style.cell));
    sheet.drawSvg(
        fmt::format(R"(<rect width="100%" height="100%" fill="{}"/>)", studio.palette().find(style.ground).hex()),
        {0, 0, sheet.width(), sheet.height()});
    for (const Exhibit& exhibit : exhibits) {
        sheet.draw(exhibit.picture, exhibit.box);
        // A point of the outline at y 0 lands 11 pixels down, which leaves 5 of the strip's 16
        // below it.
        sheet.drawSvg(fmt::format(R"svg(<path transform="translate(0 {0}) scale({0})" fill="#aaa" d="{1}"/>)svg",
                                  kLabelSize, face.outline(exhibit.label)),
                      exhibit.labelBox);
    }
    return sheet.png();
}

}  // namespace

std::vector<std::filesystem::path> findPictures(const std::filesystem::path& folder,
                                                const std::vector<std::string>& patterns) {
    std::vector<std::filesystem::path> pictures = findFiles(folder, ".png");
    for (const auto& file : findFiles(folder, ".jpg")) pictures.push_back(file);
    std::vector<std::filesystem::path> matches;
    // A file that matches two patterns is listed twice. Within a pattern, .png files come before
    // .jpg files.
    for (const std::string& pattern : patterns) {
        for (const auto& file : pictures) {
            if (fnmatch(pattern.c_str(), file.filename().c_str(), 0) == 0) matches.push_back(file);
        }
    }
    return matches;
}

std::string drawPictureSheet(const std::vector<std::filesystem::path>& files, const Studio& studio,
                             const SheetStyle& style) {
    std::vector<Exhibit> exhibits;
    for (const auto& file : files) {
        const Canvas picture(file);
        // The label shows the file's own size, not that of the thumbnail. The exhibit's copy of
        // the canvas shares its pixels.
        exhibits.push_back({fmt::format("{} {}x{}", file.stem().string(), picture.width(), picture.height()), picture});
    }
    return drawSheet(std::move(exhibits), studio, style);
}

std::string drawMotifSheet(const std::vector<std::string>& names, const Studio& studio) {
    std::vector<Exhibit> exhibits;
    for (const std::string& name : names) {
        Canvas picture(kMotifSize, kMotifSize);
        picture.drawSvg(fmt::format(R"svg(<g transform="scale({})" fill="#f0d48a">{}</g>)svg", kMotifSize / kMotifUnits,
                                    studio.motifs().find(name)),
                        {0, 0, kMotifSize, kMotifSize});
        exhibits.push_back({name, picture});
    }
    return drawSheet(std::move(exhibits), studio, {});
}

}  // namespace pack
