/*
 * Checks the content that ships with the game, first as data and then in play. ShippedContent
 * loads it into the shared catalogue, and its tests walk the records to look for missing files,
 * texts without their numbers, clashing badges and decks that cannot be played. ShippedCards
 * builds on it and starts a match between two seats, in which single cards are played and their
 * results compared. Expected amounts are often read from the ability records themselves, so those
 * checks follow a change in balance.
 */
#include <cstdlib>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "core/content/asset_data.h"
#include "core/content/card_attributes.h"
#include "core/content/cosmetics.h"
#include "core/content/data_loader.h"
#include "core/content/gameplay_data.h"
#include "core/content/level_data.h"
#include "core/content/pack_data.h"
#include "core/rules/game_logic.h"
#include "platform/files.h"
#include "platform/text.h"
#include "support/platform/test_app.h"

namespace Vyrmane {
namespace {

// The app member is built before the constructor body runs, so its log is already listening when
// LoadData reports a problem. Unloading first clears what an earlier test may have left in the
// catalogue, and the destructor keeps the shipped records away from the tests that follow.
class ShippedContent : public testing::Test {
protected:
    ShippedContent() {
        DataLoader::Unload();
        DataLoader::LoadData();
    }
    ~ShippedContent() override { DataLoader::Unload(); }

