/*
 * Plays whole matches between AIs and checks that they end, that a seed reproduces them, and that
 * the shipped cards and adventure levels hold up in play. Each test loads its content first and
 * then builds an `AIMatch` from a plan of seed, seats and decks. Most of the checking happens
 * while a match runs; the tests add what can be judged only from its outcome or over several
 * matches.
 */
#include <set>

#include <gtest/gtest.h>

#include "core/content/gameplay_data.h"
#include "core/content/level_data.h"
#include "support/ai/ai_match.h"
#include "support/platform/test_app.h"

// `AIMatch` checks the invariants after every action, and throws when one is broken.

namespace Vyrmane {
namespace {

using namespace Testing;

class Matches : public testing::Test {
protected:
    TestApp app;
};

TEST_F(Matches, EndWhoeverPlaysThemWithEveryKindOfEffect) {
    LoadFixtureContent();
    GameplayData::Edit().turn_duration = 120;  // The fixture's spells are cheap, and some draw more.
    constexpr AIType kSearch = AIType::MiniMax;
    constexpr AIType kRandom = AIType::Random;
    uint64_t seed = 0;
    for (const auto& [one, other] :
         {std::pair{kSearch, kSearch}, {kSearch, kRandom}, {kRandom, kSearch}, {kRandom, kRandom}}) {
        for (const int level : {1, 10}) {
            // Four pairings at two levels make eight matches, with seeds 1 to 8. The seed is
            // printed on failure so that the one match can be repeated.
            AIMatch match({++seed, {{{one, level}, {other, level}}}, "everything"});
            match.PlayInFrames();
            EXPECT_TRUE(match.game.HasEnded()) << "seed " << seed << ", round " << match.game.turn_count;
        }
    }
}

TEST_F(Matches, ASeedFixesTheWholeMatch) {
    LoadFixtureContent();
    const auto play = [](uint64_t seed) {
        // Level 3 is chosen on purpose: there the search misjudges at random, so its errors must
        // follow from the seed as well as the random player's choices.
        AIMatch match({seed, {{{AIType::MiniMax, 3}, {AIType::Random}}}});
        match.PlayInFrames();
        return match.game.Encode();
    };
    const Bytes outcome = play(1);
    EXPECT_EQ(play(1), outcome);
    EXPECT_NE(play(2), outcome);
}

TEST_F(Matches, EveryShippedCardGetsPlayedAndNoTurnRunsOutOfTime) {
    LoadShippedContent();
    std::set<std::string> unplayed;
    for (const CardData* card : CardData::GetAll()) {
        if (card->type != CardType::Hero) {
            unplayed.insert(card->id);
        }
    }
    const auto& decks = GameplayData::Get().ai_decks;
    constexpr uint64_t kMostMatches = 60;
    for (uint64_t seed = 0; seed < kMostMatches && !unplayed.empty(); ++seed) {
        // Neighbouring decks meet, and the modulo wraps around: the deck that seat 1 holds in one
        // match is seat 0's in the next.
        const auto deck = [&](uint64_t turn) { return decks[turn % decks.size()]->id; };
        AIMatch match({seed, {{{.char_deck = deck(seed)}, {.char_deck = deck(seed + 1)}}}});
        // `unplayed` is declared outside the loop, so it gathers plays over all matches and
        // outlives each callback that refers to it. The loop stops once it is empty.
        match.logic.onCardPlayed.Add(&app, [&](Card* card, Slot) { unplayed.erase(card->card_id); });
        EXPECT_LT(match.PlayInFrames(), GameplayData::Get().turn_duration);
        EXPECT_TRUE(match.game.HasEnded()) << "seed " << seed;
    }
    // Comparing with an empty set, rather than asking `empty()`, makes a failure list the cards
    // that were never played.
    EXPECT_EQ(unplayed, std::set<std::string>());
    EXPECT_EQ(app.log.Problems(), "");
}

TEST_F(Matches, EveryAdventureLevelCanBePlayedToItsEnd) {
    LoadShippedContent();
    for (const LevelData* level : LevelData::GetAll()) {
        AIMatch match(PlanLevel(*level, /*seed=*/1));
        match.PlayAtOnce();
        EXPECT_TRUE(match.game.HasEnded()) << level->id;
    }
}

}  // namespace
}  // namespace Vyrmane
