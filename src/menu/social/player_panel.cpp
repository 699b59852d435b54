#include "menu/social/player_panel.h"

#include <fmt/core.h>

#include "accounts/api_client.h"
#include "accounts/authenticator.h"
#include "accounts/web/api_tool.h"
#include "core/content/card_data.h"
#include "core/content/gameplay_data.h"
#include "menu/hub/main_menu.h"
#include "menu/social/friend_panel.h"
#include "menu/social/win_rate.h"

namespace Vyrmane::UI {

VYR_BEHAVIOUR(PlayerPanel);

void PlayerPanel::Awake() {
    UIPanel::Awake();
    player_name = Require<Text>("player_name");
    player_level = Require<Text>("player_level");
    elo = Require<Text>("elo");
    winrate = Require<Text>("winrate");
    cards_all = Require<Text>("cards_all");
    victories = Require<Text>("victories");
    defeats = Require<Text>("defeats");
    avatar = Require<AvatarUI>("avatar");
    cardback = Require<CardbackUI>("cardback");
    buttons_area = Require("buttons");
    avatar_panel = Require<UIPanel>("avatar_panel");
    cardback_panel = Require<UIPanel>("cardback_panel");
    edit_panel = Require<AccountEditor>("edit_panel");

    for (const char* name : {"avatar", "change_avatar"})
        BindButton(name, this, [this] { OnClickAvatar(); });
    for (const char* name : {"cardback", "change_cardback"})
        BindButton(name, this, &PlayerPanel::OnClickCardBack);
    account_button = BindButton("account", edit_panel, &AccountEditor::OnClickEdit);
    sell_button = BindButton("sell_duplicates", this, &PlayerPanel::OnClickDuplicates);
    BindButton("open_friends", this, &PlayerPanel::OnClickFriends);

    avatars = FindAll<AvatarUI>("avatar_panel");
    for (AvatarUI* choice : avatars)
        choice->onClick.Add(this, [this](const AvatarData* chosen) { OnClickAvatar(chosen); });
    cardbacks = FindAll<CardbackUI>("cardback_panel");
    for (CardbackUI* choice : cardbacks)
        choice->onClick.Add(this, &PlayerPanel::OnClickCardback);
}

void PlayerPanel::Show(bool instant) {
    UIPanel::Show(instant);
    ShowPlayer();
}

void PlayerPanel::Hide(bool instant) {
    UIPanel::Hide(instant);
    edit_panel->Hide();
    avatar_panel->Hide();
    cardback_panel->Hide();
}

void PlayerPanel::ShowPlayer() {
    ShowPlayer(Authenticator::Get()->GetUsername());
}

void PlayerPanel::ShowPlayer(const std::string& name) {
    if (name != username)
        ClearPanel();
    username = name;
    LoadData();
}

bool PlayerPanel::IsYou() const {
    return username == Authenticator::Get()->GetUsername();
}

Task<> PlayerPanel::LoadData() {
    const std::string asked = username;
    auto loaded = Authenticator::Get()->GetUserData();
    if (!IsYou())
        loaded = co_await ApiClient::Get()->LoadUserData(asked);
    if (asked != username)
        co_return;
    user_data = std::move(loaded);
    RefreshPanel();
}

void PlayerPanel::ClearPanel() {
    for (Text* text : {player_name, player_level, elo, winrate, cards_all, victories, defeats})
        text->SetText("");
    avatar->Hide();
    cardback->Hide();
}

void PlayerPanel::RefreshPanel() {
    avatar_panel->Hide();
    if (!user_data)
        return;
    const UserData& user = *user_data;
    player_name->SetText(user.username);
    player_level->SetNumber(GameplayData::Get().GetPlayerLevel(user.xp));
    avatar->SetAvatarFromProfile(user.avatar);
    cardback->SetCardback(CardbackData::Get(user.cardback));
    winrate->SetText(FormatWinRate(user));
    elo->SetNumber(user.elo);
    victories->SetNumber(user.victories);
    defeats->SetNumber(user.defeats);
    cards_all->SetText(
        fmt::format("{} / {}", user.CountUniqueCards(), CardData::GetAllDeckbuilding().size()));
    buttons_area->SetActive(IsYou());
    account_button->SetActive(Authenticator::IsApi());
    sell_button->SetActive(Authenticator::IsApi());
}

void PlayerPanel::OnClickAvatar() {
    if (!IsYou())
        return;
    RefreshAvatarList();
    avatar_panel->Show();
}

void PlayerPanel::OnClickCardBack() {
    if (!IsYou())
        return;
    RefreshCardBackList();
    cardback_panel->Show();
}

void PlayerPanel::RefreshAvatarList() {
    const auto& all = AvatarData::GetAll();
    for (size_t i = 0; i < avatars.size(); ++i) {
        avatars[i]->SetActive(i < all.size());
        avatars[i]->SetAvatar(i < all.size() ? all[i] : nullptr);
    }
}

void PlayerPanel::RefreshCardBackList() {
    const auto& all = CardbackData::GetAll();
    for (size_t i = 0; i < cardbacks.size(); ++i) {
        cardbacks[i]->SetActive(i < all.size());
        cardbacks[i]->SetCardback(i < all.size() ? all[i] : nullptr);
    }
}

void PlayerPanel::OnClickFriends() {
    FriendPanel::Get()->Show();
}

void PlayerPanel::OnClickDuplicates() {
    FindInScene<UIPanel>("sell_duplicate_panel")->Show();
}

bool PlayerPanel::BeginEdit() {
    if (!IsYou())
        return false;
    user_data = Authenticator::Get()->GetUserData();
    return user_data != nullptr;
}

void PlayerPanel::OnClickAvatar(const AvatarData* chosen) {
    if (!chosen || !BeginEdit())
        return;
    user_data->avatar = chosen->id;
    RefreshPanel();
    SaveUserAvatar(*chosen);
}

void PlayerPanel::OnClickCardback(const CardbackData* chosen) {
    if (!chosen || !BeginEdit())
        return;
    user_data->cardback = chosen->id;
    RefreshPanel();
    SaveUserCardback(*chosen);
    cardback_panel->Hide();
}

Task<> PlayerPanel::SaveChoice(EditUserRequest choice) {
    if (ApiClient& api = *ApiClient::Get(); api.IsConnected())
        co_await api.SendPostRequest(ApiClient::Url("/users/edit/", api.user_id), ApiTool::ToJson(choice));
    co_await Authenticator::Get()->SaveUserData();
    co_await MainMenu::Get()->RefreshUserData();
    // The reload may have replaced the profile that is shown.
    if (IsYou()) {
        user_data = Authenticator::Get()->GetUserData();
        RefreshPanel();
    }
}

}  // namespace Vyrmane::UI
