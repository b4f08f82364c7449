/*
 * Splits the text at line feeds, then fills each line greedily with the longest start of what is
 * left that the caller's test accepts. Whole words are tried first, and single characters only
 * when not even one word fits.
 */
#include "engine/draw/LineBreaks.h"

#include <algorithm>

#include "engine/base/Utf8.h"

namespace engine {
namespace {

using Fits = std::function<bool(std::string_view)>;

constexpr char32_t kFirstIdeograph = 0x2E80;

// The length of the longest start of the paragraph that fits and ends between words; 0 if there is none.
std::size_t wordsThatFit(std::string_view paragraph, const Fits& fits) {
    std::size_t length = 0;
    for (std::string_view rest = paragraph; !rest.empty();) {
        const char32_t last = utf8::take(rest);
        // In "ab cd" the ends are after b and after d. A space never ends a word, so a line does
        // not take the spaces that follow it.
        const bool endsWord = last != ' ' && (rest.empty() || rest.front() == ' ' || last >= kFirstIdeograph);
        if (!endsWord) continue;
        const std::size_t end = paragraph.size() - rest.size();
        // Stops at the first failure, which relies on a longer start never fitting where a shorter
        // one did not.
        if (!fits(paragraph.substr(0, end))) break;
        length = end;
    }
    return length;
}

// One character at least, so that breaking always gets on.
std::size_t charactersThatFit(std::string_view paragraph, const Fits& fits) {
    std::size_t length = 0;
    for (std::string_view rest = paragraph; !rest.empty();) {
        utf8::take(rest);
        const std::size_t end = paragraph.size() - rest.size();
        if (length > 0 && !fits(paragraph.substr(0, end))) break;
        length = end;
    }
    return length;
}

void breakParagraph(std::string_view paragraph, const Fits& fits, std::vector<std::string>& lines) {
    // An empty paragraph that fits gives an empty line, which keeps blank lines in the text.
    if (fits(paragraph)) {
        lines.emplace_back(paragraph);
        return;
    }
    while (!paragraph.empty()) {
        std::size_t length = wordsThatFit(paragraph, fits);
        if (length == 0) length = charactersThatFit(paragraph, fits);
        lines.emplace_back(paragraph.substr(0, length));
        // Spaces at a break belong to neither line: "ab  cd" broken after 2 bytes goes on at 4. If
        // only spaces are left, the search finds nothing and the minimum removes them all.
        paragraph.remove_prefix(std::min(paragraph.find_first_not_of(' ', length), paragraph.size()));
    }
}

}  // namespace

std::vector<std::string> breakIntoLines(std::string_view text, const Fits& fits) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        std::string_view paragraph = text.substr(0, text.find('\n'));
        // Takes the line feed too, except after the last paragraph, which has none. So "a\n" gives
        // one line, not two.
        text.remove_prefix(std::min(paragraph.size() + 1, text.size()));
        if (paragraph.ends_with('\r')) paragraph.remove_suffix(1);
        breakParagraph(paragraph, fits, lines);
    }
    return lines;
}

}  // namespace engine
