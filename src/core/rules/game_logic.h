#pragma once

#include <map>

#include "core/content/deck_data.h"
#include "core/rules/resolve_queue.h"
#include "core/state/game.h"
#include "core/state/game_action.h"
#include "platform/event.h"
#include "platform/random.h"
#include "tools/list_swap.h"

namespace Vyrmane::Gameplay {

/// The rules engine: the only code that changes a `Game` once it has started.
///
/// An operation that the rules forbid, or that lacks a card or player, changes nothing and raises nothing.
/// Whose turn it is, is for the caller to check. Operations are virtual so that a variant of the rules can
/// override them; queued work goes through the override too. An engine and its game belong to one thread.
///
/// A match replays exactly when both `GetRandom()` and `GameTool::GetRandom()` are seeded.
class GameLogic {
public:
    /// The highest answer to a cost prompt.
    static constexpr int kMaxSelectedCost = 9;
    /// A saved deck comes from a peer, so no more cards than this are made from it.
    static constexpr size_t kMaxSavedDeckCards = 500;

    Event<> onGameStart;
    Event<Player*> onGameEnd;  ///< The winner; null for a draw.
    Event<> onTurnStart;
    Event<> onTurnPlay;
    Event<> onTurnEnd;
    Event<Card*, Slot> onCardPlayed;
    Event<Card*, Slot> onCardSummoned;
    Event<Card*, Slot> onCardMoved;
    Event<Card*> onCardTransformed;
    Event<Card*> onCardDiscarded;
    Event<int> onCardDrawn;  ///< The number asked for, even when fewer were drawn.
    Event<int> onRollValue;
    Event<const AbilityData*, Card*> onAbilityStart;              ///< Ability, caster.
    Event<const AbilityData*, Card*, Card*> onAbilityTargetCard;  ///< Ability, caster, target.
    Event<const AbilityData*, Card*, Player*> onAbilityTargetPlayer;
    Event<const AbilityData*, Card*, Slot> onAbilityTargetSlot;
    Event<const AbilityData*, Card*> onAbilityEnd;
    Event<Card*, Card*> onAttackStart;  ///< Attacker, target.
    Event<Card*, Card*> onAttackEnd;
    Event<Card*, Player*> onAttackPlayerStart;
    Event<Card*, Player*> onAttackPlayerEnd;
    Event<Card*, int> onCardDamaged;
    Event<Card*, int> onCardHealed;
    Event<Player*, int> onPlayerDamaged;
    Event<Player*, int> onPlayerHealed;
    Event<Card*, Card*> onSecretTrigger;  ///< Secret, triggering card.
    Event<Card*, Card*> onSecretResolve;
    Event<> onRefresh;  ///< The state has changed in a way that clients must redraw.

    /// The live form, paced by `Update`. The game must outlive its use here.
    explicit GameLogic(Game* game);
    /// With `is_ai`, the prediction form: no delays and no history. It has no game until `SetData`.
    explicit GameLogic(bool is_ai);
    virtual ~GameLogic() = default;

    /// Moves the engine to another game. Pending work is dropped, since it refers to the old game's cards.
    virtual void SetData(Game* game);
    virtual void Update(float seconds) { resolve_queue.Update(seconds); }
    virtual void RefreshData() { onRefresh.Raise(); }
    virtual void ClearResolve() { resolve_queue.Clear(); }
    /// Player actions must wait while this holds.
    virtual bool IsResolving() const { return resolve_queue.IsResolving(); }
    virtual bool IsGameStarted() const { return game_data->HasStarted(); }
    virtual bool IsGameEnded() const { return game_data->HasEnded(); }
    virtual Game* GetGameData() const { return game_data; }
    Game* GameData() const { return game_data; }
    Random& GetRandom() { return random; }
    ResolveQueue& GetResolveQueue() { return resolve_queue; }

    // Set-up and turns: game_logic_turns.cpp.

    /// Gives the seat the deck's hero. The first seat to be set up also provides the deck that both draw
    /// from.
    virtual void SetShareDeck(Player* player, const DeckData& deck);
    virtual void SetShareDeck(Player* player, const UserDeckData& deck);
    /// Has `StartGame` fill the seat's character row from a saved deck. A seat without one, or whose saved
    /// deck has no characters, gets the premade deck named by `char_deck`, or else the starting characters.
    virtual void SetCharacterDeck(Player* player, const UserDeckData& deck);
    virtual void StartGame();
    virtual void StartTurn();
    virtual void StartNextTurn();
    virtual void StartMainPhase();
    virtual void EndTurn();
    /// `winner` is a seat, or -1 for a draw.
    virtual void EndGame(int winner);
    /// The end-turn request, and what a turn timer does at zero: cancels any prompt and ends the turn.
    virtual void NextStep();
    virtual void CheckForWinner();
    virtual void ClearTurnData();

