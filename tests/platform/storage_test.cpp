#include <filesystem>

#include <gtest/gtest.h>

#include "platform/preferences.h"
#include "platform/protected_store.h"
#include "support/platform/test_app.h"

namespace Vyrmane::Testing {
namespace {

TEST(Preferences, SurviveARestartWithTheirKinds) {
    TestApp app;
    Preferences::Get().SetInt("plays", 10);
    Preferences::Get().SetFloat("volume", 1);
    Preferences::Get().SetString("名字", "玄武");
    Preferences::Get().SetString("gone", "x");
    Preferences::Get().DeleteKey("gone");
    app.Restart();

    EXPECT_EQ(Preferences::Get().GetInt("plays"), 10);
    EXPECT_EQ(Preferences::Get().GetFloat("volume"), 1);
    EXPECT_EQ(Preferences::Get().GetString("名字"), "玄武");
    EXPECT_EQ(Preferences::Get().GetString("plays", "fallback"), "fallback");
    EXPECT_FALSE(Preferences::Get().HasKey("gone"));
}

TEST(Preferences, ADamagedFileIsSetAside) {
    TestApp app;
    ASSERT_TRUE(Files::Write(DataPath("preferences.json"), AsBytes("{\"plays\": 1")));
    Preferences::Get().SetInt("plays", 2);
    ASSERT_TRUE(Preferences::Get().Save());

    EXPECT_EQ(*Files::Read(DataPath("preferences.json.damaged")), "{\"plays\": 1");
    EXPECT_TRUE(app.log.Contains("cannot be read"));
}

TEST(ProtectedStore, KeepsSecretsInAFileOfItsOwnerOnly) {
    using std::filesystem::perms;
    TestApp app;
    ASSERT_TRUE(ProtectedStore::Get().SetString("token", "s3cret"));
    EXPECT_EQ(std::filesystem::status(DataPath("secrets.json")).permissions(),
              perms::owner_read | perms::owner_write);

    app.Restart();
    EXPECT_EQ(ProtectedStore::Get().GetString("token"), "s3cret");
    ASSERT_TRUE(ProtectedStore::Get().DeleteKey("token"));
    EXPECT_EQ(Files::Read(DataPath("secrets.json"))->find("s3cret"), std::string::npos);
}

}  // namespace
}  // namespace Vyrmane::Testing
