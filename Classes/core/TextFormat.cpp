/*
 * Formats text in the manner of printf, but with typed arguments in place of a variable argument
 * list. formatArguments() alternates between plain text and placeholders, which FormatReader
 * parses and pairs with their arguments; the print() overload for the argument's type then writes
 * the value. A conversion that does not suit the type prints nothing, so a wrong format in a
 * translation loses a value but does not misread memory.
 */
#include "core/TextFormat.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "server/Common/FixedText.h"

namespace {

// Caps widths, precisions and argument positions alike, which keeps a printed number within
// printNumber()'s buffer.
constexpr int kWidestField = 128;

struct Placeholder {
    std::string flags;
    int width = 0;
    // Negative means that none was given, and the C library reads a negative "*" precision the
    // same way.
    int precision = -1;
    char conversion = '\0';
    const FormatArgument* argument = nullptr;
};

bool isOneOf(char character, std::string_view set) {
    return set.find(character) != std::string_view::npos;
}

// Walks a format from left to right, giving each placeholder its argument.
class FormatReader {
public:
    FormatReader(std::string_view format, std::span<const FormatArgument> arguments)
        : mRest(format), mArguments(arguments) {}

    bool done() const { return mRest.empty(); }

    std::string_view plainText() { return take(mRest.find('%')); }

    // Nothing when the '%' begins no placeholder; only the '%' is consumed then.
    std::optional<Placeholder> placeholder() {
        take(1);
        // Parsing runs on a copy, so a failed attempt uses up neither text nor arguments.
        FormatReader ahead = *this;
        Placeholder found = ahead.readPlaceholder();
        // "p" and "n" are accepted so that they take up their argument, but no print() writes them
        // or passes them to the C library.
        if (!isOneOf(found.conversion, "diuoxXcfFeEgGaAspn")) {
            // For "%%" this consumes the second sign, and the caller writes a single one.
            skip('%');
            return std::nullopt;
        }
        *this = ahead;
        return found;
    }

private:
    Placeholder readPlaceholder() {
        Placeholder found;
        const std::optional<int> position = readPosition();
        for (const char flag : takeAll("-+ #0")) {
            if (!isOneOf(flag, found.flags)) found.flags += flag;
        }
        found.width = readCount();
        // A negative width can come only from a "*" argument and means left-aligned, so -5 becomes
        // the flag "-" and the width 5.
        if (found.width < 0) found.flags += '-';
        found.width = std::abs(found.width);
        if (skip('.')) found.precision = readCount();
        // Length modifiers are dropped, because printNumber() adds the one that fits the value it
        // passes.
        takeAll("hlLqjzt");
        if (!done()) found.conversion = take(1).front();
        // "2$" gives index 1, and "0$" wraps to an index beyond the end and so finds no argument.
        // Only a placeholder without a position advances mNext, after any "*" has taken its own
        // argument: "%*d" reads the width first, then the number.
        found.argument = argumentAt(position ? static_cast<std::size_t>(*position - 1) : mNext++);
        return found;
    }

    // The "2$" with which a translation reorders the arguments.
    std::optional<int> readPosition() {
        FormatReader ahead = *this;
        const int position = ahead.readDigits();
        if (!ahead.skip('$')) return std::nullopt;
        *this = ahead;
        return position;
    }

    int readCount() {
        if (!skip('*')) return readDigits();
        const FormatArgument* argument = argumentAt(mNext++);
        const auto* count = argument ? std::get_if<FormatArgument::Integer>(&argument->value()) : nullptr;
        return count ? static_cast<int>(std::clamp<std::int64_t>(count->value, -kWidestField, kWidestField)) : 0;
    }

    int readDigits() {
        int number = 0;
        // Capping at each digit prevents overflow however many follow: "999" goes 9, 99, 128.
        for (const char digit : takeAll("0123456789")) number = std::min(number * 10 + (digit - '0'), kWidestField);
        return number;
    }

    const FormatArgument* argumentAt(std::size_t index) const {
        return index < mArguments.size() ? &mArguments[index] : nullptr;
    }

    // The second half is there to consume the character; it is true whenever it is reached.
    bool skip(char character) { return mRest.starts_with(character) && !take(1).empty(); }
    std::string_view takeAll(std::string_view set) { return take(mRest.find_first_not_of(set)); }

    std::string_view take(std::size_t count) {
        // substr() clips the count, so the npos of a failed search takes all that is left.
        const std::string_view taken = mRest.substr(0, count);
        mRest.remove_prefix(taken.size());
        return taken;
    }

    std::string_view mRest;
    std::span<const FormatArgument> mArguments;
    std::size_t mNext = 0;
};

// The C library sees only a placeholder that was rebuilt here to match the number's type.
template <class Number>
std::string printNumber(const Placeholder& field, std::string_view length, Number number) {
    // Width and precision go in as arguments: "%-8.2f" becomes "%-*.*f" with 8 and 2.
    const std::string format = "%" + field.flags + "*.*" + std::string(length) + field.conversion;
    // The longest result, the largest double under "%f", has a sign, 309 digits, a point and 128
    // decimals: 439 characters.
    std::array<char, 512> digits{};
    std::snprintf(digits.data(), digits.size(), format.c_str(), field.width, field.precision, number);
    return digits.data();
}

std::string padded(const Placeholder& field, std::string_view text) {
    // The width counts bytes, and the flag "0" has no effect here: text is padded with spaces.
    const std::string padding(static_cast<std::size_t>(std::max<std::ptrdiff_t>(field.width - std::ssize(text), 0)),
                              ' ');
    return isOneOf('-', field.flags) ? std::string(text) + padding : padding + std::string(text);
}

std::string print(const Placeholder& field, std::string_view text) {
    if (field.conversion != 's') return {};
    return padded(field, field.precision < 0 ? text : utf8Prefix(text, static_cast<std::size_t>(field.precision)));
}

std::string print(const Placeholder& field, double number) {
    return isOneOf(field.conversion, "fFeEgGaA") ? printNumber(field, "", number) : "";
}

std::string print(const Placeholder& field, FormatArgument::Integer number) {
    if (isOneOf(field.conversion, "di")) return printNumber(field, "ll", static_cast<long long>(number.value));
    if (isOneOf(field.conversion, "uoxX")) {
        const auto bits = static_cast<unsigned long long>(number.value);
        // A narrow value is cut to 32 bits, so -1 prints under "%u" as 4294967295 and not as a
        // 64-bit number.
        return printNumber(field, "ll", number.wide ? bits : static_cast<std::uint32_t>(bits));
    }
    const auto character = static_cast<char>(number.value);
    return field.conversion == 'c' && character != '\0' ? padded(field, {&character, 1}) : "";
}

}  // namespace

std::string formatArguments(std::string_view format, std::span<const FormatArgument> arguments) {
    FormatReader reader(format, arguments);
    std::string text(reader.plainText());
    // Once the text is over the limit the rest need not be formatted, as it would be cut off below
    // anyway.
    while (!reader.done() && text.size() <= kLongestFormattedText) {
        const std::optional<Placeholder> field = reader.placeholder();
        if (!field) {
            text += '%';
        } else if (field->argument) {
            // A placeholder without an argument adds nothing, not even the padding of its width.
            text += std::visit([&](auto value) { return print(*field, value); }, field->argument->value());
        }
        text += reader.plainText();
    }
    text.resize(utf8Prefix(text, kLongestFormattedText).size());
    return text;
}
