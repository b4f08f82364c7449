// A vertical list of equally high rows, the first at the top, with one menu for all their buttons.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "framework/widget/ScrollViewEx.h"

namespace engine {
class Menu;
}

class RowList : public ScrollViewEx {
public:
    // In fractions of the window.
    struct Shape {
        engine::Point corner;
        float height;
        float rowHeight;
        float width = 0.89f;
        // Left free above the first row.
        float headroom = 0;
        // How far the middle of each row lies from the list's left edge.
        float rowMiddle = 0.44f;
        // Room below the last row, counted in rows.
        float spareRows = 0;
    };

    using RowBuilder = std::function<void(RowList& list, std::size_t row)>;

    // The menu is a MenuEx unless another is given.
    RowList(const Shape& shape, std::size_t rows, engine::Menu* menu);
    static RowList* create(const Shape& shape, std::size_t rows, engine::Menu* menu = nullptr);
    // A list that may be long: each row is built when it first comes near the view, which may be much later.
    static RowList* create(const Shape& shape, std::size_t rows, RowBuilder buildRow, engine::Menu* menu = nullptr);

    // It lies over what is added to container() at z-order 0.
    engine::Menu* menu() const { return mMenu; }

    // Where the middle of a row lies in container().
    engine::Point rowPoint(std::size_t row) const;
    // Lays the row's background and returns the row's point.
    engine::Point addRowFrame(std::size_t row, std::string_view picture = "levelFrame.png");

private:
    void onScrolled() override { buildNearRows(); }
    void buildNearRows();

    RowBuilder mBuildRow;
    std::vector<bool> mUnbuiltRows;
    Shape mShape;
    engine::RefPtr<engine::Menu> mMenu;
};
