#pragma once

#include <memory>
#include <string>
#include <vector>

#include "accounts/records/account_records.h"
#include "accounts/user_data.h"
#include "menu/social/account_editor.h"
#include "platform/instances.h"
#include "ui/avatar_ui.h"
#include "ui/cardback_ui.h"

namespace Vyrmane::UI {

/// A player's profile. The signed-in player can also change their avatar, card back and account here.
class PlayerPanel : public UIPanel, public Single<PlayerPanel> {
public:
    /// Shows the signed-in player.
    void Show(bool instant = false) override;
    void Hide(bool instant = false) override;

    void ShowPlayer();
    void ShowPlayer(const std::string& name);
    bool IsYou() const;

    void ClearPanel();
    void RefreshPanel();

    static void OnClickFriends();
    void OnClickDuplicates();

protected:
    void Awake() override;

private:
    Task<> LoadData();
    /// Both open the list to choose from.
    void OnClickAvatar();
    void OnClickCardBack();
    void RefreshAvatarList();
    void RefreshCardBackList();

    void OnClickAvatar(const AvatarData* chosen);
    void OnClickCardback(const CardbackData* chosen);
    /// Takes up the signed-in player's current profile; false when there is none, or another's is shown.
    bool BeginEdit();
    void SaveUserAvatar(const AvatarData& chosen) { SaveChoice({.avatar = chosen.id}); }
    void SaveUserCardback(const CardbackData& chosen) { SaveChoice({.cardback = chosen.id}); }
    Task<> SaveChoice(EditUserRequest choice);

    Text* player_name = nullptr;
    Text* player_level = nullptr;
    Text* elo = nullptr;
    Text* winrate = nullptr;
    Text* cards_all = nullptr;
    Text* victories = nullptr;
    Text* defeats = nullptr;
    AvatarUI* avatar = nullptr;
    CardbackUI* cardback = nullptr;
    Widget* buttons_area = nullptr;
    Button* account_button = nullptr;
    Button* sell_button = nullptr;
    UIPanel* avatar_panel = nullptr;
    UIPanel* cardback_panel = nullptr;
    AccountEditor* edit_panel = nullptr;
    std::vector<AvatarUI*> avatars;
    std::vector<CardbackUI*> cardbacks;

    std::string username;
    std::shared_ptr<UserData> user_data;
};

}  // namespace Vyrmane::UI
