#pragma once

#include <string>
#include <vector>

#include "display/view.h"

namespace Vyrmane::UI {

/// What the pickers share. Each is the behaviour of a `Stepper`, or of any node with some of the parts
/// "left", "right", "select_text" and "select_img".
class StepSelector : public View {
public:
    void OnClickLeft() { OnClickStep(-1); }
    void OnClickRight() { OnClickStep(1); }
    /// A locked picker ignores its buttons.
    void SetLocked(bool locked) { is_locked = locked; }

    Event<> onChange;  ///< After each click, even one that changed nothing.

protected:
    void Awake() override;
    virtual void Move(int step) = 0;
    void ShowText(std::string_view text);

private:
    void OnClickStep(int step);

    bool is_locked = false;
};

/// Picks a number from `value_min` to `value_max`.
class NumberSelector : public StepSelector {
public:
    void SetValue(int wanted);
    void SetMin(int min) { value_min = min; }
    void SetMax(int max) { value_max = max; }

    int value = 0;
    int value_min = 0;
    int value_max = 0;

protected:
    void Awake() override;
    void Start() override { SetValue(0); }
    void Move(int step) override { SetValue(value + step); }
};

/// Picks one of `options`, going round at the ends. Without options, a default one counts as selected.
template <class Option>
class CyclicSelector : public StepSelector {
public:
    using Value = decltype(Option::value);

    virtual void SetIndex(int index) { Select(index); }

    /// Selects the last option of that value, if there is one.
    void SetValue(const Value& wanted) {
        for (int i = 0; i < std::ssize(options); ++i)
            position = options[i].value == wanted ? i : position;
        ShowSelected();
    }

    Option GetSelected() const {
        return position >= 0 && position < std::ssize(options) ? options[position] : Option{};
    }
    Value GetSelectedValue() const { return GetSelected().value; }

    std::vector<Option> options;

protected:
    void Start() override { SetIndex(0); }
    void Move(int step) override {
        if (const int count = static_cast<int>(options.size()); count > 0)
            Select((position + count + step) % count);
    }
    virtual void ShowSelected() = 0;

    void Select(int index) {
        position = index;
        ShowSelected();
    }

private:
    int position = 0;
};

struct OptionString {
    std::string value;
    std::string title;
};

struct OptionInt {
    int value = 0;
    std::string title;
};

struct OptionImage {
    std::string value;
    std::string image;
};

class OptionSelector : public CyclicSelector<OptionString> {
public:
    std::string GetSelectedTitle() const { return GetSelected().title; }

protected:
    void Awake() override;
    void ShowSelected() override { ShowText(GetSelectedTitle()); }
};

class OptionSelectorInt : public CyclicSelector<OptionInt> {
protected:
    void Awake() override;
    void ShowSelected() override;
};

class OptionSelectorImage : public CyclicSelector<OptionImage> {
public:
    /// Unlike the other pickers', this raises `onChange`.
    void SetIndex(int index) override;
    std::string GetSelectedImage() const { return GetSelected().image; }

protected:
    void Awake() override;
    void ShowSelected() override;
};

}  // namespace Vyrmane::UI
