/*
 * Keeps accounts on this device, with one profile file for each name. Login checks the name and
 * makes it current through LoginTest; LoadUserData reads the profile or builds a starter one,
 * which stays in memory until SaveUserData writes it. `udata` and `file_unreadable` belong to the
 * current name, so a change of name or a logout resets both.
 */
#include "accounts/authenticator_local.h"

#include "core/content/card_attributes.h"
#include "core/content/card_data.h"
#include "core/content/gameplay_data.h"
#include "platform/app.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "tools/save_tool.h"

namespace Vyrmane {
namespace {

constexpr const char* kProfileExtension = ".user";
/// With the extension, and the suffix of a file that is set aside, this stays within a file name's 255 bytes.
constexpr size_t kMaxNameBytes = 230;

/// Empty for a name whose profile can be saved.
std::string FindNameFault(const std::string& name) {
    if (!SaveTool::IsValidFilename(name))
        return "用户名不能为空、不能含有“/”，也不能是“.”或“..”";
    // The size counts bytes, not characters: at three bytes each in UTF-8, 76 Chinese characters
    // (228) pass and 77 (231) do not.
    return name.size() > kMaxNameBytes ? "用户名太长" : "";
}

std::shared_ptr<UserData> MakeStarterProfile(const std::string& name) {
    auto profile = std::make_shared<UserData>();
    profile->id = profile->username = name;
    // Without a default variant the profile starts with no cards; otherwise it gets the deck
    // limit's worth of copies of each card that decks can use.
    if (const VariantData* variant = VariantData::GetDefault()) {
        for (const CardData* card : CardData::GetAllDeckbuilding())
            profile->AddCard(card->id, variant->id, GameplayData::Get().deck_duplicate_max);
    }
    return profile;
}

}  // namespace

Task<bool> AuthenticatorLocal::Login(std::string name) {
    error = FindNameFault(name);
    if (!error.empty())
        co_return co_await Authenticator::Login(std::move(name));

    LoginTest(name);
    co_await NextFrame();
    // Another login or a logout may have run during that frame, and its choice of remembered name
    // must not be overwritten.
    if (logged_in && username == name) {
        Preferences::Get().SetString(kUserKey, name);
        Preferences::Get().Save();
    }
    co_return true;
}

Task<bool> AuthenticatorLocal::RefreshLogin() {
    const std::string name = Preferences::Get().GetString(kUserKey);
    // With no remembered name the base Login fails quietly; this class's own would report the
    // empty name as an error.
    return name.empty() ? Authenticator::Login(name) : Login(name);
}

void AuthenticatorLocal::LoginTest(const std::string& name) {
    // Signing in again under the same name keeps the loaded profile, with any changes not yet
    // saved.
    if (name != username) {
        udata = nullptr;
        file_unreadable = false;
    }
    Authenticator::LoginTest(name);
}

Task<std::shared_ptr<UserData>> AuthenticatorLocal::LoadUserData() {
    ReadProfile();
    // Reached with null when there is no readable file and nothing in memory. A profile that was
    // never saved is kept.
    if (!udata)
        udata = MakeStarterProfile(username);
    if (udata->avatar.empty())
        udata->avatar = Preferences::Get().GetString(kOfflineAvatarKey);
    co_await NextFrame();
    co_return udata;
}

Task<bool> AuthenticatorLocal::SaveUserData() {
    // The order matters: an unreadable file has to be out of the way before SaveFile writes to the
    // same name. The name is checked again because LoginTest accepts any.
    const bool saved = udata && SaveTool::IsValidFilename(username) && MoveUnreadableFileAside() &&
                       SaveTool::SaveFile(FileName(), *udata);
    co_await NextFrame();
    co_return saved;
}

void AuthenticatorLocal::Logout() {
    Authenticator::Logout();
    udata = nullptr;
    file_unreadable = false;
    Preferences::Get().DeleteKey(kUserKey);
    Preferences::Get().Save();
}

std::string AuthenticatorLocal::FileName() const {
    return username + kProfileExtension;
}

void AuthenticatorLocal::ReadProfile() {
    if (!logged_in || !SaveTool::DoesFileExist(FileName()))
        return;
    auto profile = SaveTool::LoadFile<UserData>(FileName());
    // Remembered beyond this call, so that a failed move is tried again before the next save.
    file_unreadable = !profile;
    if (profile)
        udata = std::make_shared<UserData>(std::move(*profile));
    else
        MoveUnreadableFileAside();
}

// Also true when there is nothing to move, which lets SaveUserData use it as a plain condition.
bool AuthenticatorLocal::MoveUnreadableFileAside() {
    if (!file_unreadable)
        return true;
    const auto moved = Files::SetAside(DataPath(FileName()));
    if (moved)
        Log::Warning("The profile {} cannot be read and was moved to {}", FileName(), *moved);
    else
        Log::Error("The profile {} can be neither read nor moved aside: {}", FileName(), moved.error);
    file_unreadable = !moved;
    return !file_unreadable;
}

}  // namespace Vyrmane
