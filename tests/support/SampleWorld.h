// A handful of table rows and a player who owns some of them, for testing and fuzzing the handlers and senders.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/DataBaseSystem.h"
#include "core/table/Columns.h"
#include "core/table/Row.h"
#include "core/table/TableId.h"
#include "core/table/Text.h"
#include "server/Common/Frame.h"
#include "server/Common/Packets/AllPackets.h"

namespace sample {

// No two objects share a guid, heroes and items included, so a mix-up of guids shows in a test.
inline constexpr X_GUID kPlayer{1};
inline constexpr X_GUID kKnight{2}, kArcher{3}, kOffered{4};
inline constexpr X_GUID kSword{5}, kRelic{6}, kBooks{7};
// Keys of table rows, which say what kind a thing is. Several objects can share one: kArcher and
// kOffered are both of kArcherId.
inline constexpr int kKnightId = 1, kArcherId = 2, kGoddessId = 3;
inline constexpr int kSwordId = 10'000'001, kRelicId = 10'000'002, kBladeId = 10'000'003, kBookId = 12'030'000;

// The constructor chosen settles the type of the column as well: a number makes it INT, words make
// it STRING.
struct Cell {
    Cell(TableIndex at, int number) : column(at.value), type("INT"), text(std::to_string(number)) {}
    Cell(TableIndex at, const char* words) : column(at.value), type("STRING"), text(words) {}

