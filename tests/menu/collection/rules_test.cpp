// The filters, prices, deck limits and pack draws, on a small catalogue of their own.

#include <map>

#include <gtest/gtest.h>

#include "core/content/data_loader.h"
#include "menu/collection/card_prices.h"
#include "menu/collection/deck_draft.h"
#include "menu/packs/pack_draw.h"

namespace Vyrmane::UI {
namespace {

// Adds an empty definition under the id, then hands back the catalogue's entry so that the caller
// can fill in its fields.
template <class T>
T& Define(const std::string& id) {
    auto definition = std::make_shared<T>();
    definition->id = id;
    return Catalogue<T>::Add(definition);
}

class CollectionRules : public testing::Test {
protected:
    // Starts from an empty catalogue, so definitions loaded by other tests in the process cannot
    // slip into the results. Rarities and the pack come before the cards, because AddCard links to
    // both.
    CollectionRules() {
        DataLoader::Unload();
        Define<VariantData>("plain").is_default = true;
        Define<VariantData>("foil").cost_factor = 4;
        for (int rank = 1; rank <= 5; ++rank)
            Define<RarityData>(std::to_string(rank)).rank = rank;
        pack = &Define<PackData>("pack");

        // Each id is one letter, so that a list of cards reads as a word.
        AddCard("a", "哪吒", "1", 3, 2, 9, 50).team = &Define<TeamData>("sky");
        AddCard("b", "敖广", "2", 3, 2, 5, 100).text = "Rain";
        AddCard("c", "夜叉", "4", 1, 7, 5, 50);
        // The capital id is deliberate: the search text is lowercased but ids are compared as
        // written, so "C" finds c while "D" finds nothing. Card text is matched in any case.
        AddCard("D", "白泽", "5", 2, 1, 1, 20);
        // This spell and the card barred from decks below it must stay out of all filter results,
        // though a pack may still deal them.
        AddCard("s", "法术", "1", 1, 0, 0, 1).type = CardType::Spell;
        AddCard("t", "衍生", "1", 1, 0, 0, 1).deckbuilding = false;
        // The empty variant stands for the default one, so a counts as owned three times in plain.
        profile.cards = {
            {"a", "", 3}, {"b", "plain", 1}, {"b", "foil", 1}, {"c", "plain", 1}, {"D", "plain", 1}};
    }
    ~CollectionRules() override { DataLoader::Unload(); }

    CardData& AddCard(const char* id, const char* title, const char* rarity, int mana, int attack, int hp,
                      int cost) {
        auto& card = Define<CardData>(id);
        card.title = title;
        card.type = CardType::Character;
        card.rarity = RarityData::Get(rarity);
        std::tie(card.mana, card.attack, card.hp, card.cost) = std::tie(mana, attack, hp, cost);
        card.deckbuilding = true;
        card.packs = {pack};
        return card;
    }

