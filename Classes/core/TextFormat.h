// printf-style formatting for formats that come from the tables and so cannot be trusted. A placeholder whose
// argument is missing or of the wrong kind prints nothing, and so does %n; widths and the result are bounded.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

inline constexpr std::size_t kLongestFormattedText = 10'239;

class FormatArgument {
public:
    struct Integer {
        std::int64_t value;
        // Whether a negative value shown as unsigned has 64 bits, not 32.
        bool wide;
    };
    using Value = std::variant<Integer, double, std::string_view>;

    template <class Number>
    requires std::integral<Number> || std::is_enum_v<Number> FormatArgument(Number number)
        : mValue(Integer{static_cast<std::int64_t>(number), sizeof number > 4}) {}
    FormatArgument(std::floating_point auto number) : mValue(static_cast<double>(number)) {}
    FormatArgument(std::string_view text) : mValue(text) {}
    FormatArgument(const char* text) : mValue(std::string_view(text ? text : "")) {}

    const Value& value() const { return mValue; }

private:
    Value mValue;
};

std::string formatArguments(std::string_view format, std::span<const FormatArgument> arguments);

template <class... Arguments>
std::string formatText(std::string_view format, const Arguments&... arguments) {
    const std::array<FormatArgument, sizeof...(Arguments)> list{FormatArgument(arguments)...};
    return formatArguments(format, list);
}
