/*
 * Makes picture names by putting a prefix before the table's cell and, except for headPicture(),
 * replacing its extension.
 */
#include "core/FigurePicture.h"

#include "engine/base/Log.h"

namespace {

constexpr std::size_t kExtensionLength = 3;

std::string asPng(std::string_view prefix, std::string_view cell) {
    if (cell.size() < kExtensionLength) return {};
    // The dot stays, so with the prefix "zhp_" the cell "bear.jpg" becomes "zhp_bear.png".
    cell.remove_suffix(kExtensionLength);
    return engine::concat(prefix, cell, "png");
}

}  // namespace

std::string headPicture(std::string_view cell) {
    return cell.size() < kExtensionLength ? std::string() : engine::concat("zhf_", cell);
}

std::string monsterHeadPicture(std::string_view cell) {
    return asPng("zhf_", cell);
}

std::string bodyPicture(std::string_view cell) {
    return asPng("zhp_", cell);
}

std::string markerPicture(std::string_view cell) {
    return asPng("zht_", cell);
}
