/*
 * Tests the accounts kept on disk, with one `.user` file for each name. Signing in chooses the
 * name, loading reads or creates the profile, and saving writes the loaded one, so the tests keep
 * to that order. `Restart` also makes a new authenticator, so whatever is still there afterwards
 * was stored.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "accounts/authenticator.h"
#include "core/content/card_attributes.h"
#include "core/content/card_data.h"
#include "core/content/data_loader.h"
#include "core/content/gameplay_data.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "support/platform/test_app.h"

namespace Vyrmane::Testing {
namespace {

class LocalAccounts : public ::testing::Test {
protected:
    std::shared_ptr<UserData> SignIn(const std::string& name) {
        // Local accounts do not check the password, and one test signs in without any.
        EXPECT_TRUE(app.Await(accounts->Login(name, "any password")));
        return app.Await(accounts->LoadUserData());
    }

    bool Save() { return app.Await(accounts->SaveUserData()); }

    void Restart() {
        app.Restart();
        accounts = Authenticator::Create(AuthenticatorType::LocalSave);
    }

    TestApp app;
    // Made from the bare number 5, and expected to give the same local accounts as `LocalSave`
    // does in `Restart`.
    std::unique_ptr<Authenticator> accounts = Authenticator::Create(static_cast<AuthenticatorType>(5));
};

TEST_F(LocalAccounts, ANewNameGetsEveryDeckBuildingCard) {
    DataLoader::LoadData();
    // Set before the sign-in, because a new profile takes its avatar from this preference.
    Preferences::Get().SetString("vyr_offline_avatar", "玄武");
    const auto profile = SignIn("哪吒");
    EXPECT_EQ(profile->id, "哪吒");
    EXPECT_EQ(profile->coins, 10000);
    EXPECT_EQ(profile->avatar, "玄武");
    const auto cards = CardData::GetAllDeckbuilding();
    ASSERT_FALSE(cards.empty());
    EXPECT_EQ(profile->cards.size(), cards.size());
    // A new profile holds as many copies of a card as one deck may use.
    EXPECT_EQ(profile->GetCardQuantity(cards[0], VariantData::GetDefault()),
              GameplayData::Get().deck_duplicate_max);
    // Creating the profile writes no file; that is left to a save.
    EXPECT_FALSE(Files::Exists(DataPath("哪吒.user")));
}

TEST_F(LocalAccounts, TheLoginAndTheProfileSurviveARestartUntilALogout) {
    const auto profile = SignIn("alice");
    // The pointer shares the authenticator's own profile, so the save below writes this change.
    profile->coins = 7;
    UserDeckData deck("d", "甲");
    deck.cards = {{"c", "foil", 2}};
    profile->SetDeck(deck);
    ASSERT_TRUE(Save());

    Restart();
    ASSERT_TRUE(app.Await(accounts->RefreshLogin()));
    EXPECT_EQ(app.Await(accounts->LoadUserData())->coins, 7);
    EXPECT_EQ(accounts->GetUserData()->decks, std::vector{deck});

    accounts->Logout();
    EXPECT_FALSE(accounts->GetUserData());
    Restart();
    EXPECT_FALSE(app.Await(accounts->RefreshLogin()));

    // A stand-by sign-in stores no name, and must not get a starter profile to save over the real one.
    accounts->LoginTest("alice");
    EXPECT_EQ(app.Await(accounts->LoadUserData())->coins, 7);
}

TEST_F(LocalAccounts, AnotherNameDoesNotInheritTheProfile) {
    SignIn("alice")->coins = 7;
    // Nothing was saved, so the 7 coins can only come from memory: the same name keeps its
    // profile.
    EXPECT_EQ(SignIn("alice")->coins, 7);
    app.Await(accounts->Login("bob"));
    // No profile has been loaded for bob yet. A save now could put alice's coins under his name,
    // so it must fail.
    EXPECT_FALSE(Save());
    EXPECT_EQ(app.Await(accounts->LoadUserData())->coins, 10000);
}

TEST_F(LocalAccounts, ANameThatCouldNotBeSavedIsRefusedWithAReason) {
    // 230 letters are still accepted and 231 are refused.
    const std::string longest(230, 'a');
    SignIn(longest);
    for (const std::string& name : {std::string("a/b"), std::string(".."), std::string(" "), longest + "a"}) {
        EXPECT_FALSE(app.Await(accounts->Register(name, "a@b.example", ""))) << name;
        EXPECT_NE(accounts->GetError(), "");
    }
    // The refused names must leave the earlier sign-in in place, still able to save and refresh.
    EXPECT_EQ(accounts->GetUsername(), longest);
    EXPECT_TRUE(Save());
    EXPECT_TRUE(app.Await(accounts->RefreshLogin()));
    EXPECT_EQ(accounts->GetError(), "");
}

TEST_F(LocalAccounts, ASaveThatFailsSaysSo) {
    accounts->LoginTest("../alice");
    app.Await(accounts->LoadUserData());
    EXPECT_FALSE(Save());
    SignIn("bob");
    // A directory now sits where the file belongs, and having content it cannot be replaced like
    // an empty one.
    std::filesystem::create_directories(DataPath("bob.user/in the way"));
    EXPECT_FALSE(Save());
}

TEST_F(LocalAccounts, AnUnreadableProfileIsMovedAside) {
    ASSERT_TRUE(Files::Write(DataPath("alice.user"), AsBytes("precious")));
    EXPECT_EQ(SignIn("alice")->coins, 10000);
    EXPECT_TRUE(Save());
    // The old bytes must be kept under the new name before the save writes a fresh `alice.user`.
    EXPECT_EQ(Files::Read(DataPath("alice.user.damaged")).value, "precious");
    EXPECT_TRUE(app.log.Contains("alice.user.damaged"));

    accounts->GetUserData()->coins = 7;
    ASSERT_TRUE(Files::Write(DataPath("alice.user"), AsBytes("torn")));
    EXPECT_EQ(app.Await(accounts->LoadUserData())->coins, 7) << "the profile in memory is the better copy";
}

TEST_F(LocalAccounts, GetAnswersWhileTheInstalledOneLives) {
    Authenticator::Install(accounts.get());
    EXPECT_EQ(Authenticator::Get(), accounts.get());
    // `Install` was given a plain pointer, so the authenticator has to withdraw itself when it is
    // destroyed.
    accounts.reset();
    EXPECT_EQ(Authenticator::Get(), nullptr);
}

}  // namespace
}  // namespace Vyrmane::Testing
