/*
 * Draws one card on the board and plays its arrival and its death. SetCard ties the view to a uid;
 * from then on Update looks that uid up in the match state each frame and refreshes position,
 * face, marks, buttons and badges. Kill sets destroyed, after which Update works without a card,
 * so the face stays as Kill left it until the object goes. One timer serves both phases, and
 * prev_hp with delayed_damage_timer holds back a change of health until its hit is due.
 */
#include "battle/board/board_card.h"

#include "battle/board/b_slot.h"
#include "battle/board/game_board.h"
#include "battle/board/match_state.h"
#include "battle/fx/board_card_fx.h"
#include "battle/hand/player_controls.h"
#include "battle/overlay/ability_button.h"
#include "battle/overlay/game_ui.h"
#include "platform/clock.h"
#include "platform/text.h"
#include "tools/game_tool.h"
#include "ui/card_ui.h"
#include "ui/parts.h"

namespace Vyrmane::Client {
namespace {

constexpr float kMoveSpeed = 12;       // world units a second
constexpr float kBadgeFadeSpeed = 5;   // opacity a second
constexpr float kBounceDistance = 10;  // world units
constexpr size_t kMaxBadges = 4;

// Seconds after it appears.
constexpr float kCanvasAppears = 0.15F;
constexpr float kShadowAppears = 0.4F;
// Seconds after it is killed.
constexpr float kBounceBegins = 0.5F;
constexpr float kCanvasGoes = 0.8F;
// Must stay the longest of the three. The bounce gets 1.3 - 0.5 = 0.8 seconds, so at 12 units a
// second a card covers about 9.6 units at most.
constexpr float kViewGoes = 1.3F;

constexpr int kDyingOrder = -2;
/// A held card's ability buttons reach over its neighbours.
constexpr int kHeldOrder = 20;

}  // namespace

VYR_BEHAVIOUR(BoardCard);

void BoardCard::Awake() {
    card_ui = Require<UI::CardUI>("face");
    card_shadow = Require("card_shadow");
    canvas = Require("canvas");
    armor_icon = Require("armor_icon");
    armor = Require<Text>("armor");
    attack_mark = Find("attack_mark");
    ability_mark = Find("ability_mark");
    equipment = Find<BoardCardEquip>("equipment");
    buttons = FindAll<UI::AbilityButton>();
    status_group = Find("status_group");
    if (status_group) {
        for (Widget* badge : status_group->GetChildren()) {
            if (Text* text = badge->GetObject().FindInChildren<Text>(); text && badges.size() < kMaxBadges)
                badges.push_back({badge, text});
        }
        status_group->SetOpacity(0);
    }
    canvas->SetActive(false);
    card_shadow->SetActive(false);

    PointerEvents& pointer = Node().Pointer();
    pointer.onDown.Add(this, &BoardCard::OnPress);
    pointer.onEnter.Add(this, [this] { focus |= !GameTool::IsMobile() && !UI::GameUI::IsUIOpened(); });
    // A finger that is lifted leaves the card too, and that must not undo its tap.
    pointer.onExit.Add(this, [this] { focus &= GameTool::IsMobile(); });
}

void BoardCard::SetCard(const Card& card) {
    // The uid comes first, because GetTargetPos finds the slot through it. Setting the position
    // outright lets the card start in its slot instead of sliding there.
    card_uid = card.uid;
    prev_hp = card.GetHP();
    Node().SetWorldPosition(GetTargetPos());
    ShowFace(card);
}

void BoardCard::Update() {
    const Game* game = ReadyGame();
    if (!game)
        return;
    const float delta = Clock::DeltaTime();
    delayed_damage_timer -= delta;
    timer += delta;
    if (focus && !Hits::IsOver(Node()))
        focus = false;

    Node().SetWorldPosition(MoveTowards(Node().GetWorldPosition(), GetTargetPos(), kMoveSpeed * delta));
    card_shadow->SetActive(!destroyed && timer > kShadowAppears);

    // From here on a dying card counts as no card: its buttons and marks go, its badges fade, and
    // ShowFace no longer overwrites what Kill set.
    const Card* card = destroyed ? nullptr : game->GetBoardCard(card_uid);
    const bool held = IsOwn(card) && PlayerControls::GetSelectedCard() == card;
    Node().SetSortingOrder(order + (held ? kHeldOrder : 0));
    ShowAbilityButtons(*game, held ? card : nullptr);
    if (card) {
        canvas->SetActive(timer > kCanvasAppears);
        // While a hit is pending the old number stays. If health drops from 5 to 3 with a delay of
        // 0.6 seconds, prev_hp remains 5 for that time and then becomes 3.
        if (!IsDamagedDelayed())
            prev_hp = card->GetHP();
        ShowFace(*card);
    }
    ShowReadiness(*game, card);
    if (status_group) {
        // Without a card ShowStatusBar is not run, so the badges keep their last text during the
        // fade, which takes 0.2 seconds from full opacity.
        const float target = card && ShowStatusBar(*card) ? 1 : 0;
        status_group->SetOpacity(MoveTowards(status_group->GetOpacity(), target, kBadgeFadeSpeed * delta));
    }
}

Vec2 BoardCard::GetTargetPos() const {
    // Kill restarts timer, so a bounced card first rests for half a second; until then destroyed
    // leaves place null and the target is where the view already is.
    if (back_to_hand_target && timer > kBounceBegins)
        return *back_to_hand_target;
    const Slot slot = GetSlot();
    // No slot at all equals the zone of seat 0.
    const BSlot* place = !destroyed && slot.IsValid() ? BSlot::Get(slot) : nullptr;
    return place ? place->GetPosition(slot) : Node().GetWorldPosition();
}

void BoardCard::ShowFace(const Card& card) {
    card_ui->SetCard(&card);
    card_ui->SetHP(prev_hp);
    if (card_ui->card_image)
        card_ui->card_image->SetColor(card.HasStatus(StatusType::Stealth) ? Colors::kGrey : Colors::kWhite);
    if (card_ui->hp)
        card_ui->hp->SetColor(card.damage > 0 ? Colors::kYellow : Colors::kWhite);

    const int armor_value = card.GetStatusValue(StatusType::Armor);
    armor->SetNumber(armor_value);
    armor_icon->SetActive(armor_value > 0);
    if (equipment)
        equipment->SetEquip(GetEquipCard());
}

void BoardCard::ShowReadiness(const Game& game, const Card* card) {
    const bool may_act = IsOwn(card) && IsOwnActionTurn(game);
    const bool attacks = may_act && card->CanAttack();
    const bool casts = may_act && game.HasAnyUsableAbility(card);
    card_ui->SetFrameHighlight(attacks || casts);
    UI::ShowPart(attack_mark, attacks);
    UI::ShowPart(ability_mark, casts);
}

// The card's own activated abilities take the first buttons, its equipment's the next. With three
// buttons and two such abilities on each, the last one gets none. A null card leaves used at 0, so
// the final loop hides every button.
void BoardCard::ShowAbilityButtons(const Game& game, const Card* card) {
    size_t used = 0;
    for (const Card* caster : {card, card ? game.GetEquipCard(card->equipped_uid) : card}) {
        if (!caster)
            continue;
        for (const AbilityData* ability : caster->GetAbilities()) {
            if (ability->trigger != AbilityTrigger::Activate || used == buttons.size())
                continue;
            buttons[used]->SetAbility(caster, ability);
            buttons[used++]->SetInteractable(game.CanCastAbility(caster, ability));
        }
    }
    Node().Set("button_count", static_cast<int>(used));
    for (; used < buttons.size(); ++used)
        buttons[used]->Hide();
}

// Traits and statuses share the badges, traits first. Three titled traits and two titled statuses
// fill all four badges and drop the second status; trait_count is 3, since it is set before the
// statuses are added.
bool BoardCard::ShowStatusBar(const Card& card) {
    size_t used = 0;
    const auto show = [&](const auto& entries) {
        for (const auto& entry : entries) {
            const auto* definition = entry.Data();
            if (definition && !definition->title.empty() && used < badges.size())
                badges[used++].text->SetText(Texts::Prefix(definition->title, 1));
        }
    };
    show(card.GetAllTraits());
    Node().Set("trait_count", static_cast<int>(used));
    show(card.GetAllStatus());
    for (size_t i = 0; i < badges.size(); ++i)
        badges[i].node->SetActive(i < used);
    return used > 0;
}

void BoardCard::OnPress(const PointerEvent& event) {
    PlayerControls* controls = PlayerControls::Get();
    if (!controls || destroyed || UI::GameUI::IsOverUILayer("UI"))
        return;
    if (event.button == MouseButton::Right) {
        controls->SelectCardRight(*this);
        return;
    }
    controls->SelectCard(*this);
    focus |= GameTool::IsMobile();
}

void BoardCard::DelayDamage(int damage, float duration) {
    // A hit of 0 leaves a running delay alone; another hit replaces the time left and does not add
    // to it.
    if (damage != 0)
        delayed_damage_timer = duration;
}

void BoardCard::Kill() {
    if (std::exchange(destroyed, true))
        return;
    timer = 0;
    order += kDyingOrder;
    card_shadow->SetActive(false);

    const Card* card = GetCard();
    // A card that went back to the hand keeps its health and gets a target 10 units from the world
    // origin, down the board for the viewer's own and up for another's. One that is elsewhere, or
    // that the state has lost, shows 0.
    if (card && KnownGame()->IsInHand(card)) {
        back_to_hand_target = GameBoard::Get()->GetUp() * (IsOwn(card) ? -kBounceDistance : kBounceDistance);
    } else {
        card_ui->SetHP(0);
    }
    if (card_ui->hp)
        card_ui->hp->SetColor(Colors::kYellow);
    Vanish();
    onKill.Raise();
}

Task<> BoardCard::Vanish() {
    GetObject().DestroyAfter(kViewGoes);
    co_await Seconds(kCanvasGoes);
    canvas->SetActive(false);
}

FX::BoardCardFX* BoardCard::GetCardFX() const {
    return Find<FX::BoardCardFX>();
}

}  // namespace Vyrmane::Client
