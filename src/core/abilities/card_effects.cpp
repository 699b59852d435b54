/*
 * Carries out the effects that create, move, play, transform and remove cards or set off attacks.
 * Each DoEffect overload serves one kind of target, and several turn their target into another
 * kind and hand over to that overload. Attacks, kills, discards, draws and summons go through
 * GameLogic, while plain moves between piles go straight to Game. Small helpers settle which card
 * attacks and which player receives.
 */
#include "core/abilities/card_effects.h"

#include "core/rules/game_logic.h"

namespace Vyrmane {
namespace {

// The recorded cards are looked up when the effect runs, so an earlier effect of the same ability
// can change who attacks.
Card* FindAttacker(const AbilityCast& cast, EffectAttackerType type) {
    switch (type) {
        case EffectAttackerType::Self:
            return &cast.caster;
        case EffectAttackerType::AbilityTriggerer:
            return cast.game.GetCard(cast.game.ability_triggerer);
        case EffectAttackerType::LastPlayed:
            return cast.game.GetCard(cast.game.last_played);
        case EffectAttackerType::LastTargeted:
            return cast.game.GetCard(cast.game.last_target);
    }
    return nullptr;
}

// The side is relative to the caster's player, whoever owns the target.
Player& PickSeat(const AbilityCast& cast, bool opponent) {
    return opponent ? *cast.game.GetOpponentPlayer(cast.caster.player_id) : cast.game.GetOwner(cast.caster);
}

/// Puts a card that lies nowhere in a shared pile or one of `seat`. False for a pile that takes no cards this
/// way.
bool Place(Game& game, Card& card, PileType pile, Player& seat) {
    switch (pile) {
        // The deck and the discard are shared, so seat plays no part in these two cases.
        case PileType::Deck:
            game.AddToSharedDeck(&card);
            return true;
        case PileType::Discard:
            game.AddToSharedDiscard(&card);
            return true;
        case PileType::Hand:
            game.MoveToPile(&card, seat, &Player::cards_hand);
            return true;
        case PileType::Temp:
            game.MoveToPile(&card, seat, &Player::cards_temp);
            return true;
        default:
            return false;
    }
}

}  // namespace

void EffectAttack::DoEffect(const AbilityCast& cast, Card& card) const {
    cast.logic.AttackTarget(FindAttacker(cast, attacker_type), &card, /*skip_cost=*/true);
}

void EffectAttack::DoEffect(const AbilityCast& cast, Player& player) const {
    cast.logic.AttackPlayer(FindAttacker(cast, attacker_type), &player, /*skip_cost=*/true);
}

void EffectAttackRedirect::DoEffect(const AbilityCast& cast, Card& card) const {
    cast.logic.RedirectAttack(FindAttacker(cast, attacker_type), &card);
}

void EffectAttackRedirect::DoEffect(const AbilityCast& cast, Player& player) const {
    cast.logic.RedirectAttack(FindAttacker(cast, attacker_type), &player);
}

void EffectChangeOwner::DoEffect(const AbilityCast& cast, Card& card) const {
    cast.logic.ChangeOwner(&card, &PickSeat(cast, owner_opponent));
}

void EffectClearTemp::DoEffect(const AbilityCast& cast) const {
    cast.game.GetOwner(cast.caster).cards_temp.clear();
}

// The target card is ignored. Clearing once per target leaves the same empty pile as clearing
// once.
void EffectClearTemp::DoEffect(const AbilityCast& cast, Card&) const {
    DoEffect(cast);
}

// Only the definition is taken from the target, not its state in play, and the new card gets the
// caster's variant.
void EffectCreate::DoEffect(const AbilityCast& cast, Card& card) const {
    DoEffect(cast, *card.Data());
}

void EffectCreate::DoEffect(const AbilityCast& cast, const CardData& definition) const {
    Player& owner = PickSeat(cast, create_opponent);
    Card* created = Card::Create(cast.game, definition, cast.caster.Variant(), owner);
    // Recorded so that an ability aimed at LastSummoned finds the new card.
    cast.game.last_summoned = created->uid;
    Place(cast.game, *created, create_pile, owner);
}

void EffectDestroy::DoEffect(const AbilityCast& cast, Card& card) const {
    // Only a card on the board is killed, with the caster named as the killer. One elsewhere, such
    // as in a hand, is discarded.
    if (cast.game.IsOnBoard(&card)) {
        cast.logic.KillCard(&cast.caster, &card);
    } else {
        cast.logic.DiscardCard(&card);
    }
}

void EffectDestroyEquip::DoEffect(const AbilityCast& cast, Card& card) const {
    // Either half of the pair may be the target: equipment is discarded itself, and for another
    // card its equip partner is.
    cast.logic.DiscardCard(card.Data()->IsEquipment() ? &card : cast.game.GetEquipPartner(card));
}

void EffectDiscard::DoEffect(const AbilityCast& cast, Card& card) const {
    cast.logic.DiscardCard(&card);
}

// The card stands for its owner, who draws as many cards as the ability's value.
void EffectDraw::DoEffect(const AbilityCast& cast, Card& card) const {
    DoEffect(cast, cast.game.GetOwner(card));
}

void EffectDraw::DoEffect(const AbilityCast& cast, Player& player) const {
    cast.logic.DrawCard(&player, cast.ability.value);
}

void EffectPlay::DoEffect(const AbilityCast& cast, Card& card) const {
    if (cast.game.IsHero(&card)) {
        return;
    }
    Player& seat = cast.game.GetOwner(cast.caster);
    const Slot slot = seat.GetRandomEmptySlot(cast.logic.GetRandom());
    // The card joins the hand of the caster's owner, whoever held it before, and is played from
    // there. Without an empty slot it stays in that hand.
    cast.game.MoveToPile(&card, seat, &Player::cards_hand);
    if (slot != Slot::None) {
        cast.logic.PlayCard(&card, slot, /*skip_cost=*/true);
    }
}

void EffectSendPile::DoEffect(const AbilityCast& cast, Card& card) const {
    Game& game = cast.game;
    if (game.IsHero(&card)) {
        return;
    }
    // Place expects a card that lies nowhere, so it first leaves its piles and its owner's
    // cards_all. This comes before the move, while GetOwner still gives the old owner.
    game.RemoveFromPiles(&card);
    std::erase(game.GetOwner(card).cards_all, &card);

    // While a selector is open the receiver is the player who is choosing, otherwise the caster's.
    // If player 0 owns the caster and player 1 is choosing, a card sent to the hand goes to player
    // 1.
    const int receiver_id =
        game.selector != SelectorType::None ? game.selector_player_id : cast.caster.player_id;
    // A character goes back to its own owner's pile, not to the receiver's.
    if (pile == PileType::Character && card.AsCharacter()) {
        game.MoveToPile(&card, game.GetOwner(card), &Player::cards_character);
        card.Clear();
    } else if (Place(game, card, pile, *game.GetPlayer(receiver_id))) {
        card.Clear();
    }
}

// The deck is shared, so it makes no difference which player is the target.
void EffectShuffle::DoEffect(const AbilityCast& cast, Player&) const {
    cast.logic.ShuffleDeck(cast.game.shared_deck);
}

// The new card is summoned at the target's slot but for the caster's owner, whoever owns the
// target.
void EffectSummon::DoEffect(const AbilityCast& cast, Card& card) const {
    DoEffect(cast, card.slot);
}

void EffectSummon::DoEffect(const AbilityCast& cast, Player& player) const {
    cast.logic.SummonCardHand(&player, summon, cast.caster.Variant());
}

void EffectSummon::DoEffect(const AbilityCast& cast, Slot slot) const {
    cast.logic.SummonCard(&cast.game.GetOwner(cast.caster), summon, cast.caster.Variant(), slot);
}

// The target definition itself is summoned here, and the summon field is not read.
void EffectSummon::DoEffect(const AbilityCast& cast, const CardData& definition) const {
    cast.logic.SummonCardHand(&cast.game.GetOwner(cast.caster), &definition, cast.caster.Variant());
}

void EffectTransform::DoEffect(const AbilityCast& cast, Card& card) const {
    cast.logic.TransformCard(&card, transform_to);
}

}  // namespace Vyrmane
