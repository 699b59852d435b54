// Every shipped scene and template loads, with the behaviours and widgets that it needs and no warning.

#include <gtest/gtest.h>

#include "support/screens/test_screens.h"

namespace Vyrmane {
namespace {

TEST(ShippedFiles, EverySceneLoadsAndDraws) {
    for (const std::string& name : Display::ListScenes()) {
        SCOPED_TRACE(name);
        Testing::TestScreens game;
        game.Load(name);
        game.Advance(1);
        game.Screenshot(DataPath("scene.png"));
    }
}

TEST(ShippedFiles, EveryTemplateLoadsAndDraws) {
    Testing::TestScreens game;
    for (const std::string& name : Display::ListTemplates()) {
        SCOPED_TRACE(name);
        game.LoadQml("World {}");
        Widget& made = Instantiate(name);
        made.SetActive(true);
        made.Render(64, 64);
        // Its steps may need the scene that it is made for.
        made.SetActive(false);
        EXPECT_EQ(game.TakeDisplayProblems(), "");
    }
}

}  // namespace
}  // namespace Vyrmane
