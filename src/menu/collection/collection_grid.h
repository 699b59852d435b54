#pragma once

#include <functional>
#include <vector>

#include "menu/collection/collection_card.h"

namespace Vyrmane::UI {

/// Scrolls through any number of cards with only as many cells as its `ScrollView` shows, so that a refresh
/// costs the same for every catalogue. Authored: `cell_width`, `cell_height` and `spacing`.
class CollectionGrid : public View {
public:
    /// Starts a list of that many entries, at its top.
    void SetCount(size_t entries);
    /// Fills the cells in view anew.
    void Refill();

    /// Shows an entry in a cell.
    std::function<void(CollectionCard&, size_t)> fill;
    Event<CollectionCard&> onCellCreated;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    /// The part of the list that has cells.
    struct Window {
        size_t columns = 0;
        size_t rows = 0;
        size_t first_row = 0;
        float margin = 0;  ///< Left of the first column.

        bool operator==(const Window&) const = default;
    };

    Window Measure() const;

    ScrollView* scroll_rect = nullptr;
    Widget* origin = nullptr;  ///< The top left corner of the content, and the cells' parent.
    Vec2 pitch{0};
    std::vector<CollectionCard*> cells;
    size_t count = 0;
    Window window;
};

}  // namespace Vyrmane::UI
