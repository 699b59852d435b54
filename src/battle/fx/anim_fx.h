#pragma once

#include <deque>
#include <functional>
#include <string>

#include "display/view.h"

namespace Vyrmane::FX {

/// Runs timed steps on a widget, one after the other.
class SequenceFX : public View {
public:
    /// Waits, then calls.
    void Callback(float duration, std::function<void()> callback);
    /// Drops every step, the running one included.
    void Clear();

protected:
    struct AnimAction {
        float duration = 1;
        std::function<void()> begin;
        /// Given the share of the duration that the frame stands for.
        std::function<void(float)> advance;
        std::function<void()> callback;
    };

    /// The object's `T`, added if need be, emptied and aimed at `widget`.
    template <class T>
    static T& Restart(SceneObject& object, Widget& widget) {
        T* found = object.Find<T>();
        T& anim = found ? *found : object.Add<T>();
        anim.Clear();
        anim.target = &widget;
        return anim;
    }

    void Append(AnimAction action) { sequence.push_back(std::move(action)); }
    void Update() override;

    Handle<Widget> target;

private:
    std::deque<AnimAction> sequence;
    bool begun = false;  ///< Of the first action.
    float timer = 0;
};

/// Moves and scales an object.
class AnimFX : public SequenceFX {
public:
    static AnimFX& Create(Widget& widget) { return Restart<AnimFX>(widget.GetObject(), widget); }

    /// `position` is in world units.
    void MoveTo(Vec2 position, float duration);
    void ScaleTo(float value, float duration);

private:
    Vec2 start_pos{0};
    Vec2 current_pos{0};
};

/// Changes the float parameters of a widget's material.
class AnimMatFX : public SequenceFX {
public:
    static AnimMatFX& Create(SceneObject& object, Widget& material) {
        return Restart<AnimMatFX>(object, material);
    }

    void SetFloat(const std::string& name, float value, float duration);

private:
    float start_val = 0;
    float current_val = 0;
};

}  // namespace Vyrmane::FX
