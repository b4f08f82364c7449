/*
 * Compiles the text of an expression into nested closures that can be evaluated many times, each
 * time against another scope. The parser descends by precedence: conditions consist of binary
 * operations, these of unary ones, and those of literals, names, calls, lookups or a condition in
 * parentheses. Syntax errors appear while parsing, missing variables only when the closure runs.
 * Every step reads from the front of one shrinking view and leaves the rest for the next.
 */
#include "tools/pack/art/Expression.h"

#include <cctype>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

#include "tools/pack/art/Functions.h"

namespace pack {
namespace {

struct Operator {
    std::string_view symbol;
    int precedence;
    Value (*apply)(const Value&, const Value&);
};

// Two numbers are added; as soon as one side is not a number, the texts are joined.
Value add(const Value& a, const Value& b) {
    return a.isNumber() && b.isNumber() ? Value(a.number() + b.number()) : Value(a.text() + b.text());
}

using Operand = const Value&;

// A symbol comes before any that it starts with.
constexpr Operator kOperators[] = {
    {"||", 1, [](Operand a, Operand b) { return a.isTrue() ? a : b; }},
    {"&&", 2, [](Operand a, Operand b) { return a.isTrue() ? b : a; }},
    {"==", 3, [](Operand a, Operand b) { return Value(a.text() == b.text()); }},
    {"!=", 3, [](Operand a, Operand b) { return Value(a.text() != b.text()); }},
    {"<=", 3, [](Operand a, Operand b) { return Value(a.number() <= b.number()); }},
    {">=", 3, [](Operand a, Operand b) { return Value(a.number() >= b.number()); }},
    {"<", 3, [](Operand a, Operand b) { return Value(a.number() < b.number()); }},
    {">", 3, [](Operand a, Operand b) { return Value(a.number() > b.number()); }},
    {"+", 4, add},
    {"-", 4, [](Operand a, Operand b) { return Value(a.number() - b.number()); }},
    {"*", 5, [](Operand a, Operand b) { return Value(a.number() * b.number()); }},
    {"/", 5, [](Operand a, Operand b) { return Value(a.number() / b.number()); }},
    {"%", 5, [](Operand a, Operand b) { return Value(std::fmod(a.number(), b.number())); }},
};

Expression constant(Value value) {
    return [fixed = std::move(value)](const Scope&) { return fixed; };
}

class Parser {
public:
    explicit Parser(std::string_view text) : mRest(text) {}

    Expression conditional() {
        Expression test = binary(1);
        if (!accept("?")) return test;
        Expression yes = conditional();
        expect(":");
        Expression no = conditional();
        // Only the chosen branch is evaluated. Branches are conditions themselves, so a ? b : c ?
        // d : e reads as a ? b : (c ? d : e).
        return [test, yes, no](const Scope& scope) { return test(scope).isTrue() ? yes(scope) : no(scope); };
    }

    std::string word() {
        // Dots belong to a word, so 1.5 and a.b each come out whole.
        skipBlanks();
        std::size_t length = 0;
        while (length < mRest.size() &&
               (std::isalnum(static_cast<unsigned char>(mRest[length])) || mRest[length] == '.'))
            ++length;
        if (length == 0) fail("a name or a number");
        return take(length);
    }

    bool accept(std::string_view symbol) {
        skipBlanks();
        if (!mRest.starts_with(symbol)) return false;
        mRest.remove_prefix(symbol.size());
        return true;
    }

    void expectEnd() {
        skipBlanks();
        if (!mRest.empty()) fail("the end");
    }

private:
    Expression binary(int lowest) {
        // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the analyser loses track of std::function's storage.
        Expression left = unary();
        // The right side takes only tighter operators, so equal ones group from the left: 10 - 4 -
        // 3 is 3. In 2 + 3 * 4 the right side of + takes 3 * 4 whole, which gives 14.
        while (const Operator* found = acceptOperator(lowest)) {
            // Both sides are evaluated before the operator is applied, also for && and ||, which
            // return one of their two operands and not a truth value.
            left = [found, left, right = binary(found->precedence + 1)](const Scope& scope) {
                return found->apply(left(scope), right(scope));
            };
        }
        return left;
    }

