/*
 * Checks scenes written in QML by loading short pieces of markup on a test display and reading
 * back what a player would see: texts, positions, colours, sizes and the messages of faults. Most
 * tests load with LoadQml, look widgets up by their objectName and then change them through the
 * same calls that game code uses. Markup that cannot be built throws a SceneError, while trouble
 * in a scene that does load is collected and read with TakeDisplayProblems. Screen positions count
 * pixels upward from the bottom, though the markup's own y runs downward.
 */
#include <gtest/gtest.h>

#include "display/camera_resize.h"
#include "display/qt/scene_loader.h"
#include "display/screen.h"
#include "platform/files.h"
#include "support/display/test_display.h"

namespace Vyrmane {
namespace {

// Gives the loader a behaviour that can fail: Awake needs a Text named "line" beneath it, so
// leaving it out or using a Button there brings out the two faults tested below.
class Greeter : public View {
    void Awake() override { Require<Text>("line")->SetText(Authored("greeting", "none")); }
};
VYR_BEHAVIOUR(Greeter);

class SceneFiles : public ::testing::Test, public Testing::TestDisplay {
protected:
    // Returns an empty string when the load goes through, so a test that expects a message also
    // fails if no fault is raised. Exceptions of other types pass on to the test.
    std::string FaultOf(std::string_view qml) {
        try {
            LoadQml(qml);
        } catch (const SceneError& fault) {
            return fault.what();
        }
        return "";
    }

    /// As `Instantiate`, of a file of this text.
    Widget& Make(std::string_view qml, Widget& parent) {
        // Each call writes over the same file, so the text is only good for the widget built right
        // after it.
        const std::string file = DataPath("Made.qml");
        EXPECT_TRUE(Files::Write(file, AsBytes("import QtQuick\nimport Kit\n" + std::string(qml))));
        return BuildFromFile(file, &parent);
    }
};

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_LT(glm::distance(actual, expected), 0.01F) << actual.x << ", " << actual.y;
}

TEST_F(SceneFiles, FaultsNameTheFileAndTheNode) {
    // The number in each expected file name goes up with every LoadQml of the test, so adding or
    // moving a load here changes the names after it.
    EXPECT_EQ(FaultOf(R"(Node { objectName: "a"; behaviour: "Nonesuch" })"),
              R"(Inline1.qml, node "a": unknown behaviour "Nonesuch")");
    EXPECT_EQ(FaultOf(R"(Node { objectName: "b"; behaviour: "Greeter" })"),
              R"(Inline2.qml, node "b": the required "line" is missing)");
    EXPECT_EQ(FaultOf(R"(Node { objectName: "c"; behaviour: "Greeter"; Button { objectName: "line" } })"),
              R"(Inline3.qml, node "c": the required "line" is of the wrong kind)");
    EXPECT_NE(FaultOf("Nonesuch {}").find("Inline4.qml:4"), std::string::npos);

    // An unknown name in a binding does not stop the load; it is only reported as a problem of the
    // display.
    LoadQml("Label { text: nothing.here }");
    EXPECT_NE(TakeDisplayProblems().find("nothing is not defined"), std::string::npos);
}

TEST_F(SceneFiles, VisibilityAndActivityAreOneThing) {
    LoadQml(R"(Node { objectName: "box"; visible: false
                   Label { objectName: "on" } Label { objectName: "off"; visible: false } })");
    Widget& made = Make(R"(Node { behaviour: "Greeter"; property string greeting: "你好"
                                  Label { objectName: "line" } })",
                        Get("box"));
    EXPECT_EQ(TextOf("line"), "你好");
    // IsActive tells a widget's own state, so "on" is active inside a hidden box, while IsShown
    // also depends on the parents. The greeting is set even though the box is hidden when its
    // widget is made.
    EXPECT_TRUE(Get("on").IsActive());
    EXPECT_FALSE(Get("off").IsActive());
    EXPECT_FALSE(IsShown("line"));

    Get("on").SetActive(false);
    Get("box").SetActive(true);
    EXPECT_FALSE(IsShown("on"));
    EXPECT_TRUE(ShowsText("你好"));

    made.GetObject().Destroy();
    Step();
    EXPECT_FALSE(ShowsText("你好"));
}

