#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/card.h"
#include "core/state/card_store.h"
#include "core/state/game_settings.h"
#include "core/state/player.h"
#include "core/state/slot.h"
#include "platform/bytes.h"
#include "platform/record.h"
#include "platform/result.h"

namespace Vyrmane {

class Random;

enum class GameState : int32_t { Connecting = 0, Play = 20, GameEnded = 99 };
VYR_ENUM_NAME(GameState)

enum class GamePhase : int32_t { None = 0, StartTurn = 10, Main = 20, EndTurn = 30 };
VYR_ENUM_NAME(GamePhase)

/// The prompt that the match is waiting on.
enum class SelectorType : int32_t {
    None = 0,
    SelectTarget = 10,    ///< A board card, a player or a slot.
    SelectorCard = 20,    ///< One card of a list.
    SelectorChoice = 30,  ///< One of several abilities.
    SelectorCost = 40,    ///< How much mana to pay.
};
VYR_ENUM_NAME(SelectorType)

/// The whole state of one match, and the rule questions that client, server and AI all ask of it.
///
/// The game owns its cards: a `Card*` is good until the game is destroyed or cloned into. Queries change
/// nothing, and answer false or null for a null argument or an unknown id. Uid fields are empty for none.
/// The rule questions are virtual, so that a variant of the rules can answer them its own way.
class Game {
public:
    std::string game_uid;
    GameSettings settings;
    int first_player = 0;
    int current_player = 0;  ///< Once the game has ended: the winner, or -1 for a draw.
    int turn_count = 0;      ///< Full rounds.
    float turn_timer = 0;    ///< Seconds left in the turn.
    GameState state = GameState::Connecting;
    GamePhase phase = GamePhase::None;
    std::vector<Player> players;
    SelectorType selector = SelectorType::None;
    int selector_player_id = 0;
    std::string selector_ability_id;
    std::string selector_caster_uid;
    std::string last_played;
    std::string last_target;
    std::string last_destroyed;
    std::string last_summoned;
    std::string ability_triggerer;  ///< The card that set off the ability now resolving.
    int rolled_value = 0;
    int selected_value = 0;                 ///< The answer to the last cost prompt.
    std::vector<AbilityId> ability_played;  ///< The abilities resolved this turn, each once.
    CardList shared_deck;                   ///< Top first.
    CardList shared_discard;
    VYR_RECORD(Game, game_uid, settings, first_player, current_player, turn_count, turn_timer, state, phase,
               players, selector, selector_player_id, selector_ability_id, selector_caster_uid, last_played,
               last_target, last_destroyed, last_summoned, ability_triggerer, rolled_value, selected_value,
               ability_played, shared_deck, shared_discard)

    /// A game without seats, to clone or decode into.
    Game() = default;
    Game(std::string uid, int nb_players);
    Game(Game&&) = default;
    Game& operator=(Game&&) = default;
    virtual ~Game() = default;

    /// Makes `dest` answer every rule question as `source` does, sharing nothing mutable with it. Allocates
    /// only for what `dest` has never had to hold. See `Player::Clone` for what is left out.
    static void Clone(const Game& source, Game& dest);
    static std::unique_ptr<Game> CloneNew(const Game& source);
    /// Copies a set of abilities, such as `ability_played`.
    static void CloneHash(const std::vector<AbilityId>& source, std::vector<AbilityId>& dest);

    /// The first broken invariant, in words, or empty when the state is sound: seats numbered in order, no
    /// null or foreign entries, one card per uid, each card in at most one pile and with its owner, one per
    /// slot.
    std::string FindBrokenInvariant() const;

    /// The state as an MS-NRBF stream, each card written once.
    Bytes Encode() const;
    /// Refuses a stream that is malformed, names an unknown card or breaks an invariant.
    static Result<std::unique_ptr<Game>> Decode(ByteView stream);

    // For the MS-NRBF reader, which also meets a game as a field of other records.
    using StoredObject = Card;
    template <class Kind>
    Kind* MakeStored() {
        return static_cast<Kind*>(&card_store.Add(std::is_same_v<Kind, CardCharacter>));
    }
    Result<> AfterLoad();

    CardStore& Cards() { return card_store; }
    const CardStore& Cards() const { return card_store; }

    // Seats and turns.

    Player* GetPlayer(int id) { return HasSeat(id) ? &players[static_cast<size_t>(id)] : nullptr; }
    const Player* GetPlayer(int id) const {
        return HasSeat(id) ? &players[static_cast<size_t>(id)] : nullptr;
    }
    Player* GetOpponentPlayer(int id) { return GetPlayer(id == 0 ? 1 : 0); }
    const Player* GetOpponentPlayer(int id) const { return GetPlayer(id == 0 ? 1 : 0); }
    Player* GetActivePlayer() { return GetPlayer(current_player); }
    const Player* GetActivePlayer() const { return GetPlayer(current_player); }
    /// The seat of one of this game's cards.
    Player& GetOwner(const Card& card) { return players[static_cast<size_t>(card.player_id)]; }
    const Player& GetOwner(const Card& card) const { return players[static_cast<size_t>(card.player_id)]; }

    bool HasStarted() const { return state != GameState::Connecting; }
    bool HasEnded() const { return state == GameState::GameEnded; }
    virtual bool AreAllPlayersReady() const;
    virtual bool AreAllPlayersConnected() const;
    virtual bool IsPlayerTurn(const Player* player) const;
    /// It is the player's turn and no prompt is open.
    virtual bool IsPlayerActionTurn(const Player* player) const;
    /// A prompt is waiting for this player, whose turn it need not be.
    virtual bool IsPlayerSelectorTurn(const Player* player) const;

