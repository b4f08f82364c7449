/*
 * Keeps one fixed table of what a template may call and hands out plain function pointers from it.
 * Name and number of arguments are checked at look-up, so the functions index their arguments
 * without checking again. Whatever else they need comes from the scope: the seed from its
 * variables, the palette, motifs and typefaces from its studio.
 */
#include "tools/pack/art/Functions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include <fmt/core.h>

#include "tools/pack/art/Studio.h"

namespace pack {
namespace {

using In = const Scope&;
using Arguments = const std::vector<Value>&;

double radians(const Value& degrees) {
    return degrees.number() * std::numbers::pi / 180;
}

// The same for the same seed and keys, so that a spark keeps its course from frame to frame.
Value dice(In scope, Arguments keys) {
    // Each key is stirred into the state that the ones before it left, so the order of the keys
    // matters. Keys are rounded to whole numbers first: 0.2 and 0.4 give the same roll.
    std::uint64_t state = 0;
    for (const Value& key : {scope.variables.at("seed"), keys[0], keys[1]}) {
        state += static_cast<std::uint64_t>(std::llround(key.number())) + 0x9e3779b97f4a7c15;
        state = (state ^ (state >> 30)) * 0xbf58476d1ce4e5b9;
        state = (state ^ (state >> 27)) * 0x94d049bb133111eb;
        state ^= state >> 31;
    }
    // The upper 53 bits fit a double exactly, and scaling them by 2^-53 gives a result from 0 up
    // to, but not including, 1.
    return std::ldexp(static_cast<double>(state >> 11), -53);
}

// A share of 0 gives the first colour and 1 the second. The result is #rrggbb, which the palette's
// find accepts as well, so calls can be nested.
Value mix(In scope, const Value& from, const Value& to, const Value& share) {
    const Palette& palette = scope.studio.palette();
    return palette.find(from.text()).mixed(palette.find(to.text()), share.number()).hex();
}

Value item(In, Arguments a) {
    const std::vector<std::string> items = split(a[0].text(), '|');
    // The index loses its sign and its fraction and then wraps around: of a|b|c, both 4.7 and -4
    // pick b.
    return items[static_cast<std::size_t>(std::abs(a[1].number())) % items.size()];
}

const Typeface& face(In scope, const Value& name) {
    return scope.studio.typeface(name.text());
}

struct Entry {
    std::string_view name;
    std::size_t argumentCount;
    Function function;
};

constexpr Entry kFunctions[] = {
    {"min", 2, [](In, Arguments a) { return Value(std::min(a[0].number(), a[1].number())); }},
    {"max", 2, [](In, Arguments a) { return Value(std::max(a[0].number(), a[1].number())); }},
    {"unit", 1, [](In, Arguments a) { return Value(std::clamp(a[0].number(), 0.0, 1.0)); }},
    {"abs", 1, [](In, Arguments a) { return Value(std::abs(a[0].number())); }},
    {"floor", 1, [](In, Arguments a) { return Value(std::floor(a[0].number())); }},
    {"pow", 2, [](In, Arguments a) { return Value(std::pow(a[0].number(), a[1].number())); }},
    {"sin", 1, [](In, Arguments a) { return Value(std::sin(radians(a[0]))); }},
    {"cos", 1, [](In, Arguments a) { return Value(std::cos(radians(a[0]))); }},
    {"rand", 2, dice},
    {"rgb", 1, [](In scope, Arguments a) { return Value(scope.studio.palette().find(a[0].text()).hex()); }},
    {"mix", 3, [](In scope, Arguments a) { return mix(scope, a[0], a[1], a[2]); }},
    {"light", 2, [](In scope, Arguments a) { return mix(scope, a[0], Value("#fffdf4"), a[1]); }},
    {"dark", 2, [](In scope, Arguments a) { return mix(scope, a[0], Value("#07040c"), a[1]); }},
    {"count", 1, [](In, Arguments a) { return Value(static_cast<double>(split(a[0].text(), '|').size())); }},
    {"item", 2, item},
    {"motif", 1, [](In scope, Arguments a) { return Value(scope.studio.motifs().find(a[0].text())); }},
    {"outline", 2, [](In scope, Arguments a) { return Value(face(scope, a[1]).outline(a[0].text())); }},
    {"width", 2, [](In scope, Arguments a) { return Value(face(scope, a[1]).width(a[0].text())); }},
    {"wrap", 3, [](In scope, Arguments a) { return Value(face(scope, a[1]).wrap(a[0].text(), a[2].number())); }},
};

}  // namespace

Function findFunction(std::string_view name, std::size_t argumentCount) {
    // The first entry with the name decides, so a second one that differs only in its argument
    // count would never be reached.
    const Entry* entry = std::ranges::find(kFunctions, name, &Entry::name);
    if (entry == std::end(kFunctions)) throw std::runtime_error(fmt::format("no function '{}'", name));
    if (entry->argumentCount != argumentCount) {
        throw std::runtime_error(fmt::format("{} takes {} arguments", name, entry->argumentCount));
    }
    return entry->function;
}

}  // namespace pack
