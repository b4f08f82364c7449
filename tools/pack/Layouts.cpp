/*
 * Plans one product for each XML file, with the file's text as its recipe. The XML is parsed only
 * to refuse a malformed file and to collect the file names in its attributes, which checkNames
 * later looks up in the pack.
 */
#include "tools/pack/Layouts.h"

#include <algorithm>
#include <array>

#include <pugixml.hpp>

namespace pack {
namespace {

constexpr std::array kFileSuffixes{".png", ".PNG", ".jpg", ".fnt", ".plist", ".mp3", ".ccbi"};

void collectReferences(pugi::xml_node node, Product& layout) {
    for (const pugi::xml_attribute attribute : node.attributes()) {
        const std::string value = attribute.value();
        // Only the end of the value is compared, and case matters. An attribute "close.png" is a
        // reference; a plain "close" is passed over.
        if (std::ranges::none_of(kFileSuffixes, [&](const char* suffix) { return value.ends_with(suffix); })) continue;
        // The offset is the element's, so all its attributes are reported at the line where the
        // element starts.
        const int line = lineAt(layout.recipe, static_cast<std::size_t>(node.offset_debug()));
        layout.references.push_back({{layout.origin.file, line}, value});
    }
    for (const pugi::xml_node child : node.children()) collectReferences(child, layout);
}

Product planLayout(const std::filesystem::path& file) {
    // No bake function is set, so writePack writes the text unchanged. Shop.xml becomes Shop.ccbi
    // in the layout folder.
    Product layout{kLayoutFolder + file.stem().string() + ".ccbi", {file.string()}, readFile(file)};
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(layout.recipe.data(), layout.recipe.size());
    if (!result) {
        throw SourceError({file.string(), lineAt(layout.recipe, static_cast<std::size_t>(result.offset))},
                          result.description());
    }
    collectReferences(document, layout);
    return layout;
}

}  // namespace

Products planLayouts(const std::filesystem::path& folder) {
    Products layouts;
    for (const auto& file : findFiles(folder, ".xml")) layouts.push_back(planLayout(file));
    return layouts;
}

}  // namespace pack
