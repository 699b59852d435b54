/*
 * Keeps a list of ids in step with the options of a dropdown, so that others can select and listen
 * by id. Entry n of the list belongs to option n, which is why both are cleared and extended
 * together.
 */
#include "menu/hub/dropdown_value.h"

namespace Vyrmane::UI {

VYR_BEHAVIOUR(DropdownValue);

void DropdownValue::Awake() {
    dropdown = Require<Dropdown>();
    dropdown->onValueChanged.Add(this, [this](int index) {
        // A change that comes while the index has no matching entry, as during a refill, is not
        // passed on.
        if (GetSelected())
            onValueChanged.Raise(index, GetSelectedValue());
    });
}

void DropdownValue::ClearOptions() {
    values.clear();
    dropdown->SetOptions({});
}

void DropdownValue::AddOption(std::string id, std::string text) {
    std::vector<std::string> options = dropdown->GetOptions();
    // The text is copied here because it is moved into the list below.
    options.push_back(text);
    dropdown->SetOptions(options);
    values.push_back({std::move(id), std::move(text)});
}

void DropdownValue::SetValue(std::string_view id) {
    for (int index = static_cast<int>(values.size()) - 1; index >= 0; --index) {
        if (values[index].id == id) {
            SetIndex(index);
            return;
        }
    }
}

const DropdownValueItem* DropdownValue::GetSelected() const {
    const int index = GetIndex();
    // The pointer leads into the list, so it must not be kept across ClearOptions or AddOption.
    return index >= 0 && index < std::ssize(values) ? &values[index] : nullptr;
}

}  // namespace Vyrmane::UI
