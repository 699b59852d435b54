/*
 * Covers what the app keeps on disk: preferences, protected secrets and the folder that holds
 * them. Each store test runs in its own TestApp, and restarting that app forces values to be read
 * back from their file instead of memory. The folder test needs no app, but it changes environment
 * variables and must put them back.
 */
#include <cstdlib>
#include <filesystem>
#include <optional>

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
    // "plays" exists but holds an int, so asking for a string gives the fallback and not "10".
    EXPECT_EQ(Preferences::Get().GetString("plays", "fallback"), "fallback");
    EXPECT_FALSE(Preferences::Get().HasKey("gone"));
}

TEST(Preferences, ADamagedFileIsSetAside) {
    TestApp app;
    // The closing brace is left out on purpose, so the text cannot be parsed.
    ASSERT_TRUE(Files::Write(DataPath("preferences.json"), AsBytes("{\"plays\": 1")));
    Preferences::Get().SetInt("plays", 2);
    ASSERT_TRUE(Preferences::Get().Save());

    // The unreadable text is moved aside unchanged before the new preferences are saved, so a
    // user's old data can still be recovered by hand.
    EXPECT_EQ(*Files::Read(DataPath("preferences.json.damaged")), "{\"plays\": 1");
    EXPECT_TRUE(app.log.Contains("cannot be read"));
}

TEST(ProtectedStore, KeepsSecretsInAFileOfItsOwnerOnly) {
    using std::filesystem::perms;
    TestApp app;
    ASSERT_TRUE(ProtectedStore::Get().SetString("token", "s3cret"));
    // Checked straight after SetString, with no separate save, so the store writes through. The
    // mode must be exactly 0600.
    EXPECT_EQ(std::filesystem::status(DataPath("secrets.json")).permissions(),
              perms::owner_read | perms::owner_write);

    app.Restart();
    EXPECT_EQ(ProtectedStore::Get().GetString("token"), "s3cret");
    ASSERT_TRUE(ProtectedStore::Get().DeleteKey("token"));
    // Looks at the raw text of the file, because a deleted secret must be gone from disk and not
    // merely hidden from lookups.
    EXPECT_EQ(Files::Read(DataPath("secrets.json"))->find("s3cret"), std::string::npos);
}

TEST(DataFolder, FollowsTheXdgBaseDirectoriesOnlyWhereTheyAreAbsolute) {
    // Copies the value, since the pointer from getenv may no longer be valid after setenv. An
    // empty optional means unset, which is different from set but empty.
    const auto kept = [](const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const auto restore = [](const char* name, const std::optional<std::string>& value) {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    };
    const auto home = kept("HOME");
    const auto xdg = kept("XDG_DATA_HOME");
    setenv("HOME", "/home/玄武", 1);
    // Only the absolute "/data" is used. A relative path, an empty value and an unset variable all
    // fall back to .local/share under HOME.
    for (const auto& [xdg_data_home, folder] : {std::pair<const char*, const char*>{"/data", "/data/vyrmane"},
                                                {"relative", "/home/玄武/.local/share/vyrmane"},
                                                {"", "/home/玄武/.local/share/vyrmane"},
                                                {nullptr, "/home/玄武/.local/share/vyrmane"}}) {
        restore("XDG_DATA_HOME", xdg_data_home ? std::optional<std::string>(xdg_data_home) : std::nullopt);
        EXPECT_EQ(App::UsualDataDir(), folder) << (xdg_data_home ? xdg_data_home : "unset");
    }
    // The environment is shared by the whole process, so leftovers would reach the tests that run
    // after this one.
    restore("HOME", home);
    restore("XDG_DATA_HOME", xdg);
}

}  // namespace
}  // namespace Vyrmane::Testing
