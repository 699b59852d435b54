#pragma once

#include <string>
#include <vector>

#include "accounts/user_data.h"
#include "menu/row_pool.h"
#include "platform/instances.h"
#include "platform/task.h"
#include "ui/ui_panel.h"

namespace Vyrmane::UI {

/// One player's place on the leaderboard.
class RankLine : public View {
public:
    void SetLine(const UserData& user, int rank, bool highlight);
    void Hide() { SetActive(false); }
    const std::string& GetUsername() const { return username; }
    void OnClick() { onClick.Raise(username); }

    Event<const std::string&> onClick;

protected:
    void Awake() override;

private:
    Text* ranking = nullptr;
    Text* player = nullptr;
    Text* elo_txt = nullptr;
    Text* winrate_txt = nullptr;
    std::string username;
};

/// The ordinary players who have played, by rating. Equal ratings share a rank.
class LeaderboardPanel : public UIPanel, public Single<LeaderboardPanel> {
public:
    void Show(bool instant = false) override;
    Task<> RefreshPanel();
    void OnClickBack() { Hide(); }

protected:
    void Awake() override;

private:
    void SetUsers(std::vector<UserData> users);

    RowPool<RankLine> lines;
    RankLine* my_line = nullptr;
    Widget* test_text = nullptr;
    Widget* empty = nullptr;
};

}  // namespace Vyrmane::UI
