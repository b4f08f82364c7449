// The letters of a .fnt file, in its text form: where each is pictured and how it is spaced.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/draw/Texture.h"

namespace engine {

class BitmapFont {
public:
    struct Glyph {
        RefPtr<Texture> page;
        Rect source;
        // From the pen, at the top of the line, to the picture's top-left corner; y points down.
        Point offset;
        float advance = 0;
    };
    using GlyphVisitor = std::function<void(const Glyph&, float penX)>;

    // Null, and reported, when the file or one of its pictures is missing or damaged.
    static std::shared_ptr<const BitmapFont> load(std::string_view file);
    static void clearCache();

    float lineHeight() const { return mLineHeight; }
    // Passes each letter of the line to the visitor, if there is one, and gives the line's width. Letters that the
    // font lacks are left out.
    float typeset(std::string_view line, const GlyphVisitor& visitor = {}) const;

private:
    bool parse(std::string_view text);

    std::string mFile;
    float mLineHeight = 0;
    std::unordered_map<char32_t, Glyph> mGlyphs;
    std::map<std::pair<char32_t, char32_t>, float> mKerning;
};

}  // namespace engine
