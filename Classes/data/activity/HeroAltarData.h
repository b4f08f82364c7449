// The altars of Sacrifice.tab: what each one asks for and what it may give.
#pragma once

#include <string>
#include <vector>

#include "core/table/Row.h"

inline constexpr int kAltars = 5;

// A light value; copy it freely.
class HeroAltar {
public:
    explicit HeroAltar(Row row) : mRow(row) {}

    int getID() const { return mRow.key(); }
    int getOpenLevel() const;
    int getLimit() const;
    int getCostItem() const;
    int getCostItemNum() const;
    std::string getCostItemName() const;
    // The names of the normal or of the special awards.
    std::vector<std::string> getAwardItems(bool special) const;

private:
    Row mRow;
};

class HeroAltarData {
public:
    void Initial();

    // Null for an index that names no altar.
    const HeroAltar* getAltar(int index) const;

private:
    std::vector<HeroAltar> mAltars;
};
