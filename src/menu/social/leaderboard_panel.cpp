#include "menu/social/leaderboard_panel.h"

#include <algorithm>

#include "accounts/api_client.h"
#include "accounts/authenticator.h"
#include "accounts/web/api_tool.h"
#include "menu/social/win_rate.h"

namespace Vyrmane::UI {
namespace {

constexpr size_t kMaxRows = 100;
constexpr int kPlayerPermission = 1;

}  // namespace

VYR_BEHAVIOUR(RankLine);
VYR_BEHAVIOUR(LeaderboardPanel);

void RankLine::Awake() {
    ranking = Require<Text>("ranking");
    player = Require<Text>("player");
    elo_txt = Require<Text>("elo");
    winrate_txt = Require<Text>("winrate");
    BindButton({}, this, &RankLine::OnClick);
}

void RankLine::SetLine(const UserData& user, int rank, bool highlight) {
    username = user.username;
    ranking->SetNumber(rank);
    player->SetText(username);
    elo_txt->SetNumber(user.elo);
    winrate_txt->SetText(FormatWinRate(user));
    Node().Set("selected", highlight);
    SetActive(true);
}

void LeaderboardPanel::Awake() {
    UIPanel::Awake();
    lines.Init("menu/RankLine", Require("ranks"), kMaxRows, [](RankLine&) {});
    my_line = Require<RankLine>("my_line");
    test_text = Require("local_notice");
    empty = Require("empty");
}

void LeaderboardPanel::Show(bool instant) {
    UIPanel::Show(instant);
    RefreshPanel();
}

Task<> LeaderboardPanel::RefreshPanel() {
    my_line->Hide();
    lines.HideAll();
    empty->SetActive(false);
    test_text->SetActive(!Authenticator::IsApi());
    if (!Authenticator::IsApi())
        co_return;
    const WebResponse response = co_await ApiClient::Get()->SendGetRequest(ApiClient::Url("/users"));
    if (response.success)
        SetUsers(ApiTool::JsonToArray<UserData>(response.data));
}

void LeaderboardPanel::SetUsers(std::vector<UserData> users) {
    std::erase_if(users, [](const UserData& user) {
        return user.permission_level != kPlayerPermission || user.matches == 0;
    });
    std::ranges::stable_sort(users, std::greater(), &UserData::elo);

    lines.HideAll();
    int rank = 0;
    for (size_t place = 0; place < users.size(); ++place) {
        const UserData& user = users[place];
        if (place == 0 || user.elo != users[place - 1].elo)
            rank = static_cast<int>(place) + 1;
        const bool is_me = user.username == ApiClient::Get()->username;
        if (RankLine* line = lines.Next())
            line->SetLine(user, rank, is_me);
        if (is_me)
            my_line->SetLine(user, rank, /*highlight=*/true);
    }
    empty->SetActive(users.empty());
}

}  // namespace Vyrmane::UI
