// The expressions inside templates: C's operators over numbers, 'texts', variables and functions.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/pack/art/Value.h"

namespace pack {

class Studio;

struct Scope {
    const Studio& studio;
    Variables variables;
    // For the tables' formulas: a name that is not among the variables, and Table[key].Column, whose column may be
    // empty.
    std::function<Value(const std::string& name)> otherVariable = nullptr;
    std::function<Value(const std::string& table, const Value& key, const std::string& column)> lookUp = nullptr;
};

using Expression = std::function<Value(const Scope&)>;

struct Assignment {
    std::string name;
    Expression value;  // Empty when the name stands alone.
};

Expression parseExpression(std::string_view text);

// "a = 1, b = a * 2, c"
std::vector<Assignment> parseAssignments(std::string_view text);

}  // namespace pack
