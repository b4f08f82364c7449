// Pages of cells in rows and columns, with the dots that tell which page is shown. Only the pages in and next to the
// view exist, so a grid costs the same however many cells it has: draw each cell from state that is kept elsewhere,
// and call redraw() when that state changes.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <set>

#include "framework/widget/ScrollViewPage.h"

namespace engine {
class Menu;
}  // namespace engine

class PagedGrid final : public engine::Node, private ScrollViewPageDelegate {
public:
    // In fractions of the window.
    struct Shape {
        engine::Point corner;
        engine::Size size;
        std::size_t columns;
        std::size_t rows;
        // The middle of the top-left cell, from the page's corner, and the distances to the right and down.
        engine::Point firstCell;
        engine::Size step;
        // In points. If set, columns of this width share the page with equal gaps, whatever the above say of x.
        float cellWidth = 0;
        // The height in the window at which the middles of the dots lie.
        std::optional<float> dots = {};
    };

    struct Cell {
        std::size_t index;
        engine::Point at;
        engine::Node* page;
        // It lies over what is added to the page at z-order 0.
        engine::Menu* menu;
    };
    using CellBuilder = std::function<void(const Cell&)>;

    PagedGrid(const Shape& shape, std::size_t cells, CellBuilder buildCell, int startPage);
    // It is in its place already, and the cells of its first page are built; the view only has to add it.
    static PagedGrid* create(const Shape& shape, std::size_t cells, CellBuilder buildCell, int startPage = 0);

    // Builds the cells again, and stays where it is. A cell's own handler may call it.
    void redraw();
    // The handler gets each page that the player turns to.
    void setPageHandler(std::function<void(int)> handler) { mOnPage = std::move(handler); }
    ScrollViewPage& pages() const { return *mPages; }
    // Where a cell lies in the window while its page is shown.
    engine::Point spotOf(std::size_t index) const;

    void update(float dt) override;

private:
    void scrollViewInitPage(Node& /*page*/, int /*index*/) override {}
    void scrollViewScrollEnd(Node& page, int index) override;

    void addPageDots(float height);
    Node& pageNode(int page) const;
    void buildNearPages();
    void buildPage(int page);
    engine::Point cellPoint(std::size_t index) const;

    Shape mShape;
    std::size_t mCells;
    CellBuilder mBuildCell;
    std::function<void(int)> mOnPage;
    engine::RefPtr<ScrollViewPage> mPages;
    std::set<int> mBuiltPages;
};
