// What a template computes with: a text, a number, or a text that reads as a number.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace pack {

class Value {
public:
    Value(double number = 0) : mNumber(number) {}
    Value(std::string text);

    bool isNumber() const { return mNumber.has_value(); }
    bool isTrue() const { return mNumber ? *mNumber != 0 : !mText->empty(); }
    double number() const;
    std::string text() const;

private:
    std::optional<double> mNumber;
    std::optional<std::string> mText;
};

using Variables = std::map<std::string, Value, std::less<>>;

}  // namespace pack
