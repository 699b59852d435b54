#include "menu/social/friend_panel.h"

#include "accounts/api_client.h"
#include "accounts/authenticator.h"
#include "accounts/web/api_tool.h"
#include "menu/hub/main_menu.h"
#include "menu/profile_change.h"
#include "platform/dates.h"
#include "platform/text.h"

namespace Vyrmane::UI {
namespace {

constexpr size_t kMaxRows = 100;
constexpr int kOnlineMinutes = 10;
constexpr UnixMillis kMillisPerMinute = 60'000;

}  // namespace

VYR_BEHAVIOUR(FriendPanel);

void FriendPanel::Awake() {
    UIPanel::Awake();
    online_duration = Authored("online_duration", kOnlineMinutes);
    friend_lines.Init("menu/FriendLine", Require("friends"), kMaxRows,
                      std::bind_front(&FriendPanel::ConnectLine, this));
    friend_input = Require<InputField>("friend_name");
    friends_tab = Require<TabButton>("friends_tab");
    requests_tab = Require<TabButton>("requests_tab");
    test_msg = Require("local_notice");
    controls = Require("controls");
    empty = Require("empty");
    error = Require<Text>("error");

    friends_tab->onClick.Add(this, &FriendPanel::RefreshPanel);
    requests_tab->onClick.Add(this, &FriendPanel::RefreshPanel);
    BindButton("add_friend", this, &FriendPanel::OnClickAddFriend);
    BindButton("remove_friend", this, &FriendPanel::OnClickRemoveFriend);
}

void FriendPanel::ConnectLine(FriendLine& line) {
    line.onClickAccept.Add(this, &FriendPanel::OnClickFriendAccept);
    line.onClickReject.Add(this, &FriendPanel::OnClickFriendReject);
    line.onClickWatch.Add(this, &FriendPanel::OnClickFriendWatch);
    line.onClickChallenge.Add(this, &FriendPanel::OnClickFriendChallenge);
}

void FriendPanel::OnClickFriendWatch(FriendLine& line) {
    MainMenu::Get()->StartObserve(line.GetFriend().username);
}

void FriendPanel::OnClickFriendChallenge(FriendLine& line) {
    MainMenu::Get()->StartChallenge(line.GetFriend().username);
}

void FriendPanel::Show(bool instant) {
    UIPanel::Show(instant);
    error->SetText("");
    friend_input->SetText("");
    friends_tab->Activate();
    RefreshPanel();
}

Task<> FriendPanel::RefreshPanel() {
    friend_lines.HideAll();
    empty->Set("text", "");
    test_msg->SetActive(Authenticator::IsTest());
    controls->SetInteractable(Authenticator::IsApi());
    if (!Authenticator::IsApi())
        co_return;

    const WebResponse response =
        co_await ApiClient::Get()->SendGetRequest(ApiClient::Url("/users/friends/list"));
    if (!response.success)
        co_return;
    const auto reply = ApiTool::JsonToValue<FriendResponse>(response.data);
    if (friends_tab->IsActive())
        SetFriends(reply);
    else if (requests_tab->IsActive())
        SetRequests(reply);
}

void FriendPanel::SetFriends(const FriendResponse& reply) {
    SetLines(reply, /*requests=*/false);
}

void FriendPanel::SetRequests(const FriendResponse& reply) {
    SetLines(reply, /*requests=*/true);
}

void FriendPanel::SetLines(const FriendResponse& reply, bool requests) {
    friend_lines.HideAll();
    const auto now = Dates::Parse(reply.server_time);
    if (!now)
        return;
    const UnixMillis online_since = *now - (requests ? kOnlineMinutes : online_duration) * kMillisPerMinute;
    const std::vector<FriendData>& entries = requests ? reply.friends_requests : reply.friends;
    for (const FriendData& entry : entries) {
        if (FriendLine* line = friend_lines.Next())
            line->SetLine(entry, Dates::Parse(entry.last_online_time) > online_since, requests);
    }
    empty->Set("text", !entries.empty() ? ""
                       : requests       ? "没有新的好友申请"
                                        : "还没有好友，输入用户名添加一位吧");
}

void FriendPanel::UseTypedName(void (FriendPanel::*operation)(const std::string&)) {
    const std::string name = friend_input->GetText();
    if (Texts::IsBlank(name))
        return;
    error->SetText("");
    (this->*operation)(name);
}

void FriendPanel::AddFriend(const std::string& name) {
    Post("/users/friends/add", name);
}

void FriendPanel::RemoveFriend(const std::string& name) {
    Post("/users/friends/remove", name);
}

Task<> FriendPanel::Post(std::string path, std::string name) {
    const auto reply = co_await RequestChange(ApiClient::Url(path), ApiTool::ToJson(FriendAddRequest{name}));
    if (!reply) {
        error->SetText(reply.error);
        co_return;
    }
    // A request that was sent shows in no list, so the emptied field is the only sign that it went.
    if (friend_input->GetText() == name)
        friend_input->SetText("");
    RefreshPanel();
}

}  // namespace Vyrmane::UI
