/*
 * Implements the stateless helpers behind UtilTools, the bit-flag functions and the ASCII-range
 * case functions. Table texts and forbidden words are looked up at each call, so nothing here is
 * cached. Numbers are read through leadingInteger and leadingReal, and the list functions build on
 * those. Times and dates are made by zero-padding a number with formatText and then inserting
 * separators. The two character-set conversions share one template, which switches the calling
 * thread's locale for the duration of the call.
 */
#include "core/UtilTools.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <clocale>
#include <cstdlib>

#include "core/Tables.h"
#include "core/table/Columns.h"
#include "core/table/NumberText.h"
#include "core/table/TableId.h"
#include "engine/base/Log.h"

namespace {

constexpr int kBitsInMask = 32;
constexpr int kCharacterCodes = 256;

bool isDigit(char byte) {
    return byte >= '0' && byte <= '9';
}

bool isLetterOrDigit(char byte) {
    return isDigit(byte) || (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
}

// Yields an empty mask for numbers 32 to 255, because shifting a 32-bit value that far is
// undefined. Bit 261 becomes 261 & 255 = 5 and gives 0x20, while bit 40 gives 0.
std::uint32_t flagOf(int bit) {
    const int number = bit & 0xFF;
    return number < kBitsInMask ? std::uint32_t{1} << number : 0;
}

// Puts the calling thread, and no other, under the environment's character set.
class EnvironmentLocale {
public:
    // If newlocale fails, uselocale(nullptr) only queries, so the thread keeps its locale. mLocale
    // must stay declared before mPrevious, since members are initialised in that order.
    EnvironmentLocale() : mLocale(newlocale(LC_CTYPE_MASK, "", nullptr)), mPrevious(uselocale(mLocale)) {}
    EnvironmentLocale(const EnvironmentLocale&) = delete;
    EnvironmentLocale& operator=(const EnvironmentLocale&) = delete;
    ~EnvironmentLocale() {
        // The previous locale goes back first, because a locale must not be freed while a thread
        // still uses it.
        uselocale(mPrevious);
        if (mLocale) freelocale(mLocale);
    }

private:
    locale_t mLocale;
    locale_t mPrevious;
};

// Converts in two passes: a null destination makes the function only measure, then the second pass
// fills exactly that many elements. The string supplies its own terminator. Text after an embedded
// NUL is not converted.
template <class To, class From>
std::basic_string<To> convertText(const std::basic_string<From>& text,
                                  std::size_t (*convert)(To*, const From*, std::size_t)) {
    const EnvironmentLocale locale;
    const std::size_t length = convert(nullptr, text.c_str(), 0);
    if (length == static_cast<std::size_t>(-1)) return {};
    std::basic_string<To> converted(length, To());
    convert(converted.data(), text.c_str(), length);
    return converted;
}

}  // namespace

const std::string& UtilTools::GET_TEXT_FROM_LANG(Text id) {
    // Reporting does not end the call; a missing row still goes through findLangText.
    if (!findRow(TableId::Lang, id)) engine::reportMissing(engine::Asset::Text, engine::concat(id));
    return findLangText(static_cast<int>(id));
}

const std::string& UtilTools::findLangText(int id) {
    const Row row = findRow(TableId::Lang, id);
    // A row whose Present column is 0 is treated like a missing one.
    return (row.integer(Lang::Present) != 0 ? row : Row()).text(Lang::Text);
}

std::string UtilTools::IntToString(int number) {
    return std::to_string(number);
}

std::string UtilTools::UIntToString(unsigned number) {
    // Values above 2'147'483'647 come out negative: 4'294'967'295 gives "-1".
    return IntToString(static_cast<int>(number));
}

std::string UtilTools::FloatToString(float number) {
    return std::to_string(number);
}

int UtilTools::StringToInt(std::string_view text) {
    return leadingInteger(text);
}

unsigned UtilTools::StringToUInt(std::string_view text) {
    return static_cast<unsigned>(leadingInteger(text));
}

float UtilTools::StringToFloat(std::string_view text) {
    return leadingReal(text);
}

std::vector<std::string> UtilTools::ConvertStringToVector(std::string_view text, std::string_view delimiter) {
    std::vector<std::string> pieces;
    // An empty delimiter is found at once and removes nothing, so the loop below would never end.
    if (delimiter.empty()) return pieces;
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find(delimiter));
        if (!piece.empty()) pieces.emplace_back(piece);
        // The last piece has no delimiter after it, and removing more than is left is undefined,
        // hence the minimum. "3||7" leaves "|7", then "7", then nothing, and yields "3" and "7".
        text.remove_prefix(std::min(piece.size() + delimiter.size(), text.size()));
    }
    return pieces;
}

