#pragma once

#include <string>
#include <vector>

#include "core/state/slot.h"
#include "display/view.h"
#include "platform/instances.h"
#include "platform/task.h"

namespace Vyrmane {
class Card;
class Game;
struct CardData;
namespace FX {
class BoardCardFX;
}
namespace UI {
class AbilityButton;
class CardUI;
}  // namespace UI
}  // namespace Vyrmane

namespace Vyrmane::Client {

/// The badge of the equipment that a board card wears.
class BoardCardEquip : public View {
public:
    /// Null hides the badge.
    void SetEquip(const Card* card);
    void Hide();

    bool IsFocus() const { return focus && !equip_uid.empty(); }
    Card* GetCard() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override { focus = false; }

private:
    Image* equip_sprite = nullptr;
    std::string equip_uid;
    bool focus = false;
};

/// The view of one card on the board. It outlives the card's stay there by the length of its death.
class BoardCard : public View, public Family<BoardCard> {
public:
    /// Dying views included.
    static BoardCard* Get(std::string_view uid);
    static BoardCard* GetFocus();
    static void UnfocusAll();
    static BoardCard* GetNearest(Vec2 position, const BoardCard* skip, float range);
    static BoardCard* GetNearestPlayer(Vec2 position, int skip_player_id, const BoardCard* skip, float range);
    static int GetNbCardsBoardPlayer(int player_id);

    void SetCard(const Card& card);
    void Kill();
    /// Keeps the health that is shown until a projectile has landed.
    void DelayDamage(int damage, float duration);
    void SetOrder(int value) { order = value; }
    int GetOrder() const { return order; }

    /// These are null when the state no longer holds the card.
    Card* GetCard() const;
    const CardData* GetCardData() const;
    Card* GetEquipCard() const;
    /// The equipment while its badge has the focus, else the card.
    Card* GetFocusCard() const;

    const std::string& GetCardUID() const { return card_uid; }
    Slot GetSlot() const;
    FX::BoardCardFX* GetCardFX() const;
    bool IsDead() const { return destroyed; }
    bool IsFocus() const { return focus; }
    bool IsEquipFocus() const { return equipment && equipment->IsFocus(); }
    bool IsDamagedDelayed() const { return delayed_damage_timer > 0; }

    /// Titles and numbers, such as "护甲 2, 飞行".
    std::string GetStatusText() const;
    std::string GetTraitText() const;

    Event<> onKill;

protected:
    void Awake() override;
    void Update() override;

private:
    struct StatusBadge {
        Widget* node;
        Text* text;
    };

    Vec2 GetTargetPos() const;
    void ShowFace(const Card& card);
    void ShowReadiness(const Game& game, const Card* card);
    void ShowAbilityButtons(const Game& game, const Card* card);
    bool ShowStatusBar(const Card& card);
    void OnPress(const PointerEvent& event);
    Task<> Vanish();

    UI::CardUI* card_ui = nullptr;
    Widget* card_shadow = nullptr;
    Widget* canvas = nullptr;  ///< All that is drawn over the face.
    Widget* armor_icon = nullptr;
    Text* armor = nullptr;
    Widget* attack_mark = nullptr;
    Widget* ability_mark = nullptr;
    Widget* status_group = nullptr;
    std::vector<StatusBadge> badges;
    BoardCardEquip* equipment = nullptr;
    std::vector<UI::AbilityButton*> buttons;

    std::string card_uid;
    bool destroyed = false;
    bool focus = false;
    int order = 0;
    float timer = 0;  ///< Seconds since it appeared, or since it was killed.
    float delayed_damage_timer = 0;
    int prev_hp = 0;  ///< The health that is shown.
    std::optional<Vec2> back_to_hand_target;
};

}  // namespace Vyrmane::Client
