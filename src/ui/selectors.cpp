/*
 * Selectors that step through a range or a list of options with a left and a right button. Each
 * Awake first calls the one of StepSelector, which connects the buttons, then reads the authored
 * range or options. A click runs through OnClickStep to Move.
 */
#include "ui/selectors.h"

#include "platform/text.h"
#include "ui/parts.h"

namespace Vyrmane::UI {
namespace {

/// The authored `options`, each with its "value", read by `parse`, and one more member.
template <class Option, class Parse = std::identity>
std::vector<Option> ReadOptions(const Widget& node, const char* member, Parse parse = {}) {
    // The two lists are paired by index, so others needs an entry for each value.
    const auto values = node.GetList("options", "value");
    const auto others = node.GetList("options", member);
    std::vector<Option> options;
    for (size_t i = 0; i < values.size(); ++i)
        options.push_back({parse(values[i]), others[i]});
    return options;
}

}  // namespace

VYR_BEHAVIOUR(NumberSelector);
VYR_BEHAVIOUR(OptionSelector);
VYR_BEHAVIOUR(OptionSelectorInt);
VYR_BEHAVIOUR(OptionSelectorImage);

void StepSelector::Awake() {
    if (Button* left = Find<Button>("left"))
        left->onClick.Add(this, &StepSelector::OnClickLeft);
    if (Button* right = Find<Button>("right"))
        right->onClick.Add(this, &StepSelector::OnClickRight);
}

void StepSelector::OnClickStep(int step) {
    // The lock holds back clicks; SetValue does not look at it.
    if (is_locked)
        return;
    Move(step);
    // Raised after the move, even if the value ended up the same.
    onChange.Raise();
}

void StepSelector::ShowText(std::string_view text) {
    SetPartText(Find<Text>("select_text"), text);
}

void NumberSelector::Awake() {
    StepSelector::Awake();
    value_min = Authored("value_min", 0);
    value_max = Authored("value_max", 0);
}

void NumberSelector::SetValue(int wanted) {
    // In a range of 1 to 5, 0 becomes 1 and 9 becomes 5. Unlike std::clamp, this stays defined
    // when the minimum is above the maximum.
    value = wanted < value_min ? value_min : std::min(wanted, value_max);
    ShowText(std::to_string(value));
}

void OptionSelector::Awake() {
    StepSelector::Awake();
    options = ReadOptions<OptionString>(Node(), "title");
}

void OptionSelectorInt::Awake() {
    StepSelector::Awake();
    // A value that does not parse as a number becomes 0.
    options = ReadOptions<OptionInt>(
        Node(), "title", [](const std::string& text) { return Texts::ParseInt(text).value_or(0); });
}

void OptionSelectorInt::ShowSelected() {
    const OptionInt option = GetSelected();
    // An option of 30 with a blank title shows "30".
    ShowText(Texts::IsBlank(option.title) ? std::to_string(option.value) : option.title);
}

void OptionSelectorImage::Awake() {
    StepSelector::Awake();
    options = ReadOptions<OptionImage>(Node(), "image");
}

void OptionSelectorImage::SetIndex(int index) {
    // Selecting first lets listeners read the new option. Unlike NumberSelector's SetValue, this
    // raises onChange for calls from code too.
    Select(index);
    onChange.Raise();
}

void OptionSelectorImage::ShowSelected() {
    SetPartSprite(Find<Image>("select_img"), GetSelectedImage());
}

}  // namespace Vyrmane::UI
