/*
 * Turns picture names into frames, which are parts of a texture that sprite sheets name, or whole
 * image files. addSheet parses a property list into one table shared by the program, and find,
 * series and named look there first; of these, named alone falls back to the texture cache. A
 * sheet goes in whole or not at all, and its frames replace earlier ones of the same name.
 */
#include "engine/draw/SpriteFrame.h"

#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include <pugixml.hpp>

#include "engine/base/Log.h"
#include "engine/service/Files.h"

namespace engine {
namespace {

struct Sheets {
    std::set<std::string, std::less<>> added;
    std::map<std::string, SpriteFrame, std::less<>> frames;
};

Sheets& sheets() {
    static Sheets all;
    return all;
}

// A property list's dictionary is a row of keys, each followed by its value. Its formats differ in their keys.
pugi::xml_node valueOf(pugi::xml_node dictionary, std::string_view key, std::string_view laterKey = {}) {
    // A key that is missing gives a null node. Its text is empty, so the parsers below return
    // nothing for it rather than fail.
    for (const pugi::xml_node entry : dictionary.children("key")) {
        if (key == entry.child_value() || laterKey == entry.child_value()) return entry.next_sibling();
    }
    return {};
}

std::optional<Point> parsePair(pugi::xml_node value) {
    Point pair;
    if (std::sscanf(value.child_value(), " { %f , %f", &pair.x, &pair.y) != 2) return std::nullopt;
    return pair;
}

std::optional<Rect> parseRect(pugi::xml_node value) {
    Rect rect;
    const int found = std::sscanf(value.child_value(), " { { %f , %f } , { %f , %f", &rect.origin.x, &rect.origin.y,
                                  &rect.size.width, &rect.size.height);
    return found == 4 ? std::optional(rect) : std::nullopt;
}

std::optional<SpriteFrame> parseFrame(pugi::xml_node key, Texture& texture) {
    const pugi::xml_node entry = key.next_sibling();
    const std::optional<Rect> area = parseRect(valueOf(entry, "frame", "textureRect"));
    if (!area) return std::nullopt;
    const Size kept = area->size;
    const Point full = parsePair(valueOf(entry, "sourceSize", "spriteSourceSize")).value_or(kept.at(1, 1));
    const Point offset = parsePair(valueOf(entry, "offset", "spriteOffset")).value_or(Point{});
    // A property list writes a boolean as an element named true or false, so the name counts and
    // not the text.
    const bool rotated = valueOf(entry, "rotated", "textureRotated").name() == std::string_view("true");

    // The sheet states the upright size. A rotated frame of 30 by 50 takes up 50 by 30 in the
    // texture.
    const Rect source{area->origin, rotated ? Size{kept.height, kept.width} : kept};
    const Rect bounds = texture.bounds();
    // A frame that reaches out of the texture is refused, and with it the whole sheet.
    if (!bounds.contains(source.origin) || !bounds.contains({source.maxX(), source.maxY()})) return std::nullopt;
    // The offset runs from the centre of the full picture to the centre of what was kept. With
    // full 100 by 80, kept 60 by 40 and offset 5, -10, trimmed starts at 50 + 5 - 30 = 25 and 40 -
    // 10 - 20 = 10.
    const Rect trimmed{full / 2 + offset - kept.center(), kept};
    return SpriteFrame{key.child_value(), &texture, source, {full.x, full.y}, trimmed, rotated};
}

// Empty unless the whole sheet is sound.
SpriteFrames parseSheet(const std::string& text, Texture& texture) {
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size())) return {};
    SpriteFrames frames;
    for (const pugi::xml_node key : valueOf(document.child("plist").child("dict"), "frames").children("key")) {
        std::optional<SpriteFrame> frame = parseFrame(key, texture);
        if (!frame) return {};
        frames.push_back(std::move(*frame));
    }
    return frames;
}

}  // namespace

SpriteFrame SpriteFrame::named(std::string_view name) {
    if (const SpriteFrame* frame = SpriteFrameCache::find(name)) return *frame;
    Texture* texture = TextureCache::load(name);
    const Rect whole = texture ? texture->bounds() : Rect{};
    return {std::string(name), texture, whole, whole.size, whole, false};
}

bool SpriteFrameCache::addSheet(std::string_view plist, std::string_view picture) {
    // Names enter this set on success alone, so a sheet that failed is read again at the next
    // call.
    if (sheets().added.contains(plist)) return true;
    const std::optional<std::string> text = Files::read(plist);
    Texture* texture = text ? TextureCache::load(picture) : nullptr;
    const SpriteFrames frames = texture ? parseSheet(*text, *texture) : SpriteFrames{};
    if (frames.empty()) {
        reportMissing(Asset::Sheet, plist);
        return false;
    }
    for (const SpriteFrame& frame : frames) sheets().frames.insert_or_assign(frame.name, frame);
    sheets().added.emplace(plist);
    return true;
}

const SpriteFrame* SpriteFrameCache::find(std::string_view name) {
    // The pointer leads into the map. It outlives the adding of other frames, but not clear(), and
    // a later sheet with the same name changes what it points to.
    const auto found = sheets().frames.find(name);
    return found == sheets().frames.end() ? nullptr : &found->second;
}

SpriteFrames SpriteFrameCache::series(int limit, const std::function<std::string(int index)>& nameOf) {
    SpriteFrames frames;
    for (int index = 0; index < limit; ++index) {
        const SpriteFrame* frame = find(nameOf(index));
        // A gap ends the series: with names known for 0, 1 and 3, it holds two frames.
        if (!frame) break;
        frames.push_back(*frame);
    }
    return frames;
}

void SpriteFrameCache::clear() {
    // Also forgets which sheets were added, so they can be read again. Copies of frames keep their
    // textures.
    sheets() = {};
}

bool pictureExists(std::string_view name) {
    return SpriteFrameCache::find(name) || TextureCache::find(name);
}

Size pictureSize(std::string_view name) {
    return SpriteFrame::named(name).size;
}

}  // namespace engine