    int column;
    std::string type;
    std::string text;
};

// The key is written to column 0, and the cells go to the columns that they name, in any order.
struct Line {
    TableIndex key;
    std::vector<Cell> cells;
};

// A cell that is not given holds -1.
inline void fillTable(TableId id, std::initializer_list<Line> lines) {
    // Every row gets this many columns, whatever the table. A cell for column 48 or beyond makes
    // at() throw.
    constexpr std::size_t kColumns = 48;
    // Types belong to columns, not to rows: one STRING cell changes the column for the whole
    // table. The Knight's Voice does so in HeroAttr, and the Archer, who is given none, then holds
    // the text "-1" there.
    std::vector<std::string> types(kColumns, "INT");
    const auto joined = [](const std::vector<std::string>& cells) {
        std::string text;
        // The last cell is known by its address, so the loop has to go by reference; a copy would
        // never match. The cells "1" and "-1" become "1", a tab, "-1" and a newline.
        for (const std::string& cell : cells) text += cell + (&cell == &cells.back() ? '\n' : '\t');
        return text;
    };

    std::string rows;
    for (const Line& line : lines) {
        std::vector<std::string> cells(kColumns, "-1");
        cells[0] = std::to_string(line.key.value);
        for (const Cell& cell : line.cells) {
            cells.at(static_cast<std::size_t>(cell.column)) = cell.text;
            types.at(static_cast<std::size_t>(cell.column)) = cell.type;
        }
        rows += joined(cells);
    }
    // The types stand above the rows in the text but are complete only after the loop, since any
    // row may change them. That is why the rows are gathered separately.
    DataBaseSystem::GetSingleton()->GetDataBase(id)->CreateDBFromMemory("names\n" + joined(types) + rows);
}

// Before the data pool is initialised.
inline void fillTables() {
    // Sets Present to 1 beside the words, as it would otherwise hold -1 like any cell left out.
    const auto text = [](Text id, const char* words) { return Line{id, {{Lang::Text, words}, {Lang::Present, 1}}}; };
    fillTable(TableId::Lang,
              {text(Text::VersionRefused, "Old"), text(Text::NameTaken, "Taken"), text(Text::EmptyChat, "Mute"),
               text(Text::NoCoinsForActionPoints, "Poor"), text(Text::ClientTooOld, "Update"),
               text(Text::NotEnoughWood, "No wood"), text(Text::NotEnoughMaterials, "No parts")});
    fillTable(TableId::Filter, {{1, {{Filter::Word, "darn"}}}});
    fillTable(TableId::HeroAttr, {{kKnightId, {{HeroAttr::Name, "Knight"}, {HeroAttr::Voice, "knight.mp3"}}},
                                  {kArcherId, {{HeroAttr::Name, "Archer"}}},
                                  {kGoddessId, {{HeroAttr::Name, "Goddess"}}}});
    fillTable(TableId::Skill, {{1, {}}, {2, {}}});
    // The two rows differ in CanSell. Below, the Sword and the Blade have Rule 1 and the Relic has
    // Rule 2, so there is equipment of both sorts.
    fillTable(TableId::ItemRuler, {{1, {{ItemRuler::CanSell, 1}}}, {2, {{ItemRuler::CanSell, 0}}}});
    fillTable(TableId::Equip, {{kSwordId, {{Equip::Name, "Sword"}, {Equip::Rule, 1}}},
                               {kRelicId, {{Equip::Name, "Relic"}, {Equip::Rule, 2}}},
                               {kBladeId, {{Equip::Name, "Blade"}, {Equip::Rule, 1}}}});
    fillTable(TableId::CommonItem, {{kBookId, {{CommonItem::Name, "Book"}}}});
    // One recipe: a Sword, a Book and 10 wood make a Blade. The materials between the first and
    // the fifth stay -1. belongings() hands out the Sword and the Books but no Blade.
    fillTable(TableId::EquipManufacture, {{9,
                                           {{EquipManufacture::Product, kBladeId},
                                            {EquipManufacture::Material1, kSwordId},
                                            {EquipManufacture::Material5, kBookId},
                                            {EquipManufacture::WoodCost, 10}}}});
    // Each scene that a group lists below has its row here; a new number in a group needs one too.
    fillTable(TableId::CopyScene, {{11, {}}, {12, {}}, {21, {}}, {22, {}}, {91, {}}});
    // A list of scenes is a single text cell, with a bar between the numbers.
    fillTable(TableId::CopySceneGroup, {{1, {{CopySceneGroupColumn::Scenes, "11|12"}}},
                                        {2, {{CopySceneGroupColumn::Scenes, "21|22"}}},
                                        {kActivityChapter, {{CopySceneGroupColumn::Scenes, "91"}}}});
    // Points at scene 91, the same one that the group kActivityChapter holds.
    fillTable(TableId::CopySceneHuoDong, {{4, {{CopySceneHuoDong::CopyScene, 91}}}});
    fillTable(TableId::Guide, {{1, {{Guide::Group, 1}, {Guide::Screen, "mainpage"}}}});
    fillTable(TableId::Mission, {{1, {}}, {2, {}}});
    fillTable(TableId::Achieve, {{1, {}}, {2, {}}});
    // The guardian is a row of HeroAttr that heroList() is never given here, so the player doesn't
    // own her.
    fillTable(TableId::Wood, {{1, {{Wood::Guardian, kGoddessId}}}});
    fillTable(TableId::QuJing, {{1, {}}});
    fillTable(TableId::FightMonster, {{1, {}}});
    fillTable(TableId::Impact, {{1, {}}});
    fillTable(TableId::Charge, {{1, {{Charge::Name, "Purse"}, {Charge::ProductId, "purse"}}}});
}

// Puts the heroes into slots from 0 up, in the order given. The size is 3 for either container, so
// the lists that belongings() makes leave slots empty.
inline GCNewHeroListPacket heroList(X_GUID owner, EM_HERO_CONTAINER_TYPE container,
                                    std::initializer_list<std::pair<X_GUID, int>> heroes) {
    GCNewHeroListPacket list;
    list.owner = owner;
    list.container = container;
    list.containerSize = 3;
    for (const auto& [guid, tableId] : heroes) {
        auto& entry = list.entries.emplace_back();
        // The entry is already in the list, hence the -1: the first hero gets slot 0.
        entry.slot = static_cast<std::int16_t>(list.entries.size() - 1);
        entry.hero.guid = guid;
        entry.hero.tableId = tableId;
        entry.hero.dodge = 7;
    }
    return list;
}

// What a server would send about the player: two heroes and an offer, two pieces of equipment and a stack of books.
inline Bytes belongings() {
    GCNewItemListPacket equipment;
    equipment.container = EM_ITEM_CONTAINER_TYPE::EquipBag;
    equipment.containerSize = 4;
    equipment.entries = {{{kSwordId, 0, kSword, kNoGuid}, 0}, {{kRelicId, 0, kRelic, kNoGuid}, 1}};
    // Its container is left at the packet's default, whereas the equipment names EquipBag.
    GCNewItemListPacket items;
    items.containerSize = 4;
    items.entries = {{{.tableId = kBookId, .guid = kBooks, .owner = kNoGuid, .count = 9}, 2}};

    // Four frames end to end in one buffer, as they could arrive in a single read.
    Bytes frames;
    appendFrame(frames, equipment);
    appendFrame(frames, items);
    appendFrame(frames,
                heroList(kPlayer, EM_HERO_CONTAINER_TYPE::HeroList, {{kKnight, kKnightId}, {kArcher, kArcherId}}));
    appendFrame(frames, heroList(kPlayer, EM_HERO_CONTAINER_TYPE::RecruitOffers, {{kOffered, kArcherId}}));
    return frames;
}

}  // namespace sample
