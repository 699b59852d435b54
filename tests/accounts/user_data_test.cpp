/*
 * Checks the rules that account records apply to themselves, without a backend: how card entries
 * are counted per id and variant, when a deck is valid for its owner, and when a mail has expired.
 * The records are filled by hand and then queried; only the tests that need game data or settings
 * start an app.
 */
#include "accounts/user_data.h"

#include <gtest/gtest.h>

#include "accounts/records/mail_data.h"
#include "core/content/gameplay_data.h"
#include "core/content/network_data.h"
#include "support/platform/test_app.h"

namespace Vyrmane::Testing {
namespace {

// The last argument of GetCardQuantity tells whether the asked variant is the default. If it is,
// the entry with a blank variant matches too and is found first, giving 2; otherwise only the
// exact "plain" entry counts, giving 5.
TEST(UserData, AnEntryWithoutVariantCountsAsTheDefaultOneOnly) {
    UserData user;
    user.cards = {{"c1", "", 2}, {"c1", "plain", 5}, {"c2", "foil", 1}, {"c2", "foil", 2}};
    EXPECT_EQ(user.GetCardQuantity("c1", "plain", true), 2);
    EXPECT_EQ(user.GetCardQuantity("c1", "plain", false), 5);
    EXPECT_EQ(user.GetCardQuantity("c1", "foil", false), 0);
    EXPECT_EQ(user.CountUniqueCards(), 2);

    // The variant is listed twice, with 1 and 2 copies. After one more, GetCardQuantity gives 2
    // while HasCard still accepts 3, so the two are not interchangeable on duplicate entries.
    user.AddCard("c2", "foil", 1);
    EXPECT_EQ(user.GetCardQuantity("c2", "foil"), 2);
    EXPECT_TRUE(user.HasCard("c2", "foil", 3));
    // Taking away a pack that is not held creates an entry below zero; the amount is neither
    // clamped nor ignored.
    user.AddPack("p1", -1);
    EXPECT_EQ(user.packs, (std::vector<UserCardData>{{"p1", "", -1}}));
}

// A card id counts once if at least one of its variants has a quantity above zero. In the last row
// c1 is held in two variants and c2 in one, which gives 2.
TEST(UserData, OnlyCardsStillHeldCountAsCollected) {
    const struct {
        const char* what;
        std::vector<UserCardData> cards;
        int unique;
    } cases[] = {{"nothing", {}, 0},
                 {"the only copy sold", {{"c1", "", 0}}, 0},
                 {"none left, or fewer than none", {{"c1", "", -1}, {"c2", "foil", 0}}, 0},
                 {"one variant left", {{"c1", "", 0}, {"c1", "foil", 1}}, 1},
                 {"two variants of one card", {{"c1", "", 2}, {"c1", "foil", 1}, {"c2", "", 3}}, 2}};
    for (const auto& [what, cards, unique] : cases) {
        UserData user;
        user.cards = cards;
        EXPECT_EQ(user.CountUniqueCards(), unique) << what;
    }

    UserData user;
    user.AddCard("c1", "", 1);
    user.AddCard("c2", "", 1);
    user.AddCard("c2", "", -1);
    EXPECT_EQ(user.CountUniqueCards(), 1) << "the only copy of c2 was sold";
}

TEST(UserData, OnlyWebAccountsMustOwnTheirDecks) {
    TestApp app;
    UserDeckData deck("d", "Deck");
    // A full deck of one card, so validity turns on ownership alone.
    deck.cards = {{"c1", "plain", GameplayData::Get().deck_size}};
    UserData user;
    user.AddDeck(deck);
    // Adding a deck also grants cards, but a single copy here, not the deck's whole quantity.
    EXPECT_EQ(user.GetCardQuantity("c1", "plain"), 1);

    NetworkData::Get().auth_type = AuthenticatorType::LocalSave;
    EXPECT_TRUE(user.IsDeckValid(deck));
    NetworkData::Get().auth_type = AuthenticatorType::Api;
    EXPECT_FALSE(user.IsDeckValid(deck));
    // One copy came with the deck, so quantity minus one reaches exactly what the deck needs.
    user.AddCard("c1", "plain", deck.GetQuantity() - 1);
    EXPECT_TRUE(user.IsDeckValid(deck));

    // The cards are still owned, so only the blank title can make the deck invalid. Setting a deck
    // with a known id replaces it, hence the size of one.
    deck.title = "   ";
    user.SetDeck(deck);
    ASSERT_EQ(user.decks.size(), 1U);
    EXPECT_FALSE(user.IsDeckValid(*user.GetDeck("d")));
}

// An empty or unreadable time counts as no expiry, so such a mail is kept.
TEST(MailData, ExpiresOnlyAtATimeThatParses) {
    TestApp app;
    MailData mail;
    EXPECT_FALSE(mail.HasAttachment());
    for (const auto& [time, expired] : {std::pair{"", false},
                                        {"soon", false},
                                        {"2001-01-01T00:00:00Z", true},
                                        {"2999-01-01T00:00:00.000Z", false}}) {
        mail.expire_time = time;
        EXPECT_EQ(mail.IsExpired(), expired) << time;
    }
}

}  // namespace
}  // namespace Vyrmane::Testing
