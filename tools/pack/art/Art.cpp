/*
 * Turns the entries of the art lists into products: text files are composed at once, while
 * pictures are only described, and drawn when their `bake` runs. The ending of an entry's name
 * picks the kind. Each kind lays out cells, has the layers' templates produce SVG for every cell,
 * and hands the cells to one function that makes both the recipe and the drawing job. Sheets and
 * fonts add a text file that gives each cell's place in the picture. Entries are planned in
 * parallel and collected in list order.
 */
#include "tools/pack/art/Art.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include <fmt/core.h>

#include "tools/pack/Parallel.h"
#include "tools/pack/art/ArtList.h"
#include "tools/pack/art/Canvas.h"
#include "tools/pack/art/Studio.h"

namespace pack {
namespace {

// Part of every recipe: raise it when the same SVG should give other bytes.
constexpr int kRevision = 2;
constexpr int kLargestSide = 4096;
constexpr int kDefaultFrames = 10;
constexpr int kMostFrames = 64;
constexpr int kCellGap = 2;
constexpr int kFontPageWidth = 512;

// The SVG has its origin at the corner of the box, not of the page.
struct Cell {
    Box box;
    std::string svg;
};

// "120x80", or "120" for a square.
Box parseSize(const std::string& text, const SourceLine& where) {
    // A single number serves as both sides, since front and back are then the same piece.
    // Fractions are cut off, so 120.7 gives 120; text that is no number counts as 0 and is
    // refused.
    const std::vector<std::string> sides = split(text, 'x');
    const auto side = [&](const std::string& digits) {
        const double length = parseNumber(digits).value_or(0);
        if (length < 1 || length > kLargestSide || sides.size() > 2) {
            throw SourceError(where, fmt::format("expected a size such as 120x80, not '{}'", text));
        }
        return static_cast<int>(length);
    };
    return {0, 0, side(sides.front()), side(sides.back())};
}

class Planner {
public:
    Planner(ArtEntry entry, const Studio& studio)
        : mEntry(std::move(entry)),
          mStudio(studio),
          mWhere(mEntry.layers.front().where),
          mStem(std::filesystem::path(mEntry.name).stem()) {}

    Products plan() {
        const ArtLayer& base = mEntry.layers.front();
        // Without a size in the list the first template's default counts, and an error in finding
        // it is reported with the layer's line.
        const std::string size =
            !base.size.empty() ? base.size : locating(base, [&] { return templateOf(base).defaultSize(); });
        const Box box = parseSize(size, mWhere);
        const std::string& name = mEntry.name;
        if (name.ends_with(".png") || name.ends_with(".PNG") || name.ends_with(".jpg"))
            return {picture(name, {{box, compose(box, {})}})};
        if (name.ends_with(".plist")) return sheet(box);
        if (name.ends_with(".fnt")) return font(box.height);
        throw SourceError(mWhere, fmt::format("{} is not a .png, .jpg, .plist or .fnt", name));
    }

private:
    Products sheet(Box frame) {
        // Both options have to be taken out before the first `compose`, or the template would get
        // them as arguments.
        const double count = parseNumber(takeOption("frames", kDefaultFrames).text()).value_or(0);
        if (count < 1 || count > kMostFrames)
            throw SourceError(mWhere, fmt::format("frames is from 1 to {}", kMostFrames));
        const bool padded = takeOption("padded", 1).isTrue();
        // The smallest square grid that holds the frames: 10 frames take 4 columns.
        const int columns = static_cast<int>(std::ceil(std::sqrt(count)));

        std::vector<Cell> cells;
        std::string list =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n<key>frames</key><dict>\n";
        for (int index = 0; index < count; ++index) {
            // With 4 columns and frames of 100x50, index 5 is in column 1 of row 1, at 102,52.
            frame.x = index % columns * (frame.width + kCellGap);
            frame.y = index / columns * (frame.height + kCellGap);
            // t is the middle of the frame's share of the time: of 10 frames the first gets 0.05
            // and the last 0.95.
            cells.push_back({frame, compose(frame, {{"t", (index + 0.5) / count}})});
            // Doubled braces stand for literal ones, so the frame above reads
            // `{{102,52},{100,50}}`.
            list += fmt::format(
                "<key>{}{}.png</key><dict><key>frame</key><string>{{{{{},{}}},{{{},{}}}}}</string></dict>\n", mStem,
                padded ? fmt::format("_{:05}", index) : std::to_string(index), frame.x, frame.y, frame.width,
                frame.height);
        }
        list += fmt::format(
            "</dict>\n<key>metadata</key><dict><key>textureFileName</key><string>{}.png</string></dict>\n</dict></"
            "plist>\n",
            mStem);
        return {{kPictureFolder + mEntry.name, mWhere, list}, picture(mStem + ".png", std::move(cells))};
    }