    const Operator* acceptOperator(int lowest) {
        for (const Operator& candidate : kOperators) {
            // An operator too weak for this level stays in the text for a caller further up. The
            // precedence is tested first because `accept` consumes what it matches.
            if (candidate.precedence >= lowest && accept(candidate.symbol)) return &candidate;
        }
        return nullptr;
    }

    Expression unary() {
        // The sign applies to the next operand alone, so -2 + 3 is 1.
        if (accept("-")) return [operand = unary()](const Scope& scope) { return Value(-operand(scope).number()); };
        if (accept("!")) return [operand = unary()](const Scope& scope) { return Value(!operand(scope).isTrue()); };
        if (accept("(")) {
            Expression inner = conditional();
            expect(")");
            return inner;
        }
        if (accept("'")) {
            // Takes everything up to the next quote, blanks included; there is no escape. Without
            // a closing quote it takes the whole rest, and the next line fails.
            Value text = take(std::min(mRest.find('\''), mRest.size()));
            expect("'");
            return constant(std::move(text));
        }
        const std::string name = word();
        if (Value literal = name; literal.isNumber()) return constant(std::move(literal));
        if (accept("[")) return lookUp(name);
        return accept("(") ? call(name) : variable(name);
    }

    Expression call(const std::string& name) {
        std::vector<Expression> arguments;
        // At least one argument is needed: f() fails for want of an operand.
        do {
            arguments.push_back(conditional());
        } while (accept(","));
        expect(")");
        // The function is found once, while parsing, by its name and number of arguments.
        return [function = findFunction(name, arguments.size()), arguments](const Scope& scope) {
            std::vector<Value> values;
            values.reserve(arguments.size());
            for (const Expression& argument : arguments) values.push_back(argument(scope));
            return function(scope, values);
        };
    }

    Expression lookUp(const std::string& table) {
        const Expression key = conditional();
        expect("]");
        // A dot after the bracket names a column, as in table[key].column; without it the column
        // is an empty string.
        return [table, key, column = accept(".") ? word() : ""](const Scope& scope) {
            if (!scope.lookUp) throw std::runtime_error("only a table can look a row up");
            return scope.lookUp(table, key(scope), column);
        };
    }

    static Expression variable(const std::string& name) {
        return [name](const Scope& scope) {
            // The scope's own variables come first, and its fallback is asked only for names that
            // they lack.
            const auto found = scope.variables.find(name);
            if (found != scope.variables.end()) return found->second;
            if (!scope.otherVariable) throw std::runtime_error(fmt::format("no variable '{}'", name));
            return scope.otherVariable(name);
        };
    }

    std::string take(std::size_t length) {
        std::string taken(mRest.substr(0, length));
        mRest.remove_prefix(length);
        return taken;
    }

    void skipBlanks() { mRest.remove_prefix(std::min(mRest.find_first_not_of(" \r\n"), mRest.size())); }

    void expect(std::string_view symbol) {
        if (!accept(symbol)) fail(symbol);
    }

    [[noreturn]] void fail(std::string_view wanted) const {
        throw std::runtime_error(fmt::format("expected {} at '{}'", wanted, mRest));
    }

    // Only a view, so the text has to outlive the parser. The closures hold copies of what they
    // need.
    std::string_view mRest;
};

}  // namespace

Expression parseExpression(std::string_view text) {
    Parser parser(text);
    Expression expression = parser.conditional();
    // Without this, 1 + 2 3 would pass as 3 and lose the rest.
    parser.expectEnd();
    return expression;
}

std::vector<Assignment> parseAssignments(std::string_view text) {
    Parser parser(text);
    std::vector<Assignment> assignments;
    do {
        std::string name = parser.word();
        // A name without = gets an empty expression, as b does in `a=1, b`. It has to be tested
        // before it is called.
        assignments.push_back({std::move(name), parser.accept("=") ? parser.conditional() : nullptr});
    } while (parser.accept(","));
    parser.expectEnd();
    return assignments;
}

}  // namespace pack