    bool WasAbilityPlayed(const AbilityData& ability) const {
        return std::find(ability_played.begin(), ability_played.end(), &ability) != ability_played.end();
    }

    // Finding cards.

    Card* GetCard(std::string_view uid) const;
    Card* GetBoardCard(std::string_view uid) const { return FindInSeats(&Player::cards_board, uid); }
    Card* GetHandCard(std::string_view uid) const { return FindInSeats(&Player::cards_hand, uid); }
    Card* GetEquipCard(std::string_view uid) const { return FindInSeats(&Player::cards_equip, uid); }
    Card* GetSecretCard(std::string_view uid) const { return FindInSeats(&Player::cards_secret, uid); }
    Card* GetTempCard(std::string_view uid) const { return FindInSeats(&Player::cards_temp, uid); }
    Card* GetDeckCard(std::string_view uid) const { return FindCard(shared_deck, uid); }
    Card* GetDiscardCard(std::string_view uid) const { return FindCard(shared_discard, uid); }
    Card* GetSlotCard(Slot slot) const;
    /// The equipment that a card wears, or the bearer of an equipment.
    Card* GetEquipPartner(const Card& card) const;

    bool IsCardOnSlot(Slot slot) const { return GetSlotCard(slot) != nullptr; }
    bool IsOnBoard(const Card* card) const { return card && GetBoardCard(card->uid); }
    bool IsInHand(const Card* card) const { return card && GetHandCard(card->uid); }
    bool IsEquipped(const Card* card) const { return card && GetEquipCard(card->uid); }
    bool IsInSecret(const Card* card) const { return card && GetSecretCard(card->uid); }
    bool IsInTemp(const Card* card) const { return card && GetTempCard(card->uid); }
    bool IsInDeck(const Card* card) const { return card && GetDeckCard(card->uid); }
    bool IsInDiscard(const Card* card) const { return card && GetDiscardCard(card->uid); }
    /// Whether the card is a seat's hero, which lies in no pile and never enters one.
    bool IsHero(const Card* card) const { return card && GetOwner(*card).hero == card; }

    virtual Player* GetRandomPlayer(Random& random);
    /// Null when the seat that was drawn has no board card.
    virtual Card* GetRandomBoardCard(Random& random);
    virtual Slot GetRandomSlot(Random& random);

    // Moving cards.

    virtual void AddToSharedDeck(Card* card);
    virtual void AddToSharedDiscard(Card* card);
    virtual void AddRangeToSharedDeck(const CardList& cards);
    virtual void AddRangeToSharedDiscard(const CardList& cards);
    /// Takes the card out of whichever pile holds it, shared or not, and off its bearer.
    void RemoveFromPiles(const Card* card);
    /// Makes `owner` the card's only owner. It does not touch the piles.
    void GiveCard(Card* card, Player& owner);
    /// Takes the card from wherever it lies and gives it to `owner`, at the end of that seat's `pile`.
    void MoveToPile(Card* card, Player& owner, CardList Player::*pile);

    // Rule questions. None of them asks whose turn it is.

    /// Whether a hand card may be played on `slot`.
    virtual bool CanPlayCard(const Card* card, Slot slot, bool skip_cost = false) const;
    /// The same for a character that has recovered. It does not ask where the card lies.
    virtual bool CanPlayCharacter(const Card* card, Slot slot, bool skip_cost = false) const;
    virtual bool CanMoveCard(const Card* card, Slot slot, bool skip_cost = false) const;
    virtual bool CanAttackTarget(const Card* attacker, const Player* target, bool skip_cost = false) const;
    virtual bool CanAttackTarget(const Card* attacker, const Card* target, bool skip_cost = false) const;
    /// Whether an activated ability is ready. It does not ask where the card lies or whose ability it is.
    virtual bool CanCastAbility(const Card* card, const AbilityData* ability) const;
    /// Whether the card is a hero, on the board or worn, and the ability its own or its equipment's.
    bool WieldsAbility(const Card* card, const AbilityData* ability) const;
    /// Whether an option of a choice prompt may be taken.
    virtual bool CanSelectAbility(const Card* card, const AbilityData* ability) const;
    /// Whether a target prompt of `ability` offers this card: a card on the board that it can aim at.
    virtual bool CanSelectTarget(const Card* caster, const AbilityData* ability, const Card* target) const;
    /// Whether the card or its equipment has an activated ability that is ready and has a target.
    virtual bool HasAnyUsableAbility(const Card* card) const;
    virtual bool CanAnyPlayAbilityTrigger(const Card* card) const;
    virtual bool IsPlayTargetValid(const Card* caster, const Player* target) const;
    virtual bool IsPlayTargetValid(const Card* caster, const Card* target) const;
    /// The target is the player that the slot stands for, else the card on it, else the slot itself.
    virtual bool IsPlayTargetValid(const Card* caster, Slot target) const;

private:
    bool HasSeat(int id) const { return id >= 0 && static_cast<size_t>(id) < players.size(); }
    Card* FindInSeats(CardList Player::*pile, std::string_view uid) const;
    bool CanPlaceCard(const Card& card, Slot slot, bool skip_cost) const;

    CardStore card_store;
};

}  // namespace Vyrmane