    // Playing, moving and drawing: game_logic_cards.cpp.

    /// Plays a card of its owner's character row.
    virtual void PlayCharacter(Card* card, Slot slot, bool skip_cost = false);
    /// Plays a card of its owner's hand.
    virtual void PlayCard(Card* card, Slot slot, bool skip_cost = false);
    virtual void MoveCard(Card* card, Slot slot, bool skip_cost = false);
    virtual void ShuffleDeck(CardList& cards);
    /// Stops at a full hand. An empty deck is refilled from the discard pile.
    virtual void DrawCard(Player* player, int count = 1);
    virtual Card* SummonCopy(Player* player, const Card* copy, Slot slot);
    virtual Card* SummonCopyHand(Player* player, const Card* copy);
    /// Creates a card and plays it for free. Null when the slot is not an empty board slot.
    virtual Card* SummonCard(Player* player, const CardData* definition, const VariantData* variant,
                             Slot slot);
    virtual Card* SummonCardHand(Player* player, const CardData* definition, const VariantData* variant);
    virtual Card* TransformCard(Card* card, const CardData* definition);
    virtual void EquipCard(Card* bearer, Card* equipment);
    virtual void UnequipAll(Card* bearer);
    /// Takes the card out of its former owner's piles and puts it in none of the new owner's.
    virtual void ChangeOwner(Card* card, Player* owner);

    // Combat and damage: game_logic_combat.cpp. With `skip_cost`, an attack is not counted against the
    // attacker.

    virtual void AttackTarget(Card* attacker, Card* target, bool skip_cost = false);
    virtual void ResolveAttack(Card* attacker, Card* target, bool skip_cost);
    virtual void ResolveAttackHit(Card* attacker, Card* target, bool skip_cost);
    virtual void AttackPlayer(Card* attacker, Player* target, bool skip_cost = false);
    virtual void ResolveAttackPlayer(Card* attacker, Player* target, bool skip_cost);
    virtual void ResolveAttackPlayerHit(Card* attacker, Player* target, bool skip_cost);
    virtual void ExhaustBattle(Card* attacker);
    /// Restarts the attacker's queued attacks against another target.
    virtual void RedirectAttack(Card* attacker, Card* new_target);
    virtual void RedirectAttack(Card* attacker, Player* new_target);
    virtual void DamagePlayer(Card* attacker, Player* target, int value);
    virtual void HealCard(Card* target, int value);
    virtual void HealPlayer(Player* target, int value);
    /// Damage that no card deals, such as poison: shell and armor do not stop it, and nobody gets the kill.
    virtual void DamageCard(Card* target, int value);
    virtual void DamageCard(Card* attacker, Card* target, int value, bool spell_damage = false);
    virtual void KillCard(Card* attacker, Card* target);
    /// Resets the card and sends it to the discard pile, or a character to its row. Death abilities fire only
    /// for a card that was in play.
    virtual void DiscardCard(Card* card);

    // Abilities: game_logic_abilities.cpp.

    virtual void CastAbility(Card* card, const AbilityData* ability);
    /// From 1 to `dice`.
    int RollRandomValue(int dice) { return RollRandomValue(1, dice + 1); }
    /// From `min` up to but not including `max`.
    virtual int RollRandomValue(int min, int max);
    /// Triggers the caster's abilities of that type, then those of its equipment.
    virtual void TriggerCardAbilityType(AbilityTrigger type, Card* caster, Card* triggerer);
    virtual void TriggerCardAbilityType(AbilityTrigger type, Card* caster, Player* triggerer);
    /// The same for every hero and board card.
    virtual void TriggerOtherCardsAbilityType(AbilityTrigger type, Card* triggerer);
    /// The same for one seat's hero and board cards, each as its own triggerer.
    virtual void TriggerPlayerCardsAbilityType(Player* player, AbilityTrigger type);
    /// Queues the ability if its trigger conditions hold now. Targets are gathered when it resolves.
    virtual void TriggerCardAbility(const AbilityData* ability, Card* caster);
    virtual void TriggerCardAbility(const AbilityData* ability, Card* caster, Card* triggerer);
    virtual void TriggerCardAbility(const AbilityData* ability, Card* caster, Player* triggerer);
    /// Queues the test of the trigger conditions itself.
    virtual void TriggerAbilityDelayed(const AbilityData* ability, Card* caster, Card* triggerer);

