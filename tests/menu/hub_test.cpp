#include "menu_fixture.h"

namespace Vyrmane::Testing {
namespace {

using Hub = MenuTest;

TEST_F(Hub, ShowsTheWebProfileAndTheFirstFreeDeck) {
    SignInWeb();
    OpenHub();
    EXPECT_EQ(game.TextOf("hub_username"), kUser);
    EXPECT_EQ(game.TextOf("deck_preview/card_count"), "5 / 5");
    EXPECT_TRUE(game.ShowsText("哪吒"));
}

}  // namespace
}  // namespace Vyrmane::Testing