    Products font(int size) {
        const Typeface& face = typefaceOf(mEntry.layers.front());
        const int margin = 2 + size / 8;  // Room for the outline and the shadow.
        // For size 40 the margin is 7, a line is 54 high and the base lies at 47. A cell is wider
        // than its character's advance by both margins, and the negative xoffset makes up for the
        // left one.
        const int lineHeight = size + 2 * margin;
        const int tracking = size / 20;

        std::vector<Cell> cells;
        std::string characters;
        Box box{0, 0, 0, lineHeight};
        for (char character = kFirstCharacter; character <= kLastCharacter; ++character) {
            const std::string text(1, character);
            const int advance = static_cast<int>(std::lround(face.width(text) * size));
            box.width = advance + 2 * margin;
            // A cell that would pass the page's width starts a new row, one line and a gap further
            // down: 56 pixels for size 40.
            if (box.x + box.width > kFontPageWidth) box = {0, box.y + lineHeight + kCellGap, box.width, lineHeight};
            cells.push_back({box, compose(box, {{"text", text}, {"size", size}})});
            characters += fmt::format(
                "char id={} x={} y={} width={} height={} xoffset={} yoffset=0 xadvance={} page=0 chnl=15\n",
                static_cast<int>(character), box.x, box.y, box.width, box.height, -margin, advance + tracking);
            box.x += box.width + kCellGap;
        }
        // Measured before the cells are moved into the picture.
        const Box page = extent(cells);
        const std::string description = fmt::format(
            "info face=\"{0}\" size={1} padding=0,0,0,0\ncommon lineHeight={2} base={3} scaleW={4} scaleH={5} pages=1\n"
            "page id=0 file=\"{0}.png\"\nchars count={6}\n{7}",
            mStem, size, lineHeight, lineHeight - margin, page.width, page.height, cells.size(), characters);
        return {{kPictureFolder + mEntry.name, mWhere, description}, picture(mStem + ".png", std::move(cells))};
    }

    static Box extent(const std::vector<Cell>& cells) {
        Box all;
        for (const Cell& cell : cells) {
            all.width = std::max(all.width, cell.box.x + cell.box.width);
            all.height = std::max(all.height, cell.box.y + cell.box.height);
        }
        return all;
    }

    Product picture(const std::string& name, std::vector<Cell> cells) const {
        // The recipe is built first because the cells then move into the job. The job owns all
        // that it uses, as the planner no longer exists when it runs.
        std::string recipe = std::to_string(kRevision);
        for (const auto& [box, svg] : cells)
            recipe += fmt::format("\n{} {} {} {}\n{}", box.x, box.y, box.width, box.height, svg);
        const auto bake = [all = std::move(cells), jpeg = name.ends_with(".jpg")] {
            const Box page = extent(all);
            Canvas canvas(page.width, page.height);
            for (const Cell& cell : all) canvas.drawSvg(cell.svg, cell.box);
            return jpeg ? canvas.jpeg() : canvas.png();
        };
        return {kPictureFolder + name, mWhere, std::move(recipe), bake};
    }

    // A layer with a size of its own is centred, and its x and y move it from there.
    std::string compose(const Box& whole, const Variables& extra) const {
        Drawing drawing;
        for (const ArtLayer& layer : mEntry.layers) {
            // In a font the whole is one character's cell, so the first layer must follow it and
            // not its own size.
            const bool fills = layer.size.empty() || &layer == &mEntry.layers.front();
            const Box box = fills ? whole : parseSize(layer.size, layer.where);
            locating(layer, [&] {
                Variables arguments = layer.arguments;
                // `insert` keeps what the layer already names, so its own t, text or size wins
                // over the planner's. The w and h below are overwritten instead.
                arguments.insert(extra.begin(), extra.end());
                arguments["w"] = box.width;
                arguments["h"] = box.height;
                // A layer 50 wide in a whole of 200 starts at 75, and an x of 10 moves it to 85.
                arguments["x"] = arguments["x"].number() + (whole.width - box.width) / 2.0;
                arguments["y"] = arguments["y"].number() + (whole.height - box.height) / 2.0;
                templateOf(layer).draw(mStudio, std::move(arguments), drawing);
            });
        }
        return drawing.svg;
    }

    // Gives any error from a template or typeface the line of its layer. The return type keeps a
    // reference a reference, which `typefaceOf` needs in order to return the studio's own object.
    template <class Action>
    static std::invoke_result_t<Action> locating(const ArtLayer& layer, const Action& action) {
        try {
            return action();
        } catch (const std::exception& error) {
            throw SourceError(layer.where, error.what());
        }
    }

    const Template& templateOf(const ArtLayer& layer) const { return mStudio.findTemplate(layer.templateName); }

    // The face is only looked at, not taken out, so the template gets it as well.
    const Typeface& typefaceOf(const ArtLayer& layer) const {
        const auto named = layer.arguments.find("face");
        const std::string name = named == layer.arguments.end() ? "sans" : named->second.text();
        return locating(layer, [&]() -> const Typeface& { return mStudio.typeface(name); });
    }

    // An argument that is meant for the planner, not for the template.
    Value takeOption(const std::string& name, const Value& otherwise) {
        // The option leaves the first layer, so a second call for the same name would give the
        // default.
        const auto option = mEntry.layers.front().arguments.extract(name);
        return option ? option.mapped() : otherwise;
    }

    // Has to stay the first member, since the line and the stem are initialised from it.
    ArtEntry mEntry;
    const Studio& mStudio;
    SourceLine mWhere;
    std::string mStem;
};

}  // namespace

Products planArt(const std::filesystem::path& folder, const Studio& studio) {
    const std::vector<ArtEntry> entries = readArtLists(folder);
    std::vector<Products> planned(entries.size());
    // Each task writes only its own slot, which exists beforehand, so the results need no lock and
    // their order does not depend on which task ends first.
    runInParallel(entries.size(), [&](std::size_t index) { planned[index] = Planner(entries[index], studio).plan(); });

    Products all;
    for (Products& products : planned) std::ranges::move(products, std::back_inserter(all));
    return all;
}

}  // namespace pack
