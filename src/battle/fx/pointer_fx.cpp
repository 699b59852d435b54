// The effects that follow the pointer.

#include "battle/board/game_board.h"
#include "battle/board/match_state.h"
#include "battle/hand/hand_card.h"
#include "battle/hand/player_controls.h"
#include "platform/clock.h"

namespace Vyrmane::FX {

using Client::GameBoard;
using Client::HandCard;

/// The dotted line from whatever is being aimed to the pointer. Its optional child "tip" shows with it.
class MouseLineFX : public View {
protected:
    void Awake() override {
        dot_template = Authored("dot_template", "battle/AimDot");
        // The floor keeps the loop in Update finite: with a spacing of zero or less it would never
        // cover the line.
        dot_spacing = std::max(Authored("dot_spacing", dot_spacing), kClosestSpacing);
        tip = Find("tip");
    }

    void Update() override {
        // FindSource dereferences the ready game, so it runs only once there is one.
        const View* source = Client::ReadyGame() ? FindSource() : nullptr;
        size_t used = 0;
        if (source) {
            const Vec2 start = source->Node().GetWorldPosition();
            const Vec2 way = GameBoard::RaycastMouseBoard() - start;
            // Dots start at the source and stop short of the pointer: a line of 0.5 at spacing 0.2
            // gets three, at 0, 0.2 and 0.4. A line of no length gets none, so no zero vector is
            // normalized.
            for (; static_cast<float>(used) * dot_spacing < glm::length(way); ++used) {
                // Dots are kept and reused, so the list grows only when a line is longer than
                // those before it.
                if (used == dot_list.size())
                    dot_list.push_back(Instantiate(dot_template, &Node()));
                dot_list[used]->SetWorldPosition(start +
                                                 Normalized(way) * dot_spacing * static_cast<float>(used));
            }
        }
        // Without a source `used` is still 0, which hides every dot.
        for (size_t i = 0; i < dot_list.size(); ++i)
            dot_list[i]->SetActive(i < used);
        if (tip)
            tip->SetOpacity(source ? 1 : 0);
    }

private:
    static constexpr float kClosestSpacing = 0.05F;

    // A prompt's caster comes first, then the dragged hand card, then the selected board card.
    // While a card that needs no target is dragged the result is null, and the board selection is
    // not consulted.
    static const View* FindSource() {
        if (Client::IsPickingTarget()) {
            if (const View* caster = Client::BoardCard::Get(Client::ReadyGame()->selector_caster_uid))
                return caster;
        }
        if (HandCard::GetDrag())
            return HandCard::GetAiming();
        return Client::PlayerControls::Get()->GetSelected();
    }

    std::string dot_template;
    float dot_spacing = 0.2F;  ///< World units.
    std::vector<Widget*> dot_list;
    Widget* tip = nullptr;
};

/// Shows its child "fx" at the pointer while a hand card is being aimed.
class AimTargetFX : public View {
protected:
    void Awake() override { fx = Require("fx"); }

    void Update() override {
        // The dragged card is looked up anew each frame, so the effect ends with the drag without
        // being told.
        fx->SetActive(HandCard::GetAiming() != nullptr);
        if (fx->IsActive())
            Node().SetWorldPosition(GameBoard::RaycastMouseBoard());
    }

private:
    Widget* fx = nullptr;
};

/// Shows its child "fx" while the pointer is over its node.
class HoverFX : public View {
protected:
    void Awake() override {
        Widget* fx = Require("fx");
        // Hidden from the start, because only the enter event shows it. Both handlers keep this
        // pointer, so the child must live as long as they do.
        fx->SetActive(false);
        Node().Pointer().onEnter.Add(this, [fx] { fx->SetActive(true); });
        Node().Pointer().onExit.Add(this, [fx] { fx->SetActive(false); });
    }
};

/// Trails the pointer.
class MouseFX : public View {
protected:
    void Awake() override { speed = Authored("speed", speed); }

    void Update() override {
        // Covers a share of the gap: at speed 20 and 60 frames a second, a third of it each frame.
        Node().SetWorldPosition(
            Lerp(Node().GetWorldPosition(), GameBoard::RaycastMouseBoard(), speed * Clock::DeltaTime()));
    }

private:
    float speed = 20;
};

VYR_BEHAVIOUR(MouseLineFX);
VYR_BEHAVIOUR(AimTargetFX);
VYR_BEHAVIOUR(HoverFX);
VYR_BEHAVIOUR(MouseFX);

}  // namespace Vyrmane::FX
