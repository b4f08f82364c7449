// One element of a layout file, whose attributes fall back on those of its style. A value that cannot be read is
// reported and counts as absent.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace pugi {
struct xml_node_struct;
}

namespace engine {

class LayoutElement {
public:
    // `styles` is the element that holds the styles, or null.
    LayoutElement(pugi::xml_node_struct* node, pugi::xml_node_struct* styles, std::string_view file);

    std::string_view kind() const;
    // Those of the style first.
    std::vector<LayoutElement> children() const;

    bool has(const char* attribute) const { return find(attribute) != nullptr; }
    std::string_view text(const char* attribute, std::string_view fallback = {}) const;
    bool flag(const char* attribute, bool fallback) const;
    std::optional<float> length(const char* attribute, float parentLength = 0) const;
    // Exactly `count` lengths with commas between, or none.
    std::vector<float> lengths(const char* attribute, std::size_t count) const;
    std::optional<Color> color(const char* attribute) const;
    // The index of the value among the words.
    std::optional<std::size_t> choice(const char* attribute, std::initializer_list<std::string_view> words) const;

    void reportFault(std::string_view what) const;

private:
    const char* find(const char* attribute) const;

    // The element, its style, that style's style and so on.
    std::vector<pugi::xml_node_struct*> mChain;
    pugi::xml_node_struct* mStyles;
    std::string_view mFile;
};

}  // namespace engine