TEST_F(SceneFiles, CoordinatesPointUpAndFollowTheWindow) {
    LoadQml(R"(World { WorldNode { objectName: "slot"; worldX: 2; worldY: 1; width: 216; height: 108 } }
               Node { x: 100; y: 100; width: 400; height: 200; Node { objectName: "card"; width: 50; height: 80 } })");
    Widget& card = Get("card");
    // Positions are those of centres, measured from the parent's centre. The parent's centre is at
    // x 100 + 200 = 300 and, on a screen 1080 high, at y 1080 - 200 = 880, so {10, 20} lands on
    // {310, 900}.
    card.SetPosition({10, 20});
    ExpectNear(card.GetScreenPosition(), {310, 900});
    ExpectNear(card.ScreenToParent({300, 880}), {0, 0});
    card.SetRotation({10, -10, 90});
    ExpectNear(card.GetScreenPosition(), {310, 900});

    for (const auto& [width, height] : {std::pair(1920, 1080), {1024, 768}, {2000, 1000}}) {
        Resize(width, height);
        ExpectNear(Get("slot").GetWorldPosition(), {2, 1});
        ExpectNear(*Camera::ScreenPointToRay(Screen::GetSize() / 2.0F).MeetBoard(), {0, 0});
        const Rect bounds = Get("slot").GetWorldBounds();
        // The slot is 216 by 108 and covers 2 by 1 in the world, so its corner is at 2 - 1 = 1 and
        // 1 - 0.5 = 0.5, whatever the window's shape.
        ExpectNear({bounds.x, bounds.y}, {1, 0.5});
        card.SetWorldPosition({2, 1});
        ExpectNear(card.GetScreenPosition(), Get("slot").GetScreenPosition());
    }
    Camera::Get()->SetFocus({2, 1});
    ExpectNear(Get("slot").GetScreenPosition(), Screen::GetSize() / 2.0F);
}

TEST_F(SceneFiles, TheCameraGetsBarsOutsideItsRangeOfShapes) {
    LoadQml("World {}");
    // Shapes from 16:10 to 16:9 fill the window, and the aspect value runs from 0 to 1 between
    // them. A window of 2000 by 1000 uses 1777.8 of its width, or 0.8889, with bars of 0.0556 on
    // both sides; one of 1024 by 768 uses 640 of its height, or 0.8333.
    const std::vector<std::tuple<int, int, Rect, float>> cases{
        {1920, 1080, {0, 0, 1, 1}, 1},
        {1920, 1200, {0, 0, 1, 1}, 0},
        {2000, 1000, {0.0555556F, 0, 0.8888889F, 1}, 1},
        {1024, 768, {0, 0.0833333F, 1, 0.8333333F}, 0}};
    for (const auto& [width, height, expected, aspect_value] : cases) {
        Resize(width, height);
        const Rect viewport = Camera::Get()->GetViewport();
        // Scaling by 100 tightens the tolerance of ExpectNear to 0.0001 of the window.
        ExpectNear(Vec2(viewport.x, viewport.y) * 100.0F, Vec2(expected.x, expected.y) * 100.0F);
        ExpectNear(Vec2(viewport.width, viewport.height) * 100.0F,
                   Vec2(expected.width, expected.height) * 100.0F);
        EXPECT_NEAR(CameraResize::GetAspectValue(), aspect_value, 1e-5);
    }
}

