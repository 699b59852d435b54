#pragma once

#include <string>
#include <vector>

#include "display/view.h"

namespace Vyrmane::UI {

struct DropdownValueItem {
    std::string id;
    std::string text;
};

/// Keeps an id behind each option of the `Dropdown` that it sits on.
class DropdownValue : public View {
public:
    void ClearOptions();
    void AddOption(std::string id, std::string text);

    /// Selects the last option with that id, if there is one.
    void SetValue(std::string_view id);
    void SetIndex(int index) { dropdown->SetValue(index); }
    int GetIndex() const { return dropdown->GetValue(); }

    void SetInteractable(bool value) { dropdown->SetInteractable(value); }
    bool IsInteractable() const { return dropdown->IsInteractable(); }

    /// Null, and the texts empty, while there are no options.
    const DropdownValueItem* GetSelected() const;
    std::string GetSelectedValue() const { return GetSelected() ? GetSelected()->id : ""; }
    std::string GetSelectedText() const { return GetSelected() ? GetSelected()->text : ""; }

    Event<int, const std::string&> onValueChanged;  ///< The option's index and id.

protected:
    void Awake() override;

private:
    std::vector<DropdownValueItem> values;
    Dropdown* dropdown = nullptr;
};

}  // namespace Vyrmane::UI