    Testing::TestApp app;
};

// Visits every field of a record and takes a string with a slash in it for a path, so a new
// picture or sound field is covered without a change here. The fields text and desc are prose,
// where a slash means nothing.
template <class T>
void ExpectFilesOf(const T& record) {
    ForEachField(record, [](std::string_view field, const auto& value) {
        // The parameter is a const reference, so decltype yields the reference type and the
        // comparison has to name it. Compared with plain std::string, no field would match and the
        // test would pass without checking anything.
        if constexpr (std::is_same_v<decltype(value), const std::string&>) {
            if (value.find('/') != std::string::npos && field != "text" && field != "desc") {
                EXPECT_TRUE(Files::Exists(AssetPath(value))) << value;
            }
        }
    });
}

// The fold over the comma runs one loop per kind. AssetData is a single record without such a
// list, so its test checks it separately.
template <class... Kinds>
void ExpectFilesOfAll() {
    (std::ranges::for_each(Kinds::GetAll(), [](const auto* record) { ExpectFilesOf(*record); }), ...);
}

// The sign is dropped, so a value of -2 is looked for as "2". Chained abilities are held against
// the same text, because the card has to describe the whole chain. The recursion ends only if no
// chain leads back to itself.
void ExpectNumbersIn(const std::string& text, const AbilityData& ability) {
    for (const int number : {std::abs(ability.value), ability.duration, ability.cooldown}) {
        // A 1 often goes without saying: "this turn".
        if (number > 1) {
            EXPECT_NE(text.find(std::to_string(number)), std::string::npos) << ability.id << ": " << text;
        }
    }
    for (const AbilityData* chained : ability.chain_abilities) {
        ExpectNumbersIn(text, *chained);
    }
}

TEST_F(ShippedContent, LoadsWithoutAProblem) {
    EXPECT_EQ(app.log.Problems(), "");
    EXPECT_FALSE(app.log.Contains("Deck is null"));
    EXPECT_GE(CardData::GetAllDeckbuilding().size(), 24U);
    EXPECT_NE(AvatarData::Get(""), nullptr);
    EXPECT_NE(AvatarData::Get("玄武"), nullptr);
}

TEST_F(ShippedContent, EveryPictureAndSoundExists) {
    ExpectFilesOfAll<CardData, AbilityData, TeamData, RarityData, TraitData, VariantData, PackData,
                     StatusData, AvatarData, CardbackData>();
    ExpectFilesOf(AssetData::Get());

    std::set<std::string> pictures = {""};
    for (const CardData* card : CardData::GetAll()) {
        // insert reports false when the path is already in the set, so the second of two cards
        // that share a board picture fails.
        EXPECT_TRUE(pictures.insert(card->art_board).second) << card->id << " has no picture of its own";
    }
}

TEST_F(ShippedContent, TextsStateTheNumbersOfTheirAbilities) {
    for (const CardData* card : CardData::GetAll()) {
        for (const AbilityData* ability : card->abilities) {
            ExpectNumbersIn(card->text, *ability);
        }
    }
}

// A board card's badges show one character of each title, and a card may carry any trait and status at once.
TEST_F(ShippedContent, EveryTraitAndStatusBadgeHasACharacterOfItsOwn) {
    std::map<std::string, std::string> badges;
    const auto add = [&](const std::string& title) {
        if (title.empty()) {
            return;
        }
        // The key is the first character of the title. emplace leaves an existing entry alone and
        // returns it, so on a clash `kept` is the earlier title and the message can name both.
        const auto [kept, added] = badges.emplace(Texts::Prefix(title, 1), title);
        EXPECT_TRUE(added) << title << " and " << kept->second << " show the same badge";
    };
    std::ranges::for_each(TraitData::GetAll(), [&](const TraitData* trait) { add(trait->title); });
    std::ranges::for_each(StatusData::GetAll(), [&](const StatusData* status) { add(status->title); });
    // The lower bound keeps the test from passing on a catalogue that is nearly empty.
    EXPECT_GE(badges.size(), 20U);
}

TEST_F(ShippedContent, DecksLevelsAndPacksArePlayable) {
    const GameplayData& rules = GameplayData::Get();
    // The starting characters are two single decks, wrapped into a list so that they pass through
    // the same checks.
    for (const auto& decks : {rules.free_decks,
                              rules.ai_decks,
                              rules.starter_decks,
                              {rules.player1_starting_characters, rules.player2_starting_characters}}) {
        for (const DeckData* deck : decks) {
            // The set drops repeated cards, so a deck needs deck_size different ones. A deck of
            // the right length that lists one card twice comes out one short.
            EXPECT_EQ(std::ssize(std::set(deck->cards.begin(), deck->cards.end())), rules.deck_size)
                << deck->id;
            EXPECT_TRUE(std::ranges::all_of(deck->cards, &CardData::deckbuilding)) << deck->id;
        }
    }
    for (const LevelData* level : LevelData::GetAll()) {
        // Either seat may be the one whose deck becomes the shared one.
        EXPECT_EQ(level->player_deck->cards, level->ai_deck->cards) << level->id;
        // A scene that is missing from the arena list counts 0 and one listed twice counts 2, and
        // both fail.
        EXPECT_EQ(std::ranges::count(rules.arena_list, level->scene), 1) << level->id;
    }
    for (const PackData* pack : PackData::GetAll()) {
        const std::vector<const CardData*> cards = CardData::GetAll(pack);
        EXPECT_GE(std::ssize(cards), pack->cards) << pack->id;
        for (const auto& table : {pack->rarities_1st, pack->rarities}) {
            for (const PackRarity& weight : table) {
                // A rarity that has a weight but no card in this pack could come up in a draw and
                // leave nothing to hand out.
                EXPECT_GT(std::ranges::count(cards, weight.rarity, &CardData::rarity), 0) << pack->id;
            }
        }
    }
}

/// The cards that are put together from several building blocks, played in a real match.
class ShippedCards : public ShippedContent {
protected:
    // The base class has loaded the content by now, which the share deck needs. The seed is set
    // before StartGame, so each run sees the same random course. Who opens is known only after the
    // start, so `me` and `foe` are looked up last.
    ShippedCards() {
        logic.SetData(&game);
        logic.GetRandom().Seed(1);
        for (Player& player : game.players) {
            logic.SetShareDeck(&player, *GameplayData::Get().share_deck);
        }
        logic.StartGame();
        me = game.GetActivePlayer();
        foe = game.GetOpponentPlayer(me->player_id);
        me->mana = 10;
    }
    void TearDown() override { EXPECT_EQ(game.FindBrokenInvariant(), ""); }

