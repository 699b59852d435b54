/*
 * Sets up decks and runs the game from its first turn to its end. StartGame deals characters and
 * enters StartTurn, which leads through the queue to StartMainPhase; EndTurn then leads to
 * StartNextTurn, which starts the cycle again. Phase changes are queued as callbacks, and the
 * phase stored in the game decides which requests are accepted. Decks must be set before
 * StartGame. EndGame stops the cycle by clearing the queue and setting the final state.
 */
#include "core/content/gameplay_data.h"
#include "core/content/level_data.h"
#include "core/rules/game_logic.h"
#include "core/rules/pacing.h"
#include "platform/log.h"

namespace Vyrmane::Gameplay {
namespace {

/// Creates the copies that a deck lists, for `player`, leaving out unknown cards.
CardList CreateCards(Game& game, Player& player, const UserDeckData& deck, bool characters_only) {
    CardList cards;
    for (const UserCardData& entry : deck.cards) {
        const CardData* definition = CardData::Get(entry.tid);
        const VariantData* variant = VariantData::Get(entry.variant);
        if (!definition || !variant || (characters_only && !definition->IsCharacter())) {
            continue;
        }
        // The limit covers the whole list, not one entry: with room for one more card, an entry of
        // three copies adds one.
        for (int copy = 0; copy < entry.quantity && cards.size() < GameLogic::kMaxSavedDeckCards; ++copy) {
            cards.push_back(Card::Create(game, *definition, variant, player));
        }
    }
    return cards;
}

// The player's own premade deck wins over the default for the seat. Callers must handle a null
// result.
const DeckData* FindPremadeCharacters(const Player& player) {
    if (const DeckData* deck = DeckData::Get(player.char_deck)) {
        return deck;
    }
    const GameplayData& rules = GameplayData::Get();
    return player.player_id == 0 ? rules.player1_starting_characters : rules.player2_starting_characters;
}

/// Counts one turn end off statuses and cooldowns. Those of heroes, hand cards and secrets do not run down.
void CountDown(Player& player) {
    player.ReduceStatusDurations();
    // Only board cards have their cooldowns lowered.
    for (Card* card : player.cards_board) {
        card->ReduceStatusDurations();
        card->ReduceCooldowns();
    }
    std::ranges::for_each(player.cards_equip, &Card::ReduceStatusDurations);
    std::ranges::for_each(player.cards_character, &Card::ReduceStatusDurations);
}

}  // namespace

GameLogic::GameLogic(Game* game) : game_data(game), resolve_queue(game, /*skip_delay=*/false) {}

// Leaves the game pointer for SetData to supply, which must happen before other calls. Its queue
// skips delays.
GameLogic::GameLogic(bool is_ai) : resolve_queue(nullptr, /*skip_delay=*/is_ai), is_ai_predict(is_ai) {}

void GameLogic::SetData(Game* game) {
    if (game != game_data) {
        // Queued steps belong to the old game's cards and players. Setting the same game again
        // keeps them.
        resolve_queue.Clear();
    }
    game_data = game;
    resolve_queue.SetData(game);
}

void GameLogic::SetShareDeck(Player* player, const DeckData& deck) {
    SetShareDeck(player, UserDeckData(deck));
}

void GameLogic::SetShareDeck(Player* player, const UserDeckData& deck) {
    if (!player) {
        return;
    }
    player->deck = deck.tid;
    const CardData* hero = CardData::Get(deck.hero.tid);
    const VariantData* variant = VariantData::Get(deck.hero.variant);
    player->hero = hero && variant ? Card::Create(*game_data, *hero, variant, *player) : nullptr;

    // The first deck to supply cards fills the shared deck. Later calls set only the player's name
    // of deck and hero, so the order of calls matters.
    if (game_data->shared_deck.empty()) {
        game_data->AddRangeToSharedDeck(CreateCards(*game_data, *player, deck, /*characters_only=*/false));
        ShuffleDeck(game_data->shared_deck);
    }
}

// Only stores the list. DealCharacters reads it during StartGame, so a later call has no effect on
// that deal.
void GameLogic::SetCharacterDeck(Player* player, const UserDeckData& deck) {
    if (player) {
        character_decks[player->player_id] = deck;
    }
}

void GameLogic::DealCharacters(Player& player) {
    const auto deal = [&](const UserDeckData& deck) {
        const CardList dealt = CreateCards(*game_data, player, deck, /*characters_only=*/true);
        player.cards_character.insert(player.cards_character.end(), dealt.begin(), dealt.end());
        return !dealt.empty();
    };
    // Falls back to a premade deck when nothing could be dealt, which covers both a missing list
    // and one with no usable characters.
    if (deal(character_decks[player.player_id])) {
        return;
    }
    if (const DeckData* premade = FindPremadeCharacters(player)) {
        deal(UserDeckData(*premade));
    }
}

void GameLogic::StartGame() {
    Game& game = *game_data;
    if (game.HasEnded()) {
        return;
    }
    game.state = GameState::Play;
    // An even draw between the two seats, which a level with a fixed first player overrides below.
    game.first_player = random.NextDouble() < 0.5 ? 0 : 1;
    if (const LevelData* level = game.settings.GetLevel();
        level && level->first_player != LevelFirst::Random) {
        game.first_player = level->first_player == LevelFirst::Player ? 0 : 1;
    }
    game.current_player = game.first_player;
    game.turn_count = 1;

    const GameplayData& rules = GameplayData::Get();
    for (Player& player : game.players) {
        const DeckPuzzleData* puzzle = DeckPuzzleData::Get(player.deck);
        player.hp = player.hp_max = puzzle ? puzzle->start_hp : rules.hp_start;
        // StartTurn adds mana_per_turn even on the first turn: a start of 2 with 1 per turn gives
        // the first player 3.
        player.mana = player.mana_max = puzzle ? puzzle->start_mana : rules.mana_start;
        DealCharacters(player);
    }

    RefreshData();
    onGameStart.Raise();
    StartTurn();
}

void GameLogic::StartTurn() {
    Game& game = *game_data;
    if (game.HasEnded()) {
        return;
    }
    // Runs before onTurnStart, so listeners do not see targets or selections from the turn before.
    ClearTurnData();
    game.phase = GamePhase::StartTurn;
    onTurnStart.Raise();
    RefreshData();

    const GameplayData& rules = GameplayData::Get();
    Player& player = *game.GetActivePlayer();
    DrawCard(&player, rules.cards_per_turn);
    // Raises the maximum up to the cap and fills mana to it; mana left unspent is not added on
    // top.
    player.mana = player.mana_max = std::min(player.mana_max + rules.mana_per_turn, rules.mana_max);
    game.turn_timer = rules.turn_duration;
    player.history_list.clear();
    player.hp -= player.GetStatusValue(StatusType::Poisoned);
    if (player.hero) {
        player.hero->Refresh();
    }
    std::ranges::for_each(player.cards_equip, &Card::Refresh);
    ReadyBoardCards(player);
    // Needed after the poison in ReadyBoardCards, so bonuses match the cards that remain when the
    // start triggers run.
    UpdateOngoing();

    TriggerPlayerCardsAbilityType(&player, AbilityTrigger::StartOfTurn);
    TriggerPlayerSecrets(&player, AbilityTrigger::StartOfTurn);
    // The main phase waits in the queue, so EndTurn refuses requests until this callback has run.
    resolve_queue.AddCallback(Bind<&GameLogic::StartMainPhase>());
    resolve_queue.ResolveAll(Pacing::kTurnStepSeconds);
}

void GameLogic::ReadyBoardCards(Player& player) {
    // Backwards, because poison may take the card off the board.
    for (size_t index = player.cards_board.size(); index-- > 0;) {
        Card* card = player.cards_board[index];
        // A sleeping card is not refreshed, but it still takes poison damage and has its attack
        // count reset.
        if (!card->HasStatus(StatusType::Sleep)) {
            card->Refresh();
        }
        if (card->HasStatus(StatusType::Poisoned)) {
            DamageCard(card, card->GetStatusValue(StatusType::Poisoned));
        }
        if (CardCharacter* character = card->AsCharacter()) {
            character->ResetAttackCount();
        }
    }
}

void GameLogic::StartMainPhase() {
    if (game_data->HasEnded()) {
        Log::Warning("在结束阶段");
        return;
    }
    game_data->phase = GamePhase::Main;
    onTurnPlay.Raise();
    RefreshData();
}

void GameLogic::EndTurn() {
    Game& game = *game_data;
    // The phase changes just below, so a second request for the same turn is ignored.
    if (game.state != GameState::Play || game.phase != GamePhase::Main) {
        return;
    }
    game.selector = SelectorType::None;
    game.phase = GamePhase::EndTurn;
    // Counts down for all players, not just the active one, and before the end triggers, so a
    // status added by those triggers is not shortened straight away.
    std::ranges::for_each(game.players, CountDown);
    TriggerPlayerCardsAbilityType(game.GetActivePlayer(), AbilityTrigger::EndOfTurn);
    onTurnEnd.Raise();
    RefreshData();
    resolve_queue.AddCallback(Bind<&GameLogic::StartNextTurn>());
    resolve_queue.ResolveAll(Pacing::kTurnStepSeconds);
}

void GameLogic::StartNextTurn() {
    Game& game = *game_data;
    if (game.HasEnded()) {
        return;
    }
    // The settings come from a peer, so their seat count is trusted only as far as there are seats.
    const int next = game.current_player + 1;
    // With two seats, 0 moves to 1, and 1 gives 2, which is out of range and wraps to 0.
    game.current_player = next < game.settings.nb_players && game.GetPlayer(next) ? next : 0;
    // A turn number covers a full round, so it rises only when play returns to the first player.
    if (game.current_player == game.first_player) {
        ++game.turn_count;
    }
    // If this ends the game, StartTurn returns at its own check.
    CheckForWinner();
    StartTurn();
}

void GameLogic::NextStep() {
    const Game& game = *game_data;
    // A request during the opening pause was meant for the turn before, and must not cost this one.
    const bool is_opening =
        game.phase == GamePhase::StartTurn && game.selector == SelectorType::None && IsResolving();
    if (game.HasEnded() || is_opening) {
        return;
    }
    // Cancelling first returns a card still waiting for its cost to the hand and refunds its mana
    // before the turn closes.
    CancelSelection();
    resolve_queue.AddCallback(Bind<&GameLogic::EndTurn>());
    resolve_queue.ResolveAll();
}

void GameLogic::CheckForWinner() {
    int alive_count = 0;
    // Stays -1 when nobody is alive, which EndGame receives as a game without a winner.
    int survivor = -1;
    for (const Player& player : game_data->players) {
        if (!player.IsDead()) {
            ++alive_count;
            survivor = player.player_id;
        }
    }
    if (alive_count <= 1) {
        EndGame(survivor);
    }
}

void GameLogic::EndGame(int winner) {
    Game& game = *game_data;
    // The first result stands; later calls do nothing.
    if (game.HasEnded()) {
        return;
    }
    game.selector = SelectorType::None;
    // From here current_player holds the winner, or -1 for none, so it may no longer be a valid
    // seat.
    game.current_player = winner;
    game.state = GameState::GameEnded;
    game.phase = GamePhase::None;
    // Cleared before onGameEnd is raised, so steps queued earlier cannot act on a finished game.
    resolve_queue.Clear();
    onGameEnd.Raise(game.GetPlayer(winner));
    RefreshData();
}

void GameLogic::ClearTurnData() {
    Game& game = *game_data;
    resolve_queue.Clear();
    // These arrays outlive a single ability, so leftovers would carry over into the next turn.
    card_array.Clear();
    player_array.Clear();
    slot_array.Clear();
    card_data_array.Clear();
    game.selector = SelectorType::None;
    game.selected_value = 0;
    game.last_played.clear();
    game.last_target.clear();
    game.last_destroyed.clear();
    game.last_summoned.clear();
    game.ability_triggerer.clear();
    game.ability_played.clear();
}

}  // namespace Vyrmane::Gameplay
