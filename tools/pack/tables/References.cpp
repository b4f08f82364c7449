/*
 * Decides what a cell's value points at. File targets are turned into file names and collected for
 * the caller; other targets are looked up in the workbook at once, and a missing row is an error.
 */
#include "tools/pack/tables/References.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "tools/pack/tables/Workbook.h"

namespace pack {
namespace {

constexpr std::array kItemTables = {"Equip", "Gem", "CommonItem", "QuestItem"};

// An empty result tells the caller that the target is no file but a table. A portrait "12" needs
// three files: zhf_12, zhp_12 and zht_12.
std::vector<std::string> filesNamed(const std::string& target, const std::string& value) {
    if (target == "picture" || target == "sound") return {value};
    if (target == "sheet") return {value + ".plist"};
    if (target == "portrait") return {"zhf_" + value, "zhp_" + value, "zht_" + value};
    return {};
}

bool hasRow(Workbook& workbook, const std::string& target, const std::string& key, const SourceLine& where) {
    const auto holdsKey = [&](const std::string& name) {
        if (!workbook.tables().contains(name)) throw SourceError(where, fmt::format("there is no table '{}'", name));
        return workbook.findRow(workbook.table(name), key) != nullptr;
    };
    // An item may live in any of the item tables, so one that holds the key is enough.
    return target == "item" ? std::ranges::any_of(kItemTables, holdsKey) : holdsKey(target);
}

}  // namespace

void followReference(Workbook& workbook, const std::string& target, const std::string& value, const SourceLine& where,
                     std::vector<Reference>& files) {
    if (target.empty() || value == "-1") return;
    const std::vector<std::string> names = filesNamed(target, value);
    for (const std::string& name : names) {
        // Each file is listed once, with the first place that asked for it.
        if (std::ranges::count(files, name, &Reference::name) == 0) files.push_back({where, name});
    }
    if (!names.empty()) return;
    // A cell may name several rows: "3|7" needs both 3 and 7 to exist.
    for (const std::string& key : split(value, '|')) {
        if (!hasRow(workbook, target, key, where))
            throw SourceError(where, fmt::format("there is no {} {}", target, key));
    }
}

}  // namespace pack