TEST_F(SceneFiles, AnimationsFollowTheGamesClock) {
    LoadQml(R"(Node { id: box; objectName: "box"
                   function fade() { animation.restart() }
                   SequentialAnimation { id: animation
                       PauseAnimation { duration: 3000 }
                       NumberAnimation { target: box; property: "opacity"; to: 0; duration: 2000 } } })");
    Advance(5);
    Get("box").Trigger("fade");
    // Four seconds are the pause of three and one of the two seconds of fading, hence half the
    // opacity. The five seconds before the trigger must not count.
    Advance(4);
    EXPECT_NEAR(Get("box").GetOpacity(), 0.5, 0.03);
}

TEST_F(SceneFiles, MarkupInATextIsDrawnAsItStands) {
    LoadQml(R"(Label { objectName: "line" })");
    auto& line = Get<Text>("line");
    line.SetStyledText("<b>i</b>");
    const float styled_width = line.GetSize().x;
    line.SetText("<b>i</b>");
    // The plain text draws all eight characters, the styled one a single letter.
    EXPECT_GT(line.GetSize().x, 3 * styled_width);
}

TEST_F(SceneFiles, PicturesAreTintedGreyedFilledAndFallBack) {
    LoadQml(
        R"(Picture { objectName: "art"; width: 200; height: 200; fallback: "art/ui/avatar_default.svg" })");
    auto& art = Get<Image>("art");
    // Ten pixels in from the right and top edges of the picture. The steps below build on each
    // other: the grey stays on under the green tint, and half a fill leaves this corner undrawn.
    const Vec2 corner{190, 1070};
    art.SetSprite("art/nonesuch.svg");
    const Color blue = ColorAt(corner);
    EXPECT_GT(blue.b, blue.r + 0.1F);
    EXPECT_NE(TakeDisplayProblems().find("art/nonesuch.svg"), std::string::npos);

    art.SetMaterial(Material::Grey);
    EXPECT_EQ(ColorAt(corner).r, ColorAt(corner).b);
    art.SetColor(Colors::kGreen);
    EXPECT_EQ(ColorAt(corner).b, 0);
    EXPECT_GT(ColorAt(corner).g, 0);
    art.SetFillAmount(0.5F);
    EXPECT_EQ(ColorAt(corner).g, 0);
}

TEST_F(SceneFiles, RenderedPicturesSurviveEncodingAndBadFilesAreRefused) {
    LoadQml(R"(Rectangle { objectName: "red"; width: 50; height: 70; color: "red" }
               Picture { objectName: "copy"; x: 200; width: 200; height: 200; mode: "crop" })");
    const Bytes png = Get("red").Render(100, 140).value().EncodePng();
    const Texture decoded = Texture::Decode(png).value();
    EXPECT_EQ(decoded.GetHeight(), 140);
    Get<Image>("copy").SetTexture(decoded);
    // The copy is square and the source 100 by 140. Shown whole it would be about 143 wide and
    // leave gaps at the sides, so red this near the edge shows that it was cropped to fill.
    EXPECT_EQ(ColorAt({210, 1070}), Colors::kRed);

    EXPECT_FALSE(Texture::Decode({}));
    EXPECT_FALSE(Texture::Decode(AsBytes(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 9 9"/>)")));
    // Rendering and encoding accept the side that is one pixel too long, as value() would throw
    // otherwise; the limit is kept by Decode.
    EXPECT_FALSE(Texture::Decode(Get("red").Render(Texture::kMaxSidePixels + 1, 2).value().EncodePng()));
    EXPECT_FALSE(Texture::Decode(std::span(png).first(png.size() / 2)));
    TakeDisplayProblems();
}

TEST_F(SceneFiles, TheQualityIsRememberedAndOnlyWebAddressesOpen) {
    Screen::SetQualityLevel(-3);
    Restart();
    // The negative level is raised to 0, and that is what the restarted game reads.
    EXPECT_EQ(Screen::GetQualityLevel(), 0);
    for (const auto* address : {"file:///etc/passwd", "javascript:alert(1)", "example.org", "http://", ""})
        EXPECT_FALSE(Screen::OpenURL(address)) << address;
}

}  // namespace
}  // namespace Vyrmane
