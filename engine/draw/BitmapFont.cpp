/*
 * Reads the text form of a font into glyphs and kerning, and sets lines with them. load() answers
 * from a cache shared by the whole program or hands the file's text to parse(), which goes through
 * it line by line and looks up fields by name in a Record. Afterwards typeset() walks a line with
 * a pen, for measuring as well as for drawing.
 */
#include "engine/draw/BitmapFont.h"

#include <algorithm>
#include <charconv>

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/service/Files.h"

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<const BitmapFont>>& cache() {
    static std::map<std::string, std::shared_ptr<const BitmapFont>> fonts;
    return fonts;
}

// One line of the file: a word, then fields such as x=3 or file="a.png".
class Record {
public:
    // The record merely views the line, so the text must outlive it.
    explicit Record(std::string_view line) : mLine(line) {}

    std::string_view kind() const { return mLine.substr(0, mLine.find(' ')); }

    int number(std::string_view key) const {
        // The space in front keeps a short key from matching the end of a longer one, as "id"
        // would in "grid=3".
        const std::string_view value = after(concat(' ', key, '='));
        // Stays 0 when the field is missing or holds no number.
        int result = 0;
        std::from_chars(value.data(), value.data() + value.size(), result);
        return result;
    }

    char32_t letter(std::string_view key) const { return static_cast<char32_t>(number(key)); }

    std::string_view quoted(std::string_view key) const {
        const std::string_view value = after(concat(' ', key, "=\""));
        return value.substr(0, value.find('"'));
    }

private:
    std::string_view after(const std::string& start) const {
        const std::size_t found = mLine.find(start);
        // A missing field gives an empty view; substr() would throw if it were passed npos.
        return mLine.substr(found == std::string_view::npos ? mLine.size() : found + start.size());
    }

    std::string_view mLine;
};

}  // namespace

std::shared_ptr<const BitmapFont> BitmapFont::load(std::string_view file) {
    const std::string path = Files::fullPath(file);
    if (const auto known = cache().find(path); known != cache().end()) return known->second;
    auto font = std::make_shared<BitmapFont>();
    font->mFile = file;
    if (!font->parse(Files::read(file).value_or(""))) {
        reportMissing(Asset::Font, file);
        return nullptr;
    }
    // A font that failed is not remembered, so the next call tries its file again.
    return cache()[path] = font;
}

void BitmapFont::clearCache() {
    cache().clear();
}

float BitmapFont::typeset(std::string_view line, const GlyphVisitor& visitor) const {
    float pen = 0;
    for (char32_t previous = 0; !line.empty();) {
        const char32_t letter = utf8::take(line);
        const auto found = mGlyphs.find(letter);
        if (found == mGlyphs.end()) continue;
        // Kerning moves the pen before the letter is passed on. With advances of 10 and 8 and a
        // kerning of -2, the pens are 0 and 8 and the width is 16.
        if (const auto pair = mKerning.find({previous, letter}); pair != mKerning.end()) pen += pair->second;
        if (visitor) visitor(found->second, pen);
        pen += found->second.advance;
        previous = letter;
    }
    return pen;
}

bool BitmapFont::parse(std::string_view text) {
    // Without a slash, npos + 1 wraps round to 0 and the folder is empty.
    const std::string folder = mFile.substr(0, mFile.rfind('/') + 1);
    std::map<int, Texture*> pages;
    while (!text.empty()) {
        // Takes the line break along. A last line without one ends at the text's end: "ab\ncd" is
        // cut into 3 bytes, then 2.
        const std::size_t length = std::min(text.find('\n'), text.size() - 1) + 1;
        const Record record(text.substr(0, length));
        text.remove_prefix(length);

        if (record.kind() == "common") {
            mLineHeight = static_cast<float>(record.number("lineHeight"));
        } else if (record.kind() == "page") {
            pages[record.number("id")] = TextureCache::load(concat(folder, record.quoted("file")));
        } else if (record.kind() == "char") {
            Texture* page = pages[record.number("page")];
            // An unknown page id reads as null too, so page lines must come before the letters
            // that use them.
            if (!page) return false;
            const Rect source{record.number("x"), record.number("y"), record.number("width"), record.number("height")};
            mGlyphs[record.letter("id")] = {page,
                                            source.intersection(page->bounds()),
                                            {record.number("xoffset"), record.number("yoffset")},
                                            static_cast<float>(record.number("xadvance"))};
        } else if (record.kind() == "kerning") {
            mKerning[{record.letter("first"), record.letter("second")}] = static_cast<float>(record.number("amount"));
        }
    }
    return mLineHeight > 0 && !mGlyphs.empty();
}

}  // namespace engine
