#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "display/widget.h"

namespace Vyrmane {

/// Whether a setter that changes a control's value raises its `onValueChanged`, as the player's input does.
enum class Notify { Yes, No };

/// A `Clickable`, and so every kind of button.
class Button : public Widget {
public:
    void SetText(std::string_view text) { Set("text", text); }
    std::string GetText() const { return Get("text", ""); }

    /// Clicks it, if a player could.
    void Click();

    Event<> onClick;  ///< The left button or a finger.

protected:
    void Awake() override;
};

/// A toggle.
class Checkbox : public Button {
public:
    void SetOn(bool on, Notify notify = Notify::Yes);
    bool IsOn() const { return Get("checked", false); }

    Event<bool> onValueChanged;

protected:
    void Awake() override;
};

class Slider : public Widget {
public:
    /// Kept in the range, and rounded where the slider is authored with `wholeNumbers`.
    void SetValue(float value, Notify notify = Notify::Yes);
    float GetValue() const { return Get("value", 0.0F); }

    void SetRange(float min, float max);
    float GetMin() const { return Get("from", 0.0F); }
    float GetMax() const { return Get("to", 1.0F); }

    Event<float> onValueChanged;

protected:
    void Awake() override;

private:
    void Follow(const PointerEvent& event);
};

class Dropdown : public Widget {
public:
    /// An index that the new options lack becomes 0, silently.
    void SetOptions(const std::vector<std::string>& options);
    std::vector<std::string> GetOptions() const { return GetList("options"); }

    /// The index of the chosen option, kept within the options.
    void SetValue(int index, Notify notify = Notify::Yes);
    int GetValue() const { return Get("value", 0); }

    Event<int> onValueChanged;

protected:
    void Awake() override;
    void Update() override;

private:
    int announced = 0;
};

class InputField : public Widget {
public:
    void SetText(std::string_view text, Notify notify = Notify::Yes);
    std::string GetText() const { return Get("text", ""); }

    void SetReadOnly(bool value) { Set("readOnly", value); }
    bool IsReadOnly() const { return Get("readOnly", false); }

    /// Gives it the keyboard, if it is active. `Input::ClearFocus` takes it away.
    void Focus();
    bool IsFocused() const { return Get("editing", false); }

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onSubmit;  ///< Return was pressed in it.

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    std::string announced;
};

/// A `ScrollView`, `ScrollList` or `ScrollGrid`. Templates instantiated under it become its content.
class ScrollView : public Widget {
public:
    /// 1 is the top, 0 the bottom.
    void SetVerticalPosition(float position);
    float GetVerticalPosition() const;
    void ScrollToTop() { SetVerticalPosition(1); }

    /// Follows the content until it is set.
    void SetContentHeight(float canvas_units) { Set("fixedContentHeight", canvas_units); }
    float GetContentHeight() const { return Get("contentHeight", 0.0F); }
};

/// A `CellGrid`: places its active children in rows, before the next frame.
class Grid : public Widget {
public:
    Vec2 GetCellSize() const { return {Get("cellWidth", 0.0F), Get("cellHeight", 0.0F)}; }
    Vec2 GetSpacing() const { return Vec2(Get("spacing", 0.0F)); }
};

}  // namespace Vyrmane
