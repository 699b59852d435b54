/*
 * Moves cards between piles and the board. Playing a card from the hand or the character row ends
 * in PutInPlay, which takes payment, files the card by type, sets off its abilities and starts the
 * queue. Summoning creates a card in the hand and plays it by the same path at no cost. Decks and
 * discards are shared by both players, while hands, boards and equipment belong to a seat.
 */
#include <utility>

#include "core/content/gameplay_data.h"
#include "core/rules/game_logic.h"
#include "core/rules/pacing.h"

namespace Vyrmane::Gameplay {

void GameLogic::PlayCard(Card* card, Slot slot, bool skip_cost) {
    if (game_data->CanPlayCard(card, slot, skip_cost)) {
        PutInPlay(*card, slot, skip_cost);
    }
}

void GameLogic::PlayCharacter(Card* card, Slot slot, bool skip_cost) {
    if (game_data->CanPlayCharacter(card, slot, skip_cost) &&
        FindCard(game_data->GetOwner(*card).cards_character, card->uid)) {
        PutInPlay(*card, slot, skip_cost);
    }
}

void GameLogic::PutInPlay(Card& card, Slot slot, bool skip_cost) {
    Game& game = *game_data;
    Player& owner = game.GetOwner(card);
    const CardData& definition = *card.Data();
    if (!skip_cost) {
        owner.PayMana(&card);
    }

    // Taken out of every pile before it is filed again, so the card is never in two piles at once.
    owner.RemoveCardFromAllGroups(&card);
    if (definition.IsBoardCard()) {
        owner.cards_board.push_back(&card);
        card.slot = slot;
        if (CardCharacter* character = card.AsCharacter()) {
            character->attack_count = 0;
        }
    } else if (definition.IsEquipment()) {
        EquipCard(game.GetSlotCard(slot), &card);
        card.exhausted = true;
    } else if (definition.IsSecret()) {
        owner.cards_secret.push_back(&card);
    } else {
        // Other cards are discarded at once but keep their slot, which
        // ResolveCardAbilityPlayTarget reads as the target when their abilities resolve.
        game.AddToSharedDiscard(&card);
        card.slot = slot;
    }

    // Secrets stay out of the history, which would otherwise reveal them.
    if (!definition.IsSecret()) {
        AddHistory(card, GameAction::PlayCard, &card);
    }
    game.last_played = card.uid;
    UpdateOngoing();
    for (const AbilityData* ability : card.GetAbilities()) {
        // Activated abilities with a cooldown start on it, so they cannot be used right after the
        // card is played.
        if (ability->trigger == AbilityTrigger::Activate && ability->cooldown > 0) {
            card.SetCooldown(*ability, ability->cooldown);
        }
    }

    // With a cost still to be chosen, the play abilities wait, since they may depend on the
    // amount.
    if (definition.IsDynamicManaCost()) {
        GoToSelectorCost(&card);
    } else {
        TriggerPlayAbilities(&card);
    }
    RefreshData();
    onCardPlayed.Raise(&card, slot);
    resolve_queue.ResolveAll(Pacing::kPlaySeconds);
}

// Secrets are asked before the card's own abilities, and the other cards come last.
void GameLogic::TriggerPlayAbilities(Card* card) {
    TriggerSecrets(AbilityTrigger::OnPlayOther, card);
    TriggerCardAbilityType(AbilityTrigger::OnPlay, card, card);
    TriggerOtherCardsAbilityType(AbilityTrigger::OnPlayOther, card);
}

void GameLogic::MoveCard(Card* card, Slot slot, bool skip_cost) {
    if (!game_data->CanMoveCard(card, slot, skip_cost)) {
        return;
    }
    card->slot = slot;
    // Equipment keeps a slot of its own, which has to follow its bearer.
    if (Card* equipment = game_data->GetEquipCard(card->equipped_uid)) {
        equipment->slot = slot;
    }
    UpdateOngoing();
    RefreshData();
    onCardMoved.Raise(card, slot);
    resolve_queue.ResolveAll(Pacing::kMoveSeconds);
}

void GameLogic::EquipCard(Card* bearer, Card* equipment) {
    if (!bearer || !equipment || bearer->player_id != equipment->player_id || bearer->Data()->IsEquipment() ||
        !equipment->Data()->IsEquipment()) {
        return;
    }
    // The old piece must go before equipped_uid is overwritten, or the bearer would lose track of
    // it.
    UnequipAll(bearer);
    game_data->MoveToPile(equipment, game_data->GetOwner(*bearer), &Player::cards_equip);
    bearer->equipped_uid = equipment->uid;
    equipment->slot = bearer->slot;
}

void GameLogic::UnequipAll(Card* bearer) {
    if (Card* equipment =
            bearer ? game_data->GetOwner(*bearer).GetEquipCard(bearer->equipped_uid) : nullptr) {
        // The link is cut before the discard, so nothing that runs during it finds the piece still
        // worn.
        bearer->equipped_uid.clear();
        DiscardCard(equipment);
    }
}

// The hand limit is not tested here, unlike in DrawCard, so a full hand still receives the card.
Card* GameLogic::SummonCardHand(Player* player, const CardData* definition, const VariantData* variant) {
    if (!player || !definition) {
        return nullptr;
    }
    Card* card = Card::Create(*game_data, *definition, variant, *player);
    player->cards_hand.push_back(card);
    game_data->last_summoned = card->uid;
    return card;
}

Card* GameLogic::SummonCard(Player* player, const CardData* definition, const VariantData* variant,
                            Slot slot) {
    if (!slot.IsValid() || game_data->IsCardOnSlot(slot)) {
        return nullptr;
    }
    Card* card = SummonCardHand(player, definition, variant);
    if (card) {
        PlayCard(card, slot, /*skip_cost=*/true);
        onCardSummoned.Raise(card, slot);
    }
    return card;
}

Card* GameLogic::SummonCopy(Player* player, const Card* copy, Slot slot) {
    return copy ? SummonCard(player, copy->Data(), copy->Variant(), slot) : nullptr;
}

Card* GameLogic::SummonCopyHand(Player* player, const Card* copy) {
    return copy ? SummonCardHand(player, copy->Data(), copy->Variant()) : nullptr;
}

Card* GameLogic::TransformCard(Card* card, const CardData* definition) {
    if (card && definition) {
        // The variant is kept, and it stays the same card object, so pointers to it remain valid.
        card->SetCard(*definition, card->Variant());
        onCardTransformed.Raise(card);
    }
    return card;
}

void GameLogic::ChangeOwner(Card* card, Player* owner) {
    if (!card || !owner || card->player_id == owner->player_id || game_data->IsHero(card)) {
        return;
    }
    game_data->GetOwner(*card).RemoveCardFromAllGroups(card);
    game_data->GiveCard(card, *owner);
}

void GameLogic::DrawCard(Player* player, int count) {
    if (!player) {
        return;
    }
    Game& game = *game_data;
    // The limit is tested before each card: with 9 in hand, a maximum of 10 and a count of 3, one
    // card is drawn and the loop stops.
    for (int drawn = 0; drawn < count && std::ssize(player->cards_hand) < GameplayData::Get().cards_max;
         ++drawn) {
        if (game.shared_deck.empty()) {
            if (game.shared_discard.empty()) {
                break;
            }
            // The discard pile is copied into the deck before it is cleared, then shuffled, so
            // drawing can go on within the same call.
            game.AddRangeToSharedDeck(game.shared_discard);
            game.shared_discard.clear();
            ShuffleDeck(game.shared_deck);
        }
        game.MoveToPile(game.shared_deck.front(), *player, &Player::cards_hand);
    }
    onCardDrawn.Raise(count);
}

// Each position swaps with itself or a later one. With three cards the picks come from 0 to 2,
// then 1 to 2, then 2 alone. Starting the range at 0 every time would favour some orders.
void GameLogic::ShuffleDeck(CardList& cards) {
    const int count = static_cast<int>(cards.size());
    for (int index = 0; index < count; ++index) {
        std::swap(cards[index], cards[random.Range(index, count)]);
    }
}

}  // namespace Vyrmane::Gameplay
