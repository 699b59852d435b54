/*
 * Turns pointer input and edits made by Qt into the events of the controls. Checkboxes and sliders
 * store a value and raise their event only when it differs from the current one. Dropdowns and
 * fields instead compare their value at each Update with `announced`, the last one dealt with, so
 * a silent change must set `announced` too.
 */
#include "display/controls.h"

#include <QQuickItem>

namespace Vyrmane {

void Button::Awake() {
    Pointer().onClick.Add(this, [this](const PointerEvent& event) {
        if (event.button == MouseButton::Left)
            Click();
    });
}

void Button::Click() {
    if (IsActiveInHierarchy() && IsInteractable())
        onClick.Raise();
}

void Checkbox::Awake() {
    Button::Awake();
    // Toggles through `onClick` rather than the pointer, so the checks in Click apply here as
    // well.
    onClick.Add(this, [this] { SetOn(!IsOn()); });
}

void Checkbox::SetOn(bool on, Notify notify) {
    if (on == IsOn())
        return;
    Set("checked", on);
    if (notify == Notify::Yes)
        onValueChanged.Raise(on);
}

void Slider::Awake() {
    Pointer().onDown.Add(this, &Slider::Follow);
    Pointer().onDrag.Add(this, &Slider::Follow);
    // So that a list around it does not scroll while the knob is held.
    GetItem().setKeepMouseGrab(true);
}

void Slider::Follow(const PointerEvent& event) {
    if (event.button != MouseButton::Left)
        return;
    const float travel = std::max(Get("travel", 1.0F), 1.0F);
    // The local x is 0 in the middle of the track. With a travel of 200, -100 gives the minimum, 0
    // the midpoint and 100 the maximum; SetValue limits anything beyond.
    SetValue(Lerp(GetMin(), GetMax(), ScreenToLocal(event.position).x / travel + 0.5F));
}

void Slider::SetValue(float value, Notify notify) {
    value = std::max(GetMin(), std::min(value, GetMax()));
    if (Get("wholeNumbers", false))
        value = static_cast<float>(RoundToInt(value));
    if (value == GetValue())
        return;
    Set("value", value);
    if (notify == Notify::Yes)
        onValueChanged.Raise(value);
}

void Slider::SetRange(float min, float max) {
    Set("from", min);
    Set("to", max);
    // Comes after both ends are written, because SetValue reads them to pull the old value into
    // the new range.
    SetValue(GetValue());
}

// Qt itself edits dropdowns and fields. They are polled, so that no behaviour runs inside its event delivery.

void Dropdown::Awake() {
    // Without this the first Update could report the starting value as a change.
    announced = GetValue();
}

void Dropdown::Update() {
    if (const int value = GetValue(); std::exchange(announced, value) != value)
        onValueChanged.Raise(value);
}

void Dropdown::SetOptions(const std::vector<std::string>& options) {
    Set("options", options);
    if (GetValue() >= std::ssize(options))
        SetValue(0, Notify::No);
}

void Dropdown::SetValue(int index, Notify notify) {
    // An empty list gives an upper limit of -1, which the outer `max` raises to 0.
    index = std::max(0, std::min(index, static_cast<int>(GetOptions().size()) - 1));
    Set("value", index);
    if (notify == Notify::No)
        announced = index;
    // Raises the event now instead of at the next frame; after a silent change `announced` already
    // matches, so nothing is raised.
    Update();
}

void InputField::Awake() {
    announced = GetText();
}

void InputField::Update() {
    const std::string text = GetText();
    if (std::exchange(announced, text) != text)
        onValueChanged.Raise(text);
    if (Input::GetKeyDown(Key::Return) && IsFocused())
        onSubmit.Raise(GetText());
}

void InputField::OnDisable() {
    if (IsFocused())
        Input::ClearFocus();
}

void InputField::SetText(std::string_view text, Notify notify) {
    Set("text", text);
    // Reads the text back because the field may keep something other than what was set, and Update
    // compares against what it kept.
    const std::string kept = GetText();
    if (std::exchange(announced, kept) != kept && notify == Notify::Yes)
        onValueChanged.Raise(kept);
}

void InputField::Focus() {
    if (IsActiveInHierarchy())
        Trigger("edit");
}

void ScrollView::SetVerticalPosition(float position) {
    Trigger("cancelFlick");
    // Position 1 is the top and 0 the bottom. With content 500 high in a view of 200, position
    // 0.25 scrolls to 0.75 * 300 = 225.
    Set("contentY", (1 - Clamp01(position)) * std::max(GetContentHeight() - GetSize().y, 0.0F));
}

float ScrollView::GetVerticalPosition() const {
    const float range = GetContentHeight() - GetSize().y;
    // Content that fits the view has no range to divide by and counts as being at the top.
    return range > 0 ? 1 - Clamp01(Get("contentY", 0.0F) / range) : 1;
}

}  // namespace Vyrmane
