// Stateless helpers: the language table's texts, numbers as text and back, bar-separated lists, forbidden words,
// times and dates, bit flags.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/TextFormat.h"

enum class Text : int;

class UtilTools {
public:
    UtilTools() = delete;

    // The empty text, reported as missing content, when Lang.tab has no such row. Valid until the tables are rebuilt.
    static const std::string& GET_TEXT_FROM_LANG(Text id);
    // For a number from outside, which need not be a text id at all: nothing is reported.
    static const std::string& findLangText(int id);

    static std::string IntToString(int number);
    // Shows the number as signed.
    static std::string UIntToString(unsigned number);
    static std::string FloatToString(float number);

    // These read the number that the text begins with; 0 when there is none.
    static int StringToInt(std::string_view text);
    static unsigned StringToUInt(std::string_view text);
    static float StringToFloat(std::string_view text);
    static int StringToInt(const char* text) { return StringToInt(orEmpty(text)); }
    static unsigned StringToUInt(const char* text) { return StringToUInt(orEmpty(text)); }
    static float StringToFloat(const char* text) { return StringToFloat(orEmpty(text)); }

    // Empty pieces are left out.
    static std::vector<std::string> ConvertStringToVector(std::string_view text, std::string_view delimiter = "|");
    static std::vector<int> ConvertStringToIntVector(std::string_view text, std::string_view delimiter = "|");
    // The index of the first equal element, or -1.
    static int findInVector(int value, const std::vector<int>& values);

    // Whether a name is acceptable: not empty and free of the words of Filter.tab.
    static bool Fiter(std::string_view text);
    // Masks each byte of those words with '*'.
    static void FilterText(std::string& text);
    static bool isvalidAccount(std::string_view text);
    static bool isvalidNumAccount(std::string_view text);

    static std::string ConvertMillisecondToTimeString(unsigned ms);  // 3'723'000 is "01:02:03"
    static std::string getDateHourstr(unsigned time);                // 93005 is "09:30:05"
    static std::string getDatestr(unsigned date);                    // 20240131 is "2024/01/31"
    static std::string getDateHourMinstr(unsigned time);             // 930 is "09:30"

    // Reads the RRGGBB that ends the text; a shorter text leaves the colour as it is.
    static void strToColor(std::string_view text, std::uint8_t& red, std::uint8_t& green, std::uint8_t& blue);

    // Under the environment's locale; empty when the text cannot be converted.
    static std::wstring MultiByte2WideChar(const std::string& text);
    static std::string WideChar2MultiByte(const std::wstring& text);

private:
    static std::string_view orEmpty(const char* text) { return text ? text : ""; }
};

// A text of Lang.tab as it stands or, given arguments, with its placeholders filled in.
template <class... Arguments>
std::string langText(Text id, const Arguments&... arguments) {
    if constexpr (sizeof...(Arguments) == 0) {
        return UtilTools::GET_TEXT_FROM_LANG(id);
    } else {
        return formatText(UtilTools::GET_TEXT_FROM_LANG(id), arguments...);
    }
}

// Only the low 8 bits of a bit number count, and there are no bits from 32 on.
void SetUpdateFlag(std::uint32_t& mask, int bit, bool on);
bool IsUpdateFlagSet(std::uint32_t mask, int bit);

// Codes from 256 on are returned unchanged.
int toUpper(int character);
int toLower(int character);
