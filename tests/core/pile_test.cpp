/*
 * Checks that no card is lost, doubled or left half equipped, whatever moves it. Crowd lays out a
 * table with cards in all the piles; one test then turns each listed effect on each card of a
 * fresh crowd, and the other plays cards with a chosen cost and cancels them. Both ask
 * FindBrokenInvariant whether the game is still sound, and the first also asks FindLooseEquipment
 * about the link between a bearer and its equipment. Targets are picked by index, so Crowd has to
 * create its cards in the same order each time.
 */
#include <fmt/core.h>

#include "match_test.h"

namespace Vyrmane::Testing {
namespace {

using Piles = FixtureTest;

/// A card in every pile of both seats and of the shared deck and discard; seat 0's knight wears a sword.
struct Crowd : Table {
    // The knight and the giant are placed by their member initialisers, which run after the Table
    // base is built and before this body. Both therefore stand on the board when they are given
    // their swords.
    Crowd() {
        for (Player& seat : game.players) {
            seat.hero = Card::Create(game, *CardData::Get("sage"), nullptr, seat);
            const int side = seat.player_id;
            PutOnBoard("soldier", {2, 1, side});
            Put("bolt", side);
            Put("archer", side);
            Put("trap", side, &Player::cards_secret);
            Put("wall", side, &Player::cards_temp);
            Put("giant", side, &Player::cards_character);
        }
        logic.EquipCard(knight, Put("sword", 0));
        logic.EquipCard(giant, Put("sword", 1));
        PutInDeck("bolt");
        PutInDeck("knight");
        // PutInDeck appends the snipe to the shared deck and returns it. The same pointer goes to
        // the discard pile, and pop_back then takes it off the deck, so it ends up in one pile
        // only.
        game.shared_discard.push_back(PutInDeck("snipe"));
        game.shared_deck.pop_back();
    }

    /// Whatever the invariants do not already say about worn equipment.
    std::string FindLooseEquipment() const {
        // Follows the link both ways, since either half can break alone: the uid on a board card
        // must lead to equipment of the same seat, and each worn equipment needs a bearer in its
        // own seat. A sword left behind when its knight changes seats would fail here. The first
        // mismatch is returned, and an empty text means there is none.
        for (const Player& seat : game.players) {
            for (const Card* card : seat.cards_board) {
                if (!card->equipped_uid.empty() && !seat.GetEquipCard(card->equipped_uid)) {
                    return card->card_id + " wears what is not worn";
                }
            }
            for (const Card* equipment : seat.cards_equip) {
                if (!seat.GetBearerCard(equipment)) {
                    return equipment->card_id + " is worn by nobody";
                }
            }
        }
        return "";
    }