std::vector<int> UtilTools::ConvertStringToIntVector(std::string_view text, std::string_view delimiter) {
    std::vector<int> numbers;
    // Since empty pieces are dropped, an index here need not match the field's position in the
    // text.
    for (const std::string& piece : ConvertStringToVector(text, delimiter)) numbers.push_back(StringToInt(piece));
    return numbers;
}

int UtilTools::findInVector(int value, const std::vector<int>& values) {
    const auto found = std::ranges::find(values, value);
    return found == values.end() ? -1 : static_cast<int>(found - values.begin());
}

bool UtilTools::Fiter(std::string_view text) {
    const auto occursInText = [text](Row row) {
        const std::string& word = row.text(Filter::Word);
        // An empty word occurs in every text and would refuse every name.
        return !word.empty() && text.find(word) != std::string_view::npos;
    };
    return !text.empty() && !rowsOf(TableId::Filter).findIf(occursInText);
}

void UtilTools::FilterText(std::string& text) {
    for (const Row row : rowsOf(TableId::Filter)) {
        const std::string& word = row.text(Filter::Word);
        if (word.empty()) continue;
        // The mask is as long as the word, so the text keeps its size and the search resumes just
        // behind the mask. An empty word would never advance, which is why it is skipped above.
        for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + word.size())) {
            text.replace(at, word.size(), word.size(), '*');
        }
    }
}

bool UtilTools::isvalidAccount(std::string_view text) {
    // all_of is true for an empty text, so emptiness is tested separately. Bytes outside ASCII are
    // refused.
    return !text.empty() && std::ranges::all_of(text, isLetterOrDigit);
}

bool UtilTools::isvalidNumAccount(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, isDigit);
}

std::string UtilTools::ConvertMillisecondToTimeString(unsigned ms) {
    const unsigned seconds = ms / 1'000;
    // Fractions of a second are dropped, and hours are not wrapped into days: 360'000'000 gives
    // "100:00:00".
    return formatText("%02d:%02d:%02d", seconds / 3'600, seconds % 3'600 / 60, seconds % 60);
}

std::string UtilTools::getDateHourstr(unsigned time) {
    // The rightmost separator goes in first so that the other position stays valid: "093005",
    // "0930:05", "09:30:05".
    return formatText("%06d", time).insert(4, ":").insert(2, ":");
}

std::string UtilTools::getDatestr(unsigned date) {
    // Padding to six digits keeps position 6 within the text, as insert throws beyond its end. 0
    // gives "0000/00/".
    return formatText("%06d", date).insert(6, "/").insert(4, "/");
}

std::string UtilTools::getDateHourMinstr(unsigned time) {
    // Only the first four digits are kept, so 123'456 gives "12:34".
    return formatText("%04d", time).substr(0, 4).insert(2, ":");
}

void UtilTools::strToColor(std::string_view text, std::uint8_t& red, std::uint8_t& green, std::uint8_t& blue) {
    constexpr std::size_t kDigits = 6;
    if (text.size() < kDigits) return;
    std::uint32_t rgb = 0;
    // Parsing stops at the first character that is not hexadecimal, and with no digit at all rgb
    // stays 0, which is black. "#FF8000" gives 255, 128 and 0.
    std::from_chars(text.data() + text.size() - kDigits, text.data() + text.size(), rgb, 16);
    red = static_cast<std::uint8_t>(rgb >> 16);
    green = static_cast<std::uint8_t>(rgb >> 8);
    blue = static_cast<std::uint8_t>(rgb);
}

std::wstring UtilTools::MultiByte2WideChar(const std::string& text) {
    return convertText<wchar_t>(text, std::mbstowcs);
}

std::string UtilTools::WideChar2MultiByte(const std::wstring& text) {
    return convertText<char>(text, std::wcstombs);
}

void SetUpdateFlag(std::uint32_t& mask, int bit, bool on) {
    mask = on ? mask | flagOf(bit) : mask & ~flagOf(bit);
}

bool IsUpdateFlagSet(std::uint32_t mask, int bit) {
    return (mask & flagOf(bit)) != 0;
}

int toUpper(int character) {
    // std::toupper is defined only for EOF and unsigned char values, so negative codes are passed
    // through as well.
    return character >= 0 && character < kCharacterCodes ? std::toupper(character) : character;
}

int toLower(int character) {
    return character >= 0 && character < kCharacterCodes ? std::tolower(character) : character;
}
