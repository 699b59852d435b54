#pragma once

#include "display/view.h"

namespace Vyrmane::UI {

/// Measures the `CellGrid` that it sits on.
class CardGrid : public View {
public:
    struct Extent {
        int rows = 0;
        int columns = 0;
    };

    /// Of the active cells, as last laid out.
    Extent GetColumnAndRow() const;

    Grid& GetGrid() const { return *Require<Grid>(); }
    Widget& GetRect() const { return Node(); }
};

}  // namespace Vyrmane::UI
