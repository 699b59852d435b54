/*
 * Lays a long list out over a small pool of cells that are reused as the view moves. LateUpdate
 * measures which part of the list is in view and refills when that differs from the window last
 * drawn, while SetCount and Refill redraw at once. The owner has to set `fill` before the first
 * entries are drawn, and can hook up new cells through onCellCreated.
 */
#include "menu/collection/collection_grid.h"

namespace Vyrmane::UI {

VYR_BEHAVIOUR(CollectionGrid);

void CollectionGrid::Awake() {
    scroll_rect = Require<ScrollView>();
    origin = Require("origin");
    pitch = Vec2(Authored("cell_width", 1.0F), Authored("cell_height", 1.0F)) + Authored("spacing", 0.0F);
}

void CollectionGrid::LateUpdate() {
    if (Measure() != window)
        Refill();
}

void CollectionGrid::SetCount(size_t entries) {
    count = entries;
    scroll_rect->ScrollToTop();
    Refill();
}

CollectionGrid::Window CollectionGrid::Measure() const {
    const auto whole = [](float number) { return static_cast<size_t>(std::max(number, 0.0F)); };
    const float width = Authored("contentWidth", 0.0F);
    // At least one column even when the content is narrower than a cell, because Refill divides by
    // this number.
    const size_t columns = std::max<size_t>(whole(width / pitch.x), 1);
    return {.columns = columns,
            .rows = whole(Node().GetSize().y / pitch.y) + 2,  // One cut by each edge.
            .first_row = whole(Authored("contentY", 0.0F) / pitch.y),
            .margin = (width - static_cast<float>(columns) * pitch.x) / 2};
}

void CollectionGrid::Refill() {
    window = Measure();
    // Rounds up so that a partly filled last row still gets its height: 10 entries in 4 columns
    // make (10 + 3) / 4 = 3 rows.
    const size_t total_rows = (count + window.columns - 1) / window.columns;
    scroll_rect->SetContentHeight(static_cast<float>(total_rows) * pitch.y);

    const size_t capacity = window.rows * window.columns;
    while (cells.size() < std::min(capacity, count)) {
        cells.push_back(Instantiate<CollectionCard>("menu/CollectionCard", origin));
        onCellCreated.Raise(*cells.back());
    }

    // An entry keeps its cell for as long as it is in view, so scrolling redraws one row at a time.
    std::vector<bool> used(cells.size());
    const size_t first = window.first_row * window.columns;
    for (size_t index = first; index < std::min(first + capacity, count); ++index) {
        // With 4 columns and 5 rows the capacity is 20. Scrolling from row 0 to row 1 brings in
        // entries 20 to 23, which take cells 0 to 3 from the entries that just left.
        CollectionCard& cell = *cells[index % capacity];
        used[index % capacity] = true;
        const Vec2 centre = (Vec2(index % window.columns, index / window.columns) + 0.5F) * pitch;
        cell.Node().SetPosition({window.margin + centre.x, -centre.y});
        fill(cell, index);
    }
    for (size_t slot = 0; slot < cells.size(); ++slot)
        cells[slot]->SetActive(used[slot]);
}

}  // namespace Vyrmane::UI
