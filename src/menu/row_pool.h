#pragma once

#include <functional>
#include <string>
#include <vector>

#include "display/view.h"

namespace Vyrmane::UI {

/// The rows of a list, made from a template when they are first needed and then reused. `Line` is a `View`.
template <class Line>
class RowPool {
public:
    /// `connect` is given each new row, to subscribe to it.
    void Init(std::string template_name, Widget* rows_parent, size_t max_rows,
              std::function<void(Line&)> connect) {
        name = std::move(template_name);
        parent = rows_parent;
        capacity = max_rows;
        on_create = std::move(connect);
    }

    void HideAll() {
        for (Line* line : lines)
            line->SetActive(false);
        used = 0;
    }

    /// The row after those handed out since `HideAll`, switched on; null when the list is full.
    Line* Next() {
        if (used == capacity)
            return nullptr;
        if (used == lines.size()) {
            lines.push_back(Instantiate(name, parent).GetObject().template Find<Line>());
            on_create(*lines.back());
        }
        lines[used]->SetActive(true);
        return lines[used++];
    }

    size_t CountShown() const { return used; }

private:
    std::string name;
    Widget* parent = nullptr;
    size_t capacity = 0;
    std::function<void(Line&)> on_create;
    std::vector<Line*> lines;
    size_t used = 0;
};

}  // namespace Vyrmane::UI
