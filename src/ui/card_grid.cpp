/*
 * Works out a grid's rows and columns from where its active cells were placed.
 */
#include "ui/card_grid.h"

namespace Vyrmane::UI {

VYR_BEHAVIOUR(CardGrid);

CardGrid::Extent CardGrid::GetColumnAndRow() const {
    constexpr float kSameColumn = 0.1F;
    std::vector<Widget*> cells = Node().GetChildren();
    std::erase_if(cells, [](const Widget* cell) { return !cell->IsActive(); });
    // A grid has no height until it has placed its cells.
    if (cells.empty() || Node().GetSize().y < cells.front()->GetSize().y)
        return {};

    Extent extent;
    for (const Widget* cell : cells) {
        // Cells at the first one's x count rows; columns grow until row two starts. Five cells at
        // x 0, 100, 200, 0, 100 give 2 rows and 3 columns.
        if (std::abs(cell->GetPosition().x - cells.front()->GetPosition().x) < kSameColumn)
            ++extent.rows;
        if (extent.rows == 1)
            ++extent.columns;
    }
    return extent;
}

}  // namespace Vyrmane::UI