    Card* knight = PutOnBoard("knight", {1, 1, 0});
    Card* giant = PutOnBoard("giant", {3, 2, 1});
};

TEST_F(Piles, EveryEffectLeavesEachCardInOnePile) {
    // Each entry is the inside of a JSON list, so one string can hold several effects that resolve
    // in turn. The combinations matter: EffectChangeOwner leaves a card in no pile, and the effect
    // after it has to cope with that.
    const char* const effects[] = {
        R"("EffectDiscard")",
        R"("EffectDestroy")",
        R"("EffectDestroyEquip")",
        R"("EffectPlay")",
        R"("EffectChangeOwner")",
        R"({"class": "EffectChangeOwner", "owner_opponent": true})",
        R"({"class": "EffectChangeOwner", "owner_opponent": true}, "EffectPlay")",
        R"({"class": "EffectChangeOwner", "owner_opponent": true}, {"class": "EffectSendPile", "pile": "Hand"})",
        R"({"class": "EffectSendPile", "pile": "Deck"})",
        R"({"class": "EffectSendPile", "pile": "Discard"})",
        R"({"class": "EffectSendPile", "pile": "Hand"})",
        R"({"class": "EffectSendPile", "pile": "Temp"})",
        R"({"class": "EffectSendPile", "pile": "Character"})",
        R"({"class": "EffectSendPile", "pile": "Board"})",
        R"({"class": "EffectSendPile", "pile": "Equipped"})",
        R"({"class": "EffectCreate", "create_pile": "Deck"})",
        R"({"class": "EffectCreate", "create_pile": "Discard", "create_opponent": true})",
        R"({"class": "EffectCreate", "create_pile": "Hand"})",
        R"({"class": "EffectCreate", "create_pile": "Temp", "create_opponent": true})",
        R"({"class": "EffectCreate", "create_pile": "Board"})",
        R"("EffectClearTemp")",
        R"({"class": "EffectSummon", "summon": "soldier"})",
        R"({"class": "EffectTransform", "transform_to": "sword"})",
        R"({"class": "EffectTransform", "transform_to": "giant"})",
        R"("EffectDraw", "EffectDiscard")",
        R"("EffectResetStat", {"class": "EffectSetStat", "type": "HP"}, "EffectAttack")",
        R"({"class": "EffectAddStat", "type": "HP"}, "EffectDamage", "EffectHeal")",
    };
    // The value is 0, so that a set hp kills.
    const int card_count = static_cast<int>(Crowd().game.Cards().All().size());
    // With 27 effects, 2 casters and the 21 cards that Crowd creates, this plays at least 1134
    // games.
    for (const char* effect : effects) {
        for (const bool opponent_casts : {false, true}) {
            for (int index = 0; index < card_count; ++index) {
                // Built anew for each combination, because the effect before has moved cards. The
                // index still finds the same card, as the cards are created in a fixed order.
                Crowd crowd;
                Card* target = crowd.game.Cards().All()[index].get();
                const std::string where =
                    fmt::format("{} of seat {}, {} casting", target->card_id, target->player_id,
                                opponent_casts ? "opponent" : "owner");
                SCOPED_TRACE(where + ": " + effect);
                // An ability aimed at LastTargeted reads its target from here, so the effect
                // reaches a card in any pile, the shared deck included, without a prompt.
                crowd.game.last_target = target->uid;
                crowd.Resolve(fmt::format(R"("target": "LastTargeted", "effects": [{}])", effect),
                              opponent_casts ? crowd.giant : crowd.knight);
                // A failed assertion ends the whole test at the first broken game, and the trace
                // above names the card, the caster and the effect.
                ASSERT_EQ(crowd.game.FindBrokenInvariant(), "");
                ASSERT_EQ(crowd.FindLooseEquipment(), "");
            }
        }
    }
}

/// A copy of a fixture card whose cost is chosen as it is played.
const CardData& WithChosenCost(std::string_view card_id) {
    // The copy gets an id of its own, "bolt" becoming "bolt_at_will", so the fixture card keeps
    // its fixed cost. A later call with the same card finds the copy in the catalogue and does not
    // add the id twice.
    const std::string id = fmt::format("{}_at_will", card_id);
    if (const CardData* known = CardData::Get(id)) {
        return *known;
    }
    auto definition = std::make_shared<CardData>(*CardData::Get(card_id));
    definition->id = id;
    definition->mana = CardData::kDynamicManaCost;
    return Catalogue<CardData>::Add(definition);
}

TEST_F(Piles, ACancelledCostTakesTheCardBackToItsHandAlone) {
    // Each kind of card, played on the slot that it needs, and then by `EffectPlay` from another seat's pile.
    const struct {
        const char* card_id;
        // The bolt aims at seat 1's soldier and the sword at seat 0's knight, while the soldier
        // and the wall go to slots of seat 0 that Crowd leaves empty.
        Slot slot;
    } cases[] = {
        {"bolt", {2, 1, 1}},    {"trap", Slot::None}, {"sword", {1, 1, 0}},
        {"soldier", {3, 1, 0}}, {"wall", {3, 2, 0}},
    };
    for (const auto& [card_id, slot] : cases) {
        SCOPED_TRACE(card_id);
        Crowd crowd;
        Card* card = Card::Create(crowd.game, WithChosenCost(card_id), nullptr, crowd.Seat(0));
        crowd.Seat(0).cards_hand.push_back(card);
        crowd.logic.PlayCard(card, slot);
        ASSERT_EQ(crowd.game.selector, SelectorType::SelectorCost);
        crowd.logic.CancelSelection();
        // The mana is still at 10: no cost was chosen, so there is nothing to pay and nothing to
        // give back.
        EXPECT_EQ(crowd.Seat(0).mana, 10);
        EXPECT_EQ(crowd.Seat(0).cards_hand.back(), card);
        EXPECT_FALSE(crowd.game.IsInDiscard(card) || crowd.game.IsOnBoard(card) ||
                     crowd.game.IsEquipped(card));
        // The new sword pushes out the one the knight wore, and cancelling brings back only the
        // card that was played. The knight is therefore bare after the sword's case and still
        // armed after the others.
        EXPECT_EQ(crowd.knight->equipped_uid.empty(), std::string_view(card_id) == "sword");

        // ChangeOwner leaves the card in no pile, so the test puts it into seat 1's hand itself.
        crowd.logic.ChangeOwner(card, &crowd.Seat(1));
        crowd.Seat(1).cards_hand.push_back(card);
        crowd.game.last_played = card->uid;
        // The knight of seat 0 is the caster, so the card is played for seat 0 out of seat 1's
        // hand. When the cost is cancelled, it lands in the hand of the seat that played it, not
        // in the one it came from.
        crowd.Resolve(R"("target": "LastPlayed", "effects": ["EffectPlay"])", crowd.knight);
        crowd.logic.CancelSelection();
        EXPECT_EQ(crowd.game.FindBrokenInvariant(), "");
        EXPECT_EQ(crowd.Seat(0).cards_hand.back(), card);
    }
}

}  // namespace
}  // namespace Vyrmane::Testing
