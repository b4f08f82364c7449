/*
 * Reads typed values from an XML element that is backed by a chain of styles. The constructor
 * resolves the chain once; attribute lookups then take the first link that has the attribute, so
 * the element wins over its style, and that style over the one it names. The typed readers stay
 * silent about an absent attribute but report an unreadable one. Elements keep pointers into the
 * XML documents and a view of the file name, so none may outlive these.
 */
#include "engine/layout/LayoutElement.h"

#include <algorithm>
#include <charconv>

#include <pugixml.hpp>

#include "engine/base/Log.h"
#include "engine/layout/Length.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr std::size_t kLongestStyleChain = 8;
constexpr std::size_t kColorLength = std::string_view("#rrggbb").size();

}  // namespace

LayoutElement::LayoutElement(pugi::xml_node_struct* node, pugi::xml_node_struct* styles, std::string_view file)
    : mChain{node}, mStyles(styles), mFile(file) {
    // The last link alone is asked for the next style, so the chain grows by one style per turn
    // until a link names none.
    while (const pugi::xml_attribute name = pugi::xml_node(mChain.back()).attribute("style")) {
        const pugi::xml_node style = pugi::xml_node(styles).find_child_by_attribute("style", "id", name.value());
        // The chain already counts the element, so it may hold eight styles beside it. A style
        // that names itself is stopped here too, and the links found so far stay in use.
        if (!style || mChain.size() > kLongestStyleChain) {
            reportFault(concat("style ", name.value()));
            return;
        }
        mChain.push_back(style.internal_object());
    }
}

std::string_view LayoutElement::kind() const {
    return pugi::xml_node(mChain.front()).name();
}

std::vector<LayoutElement> LayoutElement::children() const {
    std::vector<LayoutElement> elements;
    // The chain is walked from its far end, so the element's own children come last. Each child
    // resolves a chain of its own.
    for (auto source = mChain.rbegin(); source != mChain.rend(); ++source) {
        for (const pugi::xml_node child : pugi::xml_node(*source).children()) {
            if (child.type() == pugi::node_element) elements.emplace_back(child.internal_object(), mStyles, mFile);
        }
    }
    return elements;
}

std::string_view LayoutElement::text(const char* attribute, std::string_view fallback) const {
    const char* value = find(attribute);
    return value ? value : fallback;
}

bool LayoutElement::flag(const char* attribute, bool fallback) const {
    // The words stand in the order of false and true, so the index is the value: "true" gives 1.
    return choice(attribute, {"false", "true"}).value_or(fallback) != 0;
}

std::optional<float> LayoutElement::length(const char* attribute, float parentLength) const {
    if (!has(attribute)) return {};
    const std::optional<float> value = parseLength(text(attribute), parentLength, winSize());
    if (!value) reportFault(attribute);
    return value;
}

std::vector<float> LayoutElement::lengths(const char* attribute, std::size_t count) const {
    if (!has(attribute)) return {};
    std::vector<float> values;
    const std::string_view list = text(attribute);
    for (std::size_t start = 0; start <= list.size();) {
        // After the last comma, find() gives npos, which is cut to the list's size. With "4,8" the
        // pieces start at 0 and 2; then start becomes 4, past the size of 3, and the loop ends.
        const std::size_t end = std::min(list.find(',', start), list.size());
        const std::optional<float> value = parseLength(list.substr(start, end - start), 0, winSize());
        if (!value) break;
        values.push_back(*value);
        start = end + 1;
    }
    if (values.size() == count) return values;
    reportFault(attribute);
    return {};
}

std::optional<Color> LayoutElement::color(const char* attribute) const {
    if (!has(attribute)) return {};
    const std::string_view value = text(attribute);
    const char* end = value.data() + value.size();
    std::uint32_t rgb = 0;
    // The length is tested first, so value[0] exists. The parse must also reach the end: "#12345g"
    // stops at the g and is refused.
    if (value.size() == kColorLength && value[0] == '#' && std::from_chars(value.data() + 1, end, rgb, 16).ptr == end) {
        return Color::hex(rgb);
    }
    reportFault(attribute);
    return {};
}

std::optional<std::size_t> LayoutElement::choice(const char* attribute,
                                                 std::initializer_list<std::string_view> words) const {
    if (!has(attribute)) return {};
    const auto* found = std::ranges::find(words, text(attribute));
    if (found != words.end()) return static_cast<std::size_t>(found - words.begin());
    reportFault(attribute);
    return {};
}

void LayoutElement::reportFault(std::string_view what) const {
    reportMissing(Asset::Layout, concat(mFile, ": <", kind(), "> ", what));
}

const char* LayoutElement::find(const char* attribute) const {
    for (pugi::xml_node_struct* source : mChain) {
        if (const pugi::xml_attribute found = pugi::xml_node(source).attribute(attribute)) return found.value();
    }
    return nullptr;
}

}  // namespace engine