    // The steps of resolving one ability. Their arguments are never null, except the triggerer.
    virtual void ResolveCardAbility(const AbilityData* ability, Card* caster, Card* triggerer);
    /// True when it opened a prompt, whose answer finishes the ability.
    virtual bool ResolveCardAbilitySelector(const AbilityData* ability, Card* caster);
    virtual void ResolveCardAbilityPlayTarget(const AbilityData* ability, Card* caster);
    virtual void ResolveCardAbilityPlayers(const AbilityData* ability, Card* caster);
    virtual void ResolveCardAbilityCards(const AbilityData* ability, Card* caster);
    virtual void ResolveCardAbilitySlots(const AbilityData* ability, Card* caster);
    virtual void ResolveCardAbilityCardData(const AbilityData* ability, Card* caster);
    virtual void ResolveCardAbilityNoTarget(const AbilityData* ability, Card* caster);
    virtual void ResolveEffectTarget(const AbilityData* ability, Card* caster, Player* target);
    virtual void ResolveEffectTarget(const AbilityData* ability, Card* caster, Card* target);
    virtual void ResolveEffectTarget(const AbilityData* ability, Card* caster, Slot target);
    virtual void ResolveEffectTarget(const AbilityData* ability, Card* caster, const CardData* target);
    virtual void AfterAbilityResolved(const AbilityData* ability, Card* caster);

    // Ongoing effects: game_logic_ongoing.cpp.

    virtual void UpdateOngoing();
    /// Wipes every ongoing bonus and works them all out afresh.
    virtual void UpdateOngoingCards();
    /// Discards the cards that have no hp left and the equipment that has no bearer.
    virtual void UpdateOngoingKills();
    virtual void UpdateOngoingAbilities(Player* player, Card* card);
    virtual void AddOngoingStatusBonus(Card* card, const CardStatus& status);

    // Secrets: game_logic_secrets.cpp. At most one goes off per call, the newest first; true when one did.

    virtual bool TriggerPlayerSecrets(Player* player, AbilityTrigger trigger);
    /// The secrets of the seats whose turn it is not.
    virtual bool TriggerSecrets(AbilityTrigger trigger, Card* triggerer);
    virtual void ResolveSecret(AbilityTrigger trigger, Card* secret, Card* triggerer);

    // Prompts: game_logic_prompts.cpp. A refused answer leaves the prompt open.

    virtual void SelectCard(Card* target);
    virtual void SelectPlayer(Player* target);
    virtual void SelectSlot(Slot target);
    virtual void SelectChoice(int index);
    virtual void SelectCost(int amount);
    /// Abandons the waiting ability, or takes back the card whose cost was being chosen.
    virtual void CancelSelection();
    virtual void GoToSelectTarget(const AbilityData* ability, Card* caster);
    virtual void GoToSelectorCard(const AbilityData* ability, Card* caster);
    virtual void GoToSelectorChoice(const AbilityData* ability, Card* caster);
    virtual void GoToSelectorCost(Card* card);

private:
    /// The ability that the open prompt belongs to.
    struct Prompt {
        const AbilityData* ability = nullptr;
        Card* caster = nullptr;

        explicit operator bool() const { return ability && caster; }
    };

    /// One of this engine's operations as a callback for the queue, small enough not to allocate.
    template <auto kOperation>
    auto Bind() {
        return [this](auto... args) { (this->*kOperation)(args...); };
    }

    template <class... Details>
    void AddHistory(const Card& owned_by, uint16_t type, Details... details) {
        if (!is_ai_predict) {
            game_data->GetOwner(owned_by).AddHistory(type, details...);
        }
    }

    void DealCharacters(Player& player);
    void ReadyBoardCards(Player& player);
    void PutInPlay(Card& card, Slot slot, bool skip_cost);
    void TriggerPlayAbilities(Card* card);
    bool TriggerNewestSecret(Player& player, AbilityTrigger trigger, Card* triggerer);
    void OpenPrompt(SelectorType type, std::string_view ability_id, const Card& caster);
    Prompt GetPrompt(SelectorType expected) const;
    template <class Target>
    void AnswerPrompt(Prompt prompt, Target target);
    void CancelPlayCard();

    Game* game_data = nullptr;
    ResolveQueue resolve_queue;
    bool is_ai_predict = false;
    Random random;
    std::map<int, UserDeckData> character_decks;  ///< By seat.

    // Scratch lists for gathering targets. Each is valid until the next gathering of its kind.
    ListSwap<Card*> card_array;
    ListSwap<Player*> player_array;
    ListSwap<Slot> slot_array;
    ListSwap<const CardData*> card_data_array;
};

}  // namespace Vyrmane::Gameplay