    Card* Play(Player* player, std::string_view id, Slot slot = {}) {
        // The card is created in the hand and played from there, for either player, even when it
        // is not that player's turn.
        Card* card = logic.SummonCardHand(player, CardData::Get(id), VariantData::GetDefault());
        logic.PlayCard(card, slot, true);
        return card;
    }
    Card* Field(Player* player, std::string_view id) {
        // Needs a free slot, since front() of an empty list is undefined.
        return Play(player, id, player->GetEmptySlots().front());
    }
    void Attack(Card* attacker, Card* target) {
        // A character that was just fielded cannot attack yet, and one that has attacked is spent.
        // Refresh makes both ready, so a test can attack several times in one turn.
        attacker->Refresh();
        logic.AttackTarget(attacker, target);
    }
    // The id must exist, as the record is dereferenced at once.
    static int ValueOf(std::string_view ability) { return AbilityData::Get(ability)->value; }

    // Declared before the logic, which is given a pointer to it. Members are destroyed in reverse
    // order, so the logic goes first.
    Game game{"match", 2};
    Gameplay::GameLogic logic{true};
    Player* me = nullptr;
    Player* foe = nullptr;
};

TEST_F(ShippedCards, TheHeroPowerCostsManaAndWorksOnceATurn) {
    const size_t hand = me->cards_hand.size();
    const AbilityData* power = me->hero->GetAbility(AbilityTrigger::Activate);
    // At 1 mana the power is too dear, at 5 it works, and the second 5 is refused because it was
    // used this turn. The hand therefore grows by exactly one.
    for (const int mana : {1, 5, 5}) {
        me->mana = mana;
        logic.CastAbility(me->hero, power);
    }
    EXPECT_EQ(me->cards_hand.size(), hand + 1);

    logic.EndTurn();
    logic.EndTurn();
    logic.CastAbility(me->hero, power);
    // The power's value is its price as a negative number, so adding it to the refilled mana gives
    // what is left.
    EXPECT_EQ(me->mana, me->mana_max + power->value);
}

TEST_F(ShippedCards, OnlyTheSecondPlayerGetsExtraManaAndOnlyOnce) {
    for (int round = 0; round < 3; ++round) {
        logic.EndTurn();
        // The lead must stay at 1 in all three rounds. If the extra mana were granted every turn,
        // it would grow to 2 and 3.
        EXPECT_EQ(foe->mana_max, me->mana_max + 1);
        foe->cards_hand.clear();
        logic.EndTurn();
    }
}

TEST_F(ShippedCards, SummonsVanishInsteadOfJoiningTheCharacterRow) {
    const CardList row = me->cards_character;
    Card* wukong = Field(me, "wukong");
    Field(me, "sadou");
    ASSERT_EQ(me->cards_board.size(), 4U);
    // Wukong was fielded first and so stands at the front. Killing the last card until wukong is
    // the last removes everything else, and the loop ends only because each kill shortens the
    // list.
    while (me->cards_board.back() != wukong) {
        logic.KillCard(wukong, me->cards_board.back());
    }
    logic.EndTurn();
    EXPECT_EQ(me->cards_character, row);
    EXPECT_TRUE(me->cards_temp.empty());
}

TEST_F(ShippedCards, PromptsAndDiceDoWhatTheTextsSay) {
    Card* target = Field(foe, "xingtian");
    Play(me, "zhenhuo");
    logic.SelectCost(3);
    // The chosen cost of 3, and 2 on top of it.
    EXPECT_EQ(target->damage, 3 + 2);

    // Cleared so that the next check sees the damage of the roll alone.
    target->damage = 0;
    Play(me, "yizhi", target->slot);
    // A roll of up to 3 uses the low ability and a higher one the other. Both outcomes are
    // covered, so the check does not depend on the seed.
    EXPECT_EQ(target->damage, ValueOf(game.rolled_value <= 3 ? "yizhi_low" : "yizhi_high"));

    // Remembered by pointer, because indices into the deck shift once a card has left it. Only the
    // first three cards are on offer, so index 3 is just outside and must be refused.
    Card* third = game.shared_deck[2];
    Play(me, "tianji");
    logic.SelectCard(game.shared_deck[3]);
    logic.SelectCard(third);
    EXPECT_EQ(me->cards_hand.back(), third);

    const int mana_max = me->mana_max;
    Play(me, "taijitu");
    logic.SelectChoice(1);
    EXPECT_EQ(me->mana_max, mana_max + 1);
}

TEST_F(ShippedCards, SecretsSpringOnTheOpponentsMoves) {
    Card* defender = Field(foe, "kuafu");
    // All four secrets wait at once, and the moves below set them off bit by bit. The empty pile
    // at the end shows that each was used up.
    for (const char* secret : {"kunxian", "tishen", "leizhen", "huanhun"}) {
        Play(foe, secret);
    }
    EXPECT_TRUE(Field(me, "kuafu")->HasStatus(StatusType::Paralysed));

    Card* attacker = Field(me, "niumowang");
    Attack(attacker, defender);
    EXPECT_EQ(attacker->damage, ValueOf("leizhen_spring"));
    // The attack was answered without a scratch on the defender, so it is still there for the
    // second one.
    EXPECT_EQ(defender->damage, 0);

    // With 1 hp left the defender falls to the next attack, which is what the last secret waits
    // for.
    defender->hp = 1;
    Attack(attacker, defender);
    EXPECT_EQ(std::ssize(foe->cards_hand), ValueOf("huanhun_spring"));
    EXPECT_TRUE(foe->cards_secret.empty());
}

TEST_F(ShippedCards, InvestitureLetsTheReaperKillWhileItsGiverStands) {
    Card* giver = Field(me, "jiangziya");
    Card* reaper = Field(me, "wuchang");
    Card* victim = Field(foe, "niumowang");
    Attack(reaper, victim);
    // Without help the reaper's attack does not kill, so the kill further down is due to the
    // giver's ability.
    ASSERT_TRUE(game.IsOnBoard(victim));

    giver->ability_chants.clear();
    logic.CastAbility(giver, giver->GetAbility(AbilityTrigger::Activate));
    logic.SelectCard(reaper);
    Attack(reaper, victim);
    EXPECT_FALSE(game.IsOnBoard(victim));

    logic.DiscardCard(giver);
    // The bonus is lent and not written into the card: once the giver has left, the attack is back
    // at the printed number.
    EXPECT_EQ(reaper->GetAttack(), reaper->Data()->attack);
}

TEST_F(ShippedCards, TheFanSendsACharacterBackUnarmedAndReady) {
    Card* target = Field(foe, "kuafu");
    Card* sword = Play(foe, "qixingjian", target->slot);
    Play(me, "bajiaoshan", target->slot);
    EXPECT_EQ(foe->cards_character.back(), target);
    // Returning to the row is not enough; the character must also be fit to be played again at
    // once.
    EXPECT_TRUE(game.CanPlayCharacter(target, foe->GetEmptySlots().front(), true));
    EXPECT_TRUE(game.IsInDiscard(sword));
}

TEST_F(ShippedCards, TheRingMendsItsBearerAtTheEndOfItsOwnersTurns) {
    Card* bearer = Field(me, "kuafu");
    Play(me, "jiezhi", bearer->slot);
    bearer->damage = 5;
    const int mend = ValueOf("jiezhi_mend");
    // The three turn ends are mine, the foe's and mine again. The middle one must not mend, so the
    // damage stays at 5 - mend before it drops once more.
    for (const int damage : {5 - mend, 5 - mend, 5 - 2 * mend}) {
        logic.EndTurn();
        EXPECT_EQ(bearer->damage, damage);
    }
}

}  // namespace
}  // namespace Vyrmane