    PackData* pack = nullptr;
    UserData profile;
};

// Sorting by attack gives c with 7, a and b with 2, then D with 1. By mana the cheapest comes
// first. With no sort given the titles follow their pinyin: Ao, Bai, Ne, Ye.
TEST_F(CollectionRules, FiltersAndSorts) {
    // The four rank switches cover ranks 1 to 4, so turning all of them on drops D, which has rank
    // 5, while leaving all off keeps it. Ownership is judged in the variant on show: b is the one
    // card owned in foil, and no card is missing in plain. Asking for owned and not owned together
    // filters nothing out.
    const std::vector<std::pair<CardFilter, std::string>> cases = {
        {{}, "bDac"},
        {{.sort = CardSort::Attack}, "cabD"},
        {{.sort = CardSort::Hp}, "acbD"},
        {{.sort = CardSort::Mana}, "cDba"},
        {{.team = TeamData::Get("sky")}, "a"},
        {{.ranks = {true, false, false, true}}, "ac"},
        {{.ranks = {true, true, true, true}}, "bac"},
        {{.search = "  "}, "bDac"},
        {{.search = "吒"}, "a"},
        {{.search = "rAIN"}, "b"},
        {{.search = "C"}, "c"},
        {{.search = "D"}, ""},
        {{.foil = true}, "bDac"},
        {{.foil = true, .sort = CardSort::Attack}, "bDca"},
        {{.owned = true, .foil = true}, "b"},
        {{.not_owned = true, .foil = true}, "Dac"},
        {{.owned = true, .not_owned = true, .foil = true}, "bDac"},
        {{.not_owned = true}, ""},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        std::string word;
        for (const CardDataQ& entry : cases[i].first.Select(profile))
            word += entry.card->id;
        EXPECT_EQ(word, cases[i].second) << "case " << i;
    }
}

TEST_F(CollectionRules, Prices) {
    // At half price, odd costs land on a half and go to the even neighbour: 3 gives 1.5 and then
    // 2, 5 gives 2.5 and also 2.
    GameplayData::Edit().sell_ratio = 0.5F;
    CardData card;
    for (const auto& [cost, sold_for] : {std::pair(1, 0), {3, 2}, {5, 2}, {7, 4}}) {
        card.cost = cost;
        EXPECT_EQ(GetSellPrice(card, *VariantData::GetDefault()), sold_for) << cost;
    }
    // The card still has the cost of 7 from the loop's last round, and foil multiplies it by 4.
    EXPECT_EQ(GetBuyPrice(card, *VariantData::GetSpecial()), 28);
    // A pack costs 100 here. This quantity is the largest whose total fits in a 32-bit int, and
    // one more pack must give no price instead of a wrapped one.
    EXPECT_EQ(GetPackPrice(*pack, 21474836), 2147483600);
    EXPECT_EQ(GetPackPrice(*pack, 21474837), std::nullopt);
}

TEST_F(CollectionRules, ADraftHoldsWhatIsOwnedUpToTheLimit) {
    GameplayData::Edit().deck_duplicate_max = 2;
    UserDeckData stored("id", "");
    // The unknown card is dropped. The empty and the unknown variant both become the default,
    // which makes two plain copies of c.
    stored.cards = {{"gone", "plain", 1}, {"c", "", 1}, {"c", "unknown", 1}};
    DeckDraft draft(stored);
    // Adds copies until the draft refuses, so what ends up in the deck is the limit itself.
    const auto add_all = [&](const char* id, const char* variant) {
        while (draft.CanAdd(*CardData::Get(id), *VariantData::Get(variant), profile))
            draft.AddDeckCard(*CardData::Get(id), *VariantData::Get(variant));
    };
    // No foil a is owned, so none goes in. Of three plain ones the limit lets in two, and b
    // reaches the same limit with one copy of each variant.
    add_all("a", "foil");
    add_all("a", "plain");
    add_all("b", "plain");
    add_all("b", "foil");
    // Takes out one copy of c and leaves the other.
    draft.RemoveDeckCard(*CardData::Get("c"), *VariantData::GetDefault());

    const UserDeckData deck = draft.ToDeck("名");
    EXPECT_EQ(deck.cards, (std::vector<UserCardData>{
                              {"c", "plain", 1}, {"a", "plain", 2}, {"b", "plain", 1}, {"b", "foil", 1}}));
    // A deck stored without a hero gets an empty one in the default variant.
    EXPECT_EQ(deck.hero, UserCardData("", "plain", 1));
}

TEST_F(CollectionRules, TheLimitCountsACardOverAllItsVariants) {
    GameplayData::Edit().deck_duplicate_max = 2;
    // Three copies of each variant are owned, so ownership never stops an add and the limit of 2
    // is what is being tested.
    profile.cards = {{"c", "plain", 3}, {"c", "foil", 3}};
    const CardData& card = *CardData::Get("c");
    const std::map<char, const VariantData*> variants = {{'p', VariantData::Get("plain")},
                                                         {'f', VariantData::Get("foil")}};
    // The copies of each variant that the first two adds leave, whichever they are.
    const std::vector<std::pair<std::string, std::vector<UserCardData>>> cases = {
        {"pp", {{"c", "plain", 2}}},
        {"pf", {{"c", "plain", 1}, {"c", "foil", 1}}},
        {"fp", {{"c", "foil", 1}, {"c", "plain", 1}}},
        {"ff", {{"c", "foil", 2}}},
    };
    for (const auto& [order, expected] : cases) {
        DeckDraft draft;
        const auto add = [&](char variant) {
            if (!draft.CanAdd(card, *variants.at(variant), profile))
                return false;
            draft.AddDeckCard(card, *variants.at(variant));
            return true;
        };
        for (const char variant : order)
            EXPECT_TRUE(add(variant)) << order;
        // Two copies are in, so both variants are refused, even one that is not in the deck yet.
        EXPECT_FALSE(add('p')) << order;
        EXPECT_FALSE(add('f')) << order;
        EXPECT_EQ(draft.CountDeckCards(card), 2) << order;
        EXPECT_EQ(draft.ToDeck("").cards, expected) << order;
    }
}

TEST_F(CollectionRules, WeightedDraws) {
    // The chance is passed in, which makes the draw repeatable. With weights adding up to 100,
    // rank 2 covers chances up to 0.70, rank 3 up to 0.95 and rank 4 the rest. A chance of 1.0
    // lies past the last entry and falls back to rank 1.
    pack->rarities = {{RarityData::Get("2"), 70}, {RarityData::Get("3"), 25}, {RarityData::Get("4"), 5}};
    for (const auto& [chance, rank] :
         {std::pair(0.0, 2), {0.699, 2}, {0.701, 3}, {0.949, 3}, {0.951, 4}, {1.0, 1}})
        EXPECT_EQ(GetRandomRarity(*pack, false, chance)->rank, rank) << chance;
    EXPECT_EQ(GetRandomRarity(*pack, true, 0.99)->rank, 1) << "the first card has a table of its own";

    // An entry of weight 0 must not win, even at chance 0 where it is the first one looked at.
    pack->variants = {{VariantData::GetSpecial(), 0}};
    EXPECT_EQ(GetRandomVariant(*pack, 0), VariantData::GetDefault());
}

TEST_F(CollectionRules, PackContents) {
    Random random(1);
    // With one entry in each table the draw is certain. The first card is c, the one card of rank
    // 4, and the later draws ask for a rank without cards and add nothing.
    pack->rarities_1st = {{RarityData::Get("4"), 1}};
    pack->rarities = {{RarityData::Get("3"), 1}};
    pack->variants = {{VariantData::GetSpecial(), 1}};
    EXPECT_EQ(DrawPack(*pack, random), std::vector{UserCardData("c", "foil")}) << "no card is of rank 3";

    // A fixed pack takes cards from its list in order and in the default variant, ignoring the
    // rarity and variant tables.
    pack->type = PackType::Fixed;
    pack->cards = 2;
    EXPECT_EQ(DrawPack(*pack, random), (std::vector<UserCardData>{{"a", "plain"}, {"b", "plain"}}));
    // Asking for more cards than the pack has gives each of the six once, without repeats.
    pack->cards = 10;
    EXPECT_EQ(DrawPack(*pack, random).size(), 6U);
}

}  // namespace
}  // namespace Vyrmane::UI
