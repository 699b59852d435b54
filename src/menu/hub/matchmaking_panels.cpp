/*
 * Runs two panels around a search: one shows its state and can cancel it, the other starts one
 * from a code that players share. A code becomes a group name with a prefix, which goes through
 * MainMenu to the matchmaker; the first panel reads the group back from there and strips the
 * prefix again.
 */
#include "menu/hub/matchmaking_panels.h"

#include <fmt/core.h>

#include "client/game_client_matchmaker.h"
#include "menu/hub/main_menu.h"
#include "platform/text.h"
#include "tools/game_tool.h"

namespace Vyrmane::UI {
namespace {

using Client::GameClientMatchmaker;

// Marks the groups made from a code, so that the status panel can tell them from a friend's
// challenge or an open search.
constexpr std::string_view kCodeGroupPrefix = "code_";
constexpr size_t kShortestCode = 3;
constexpr int kRandomCodeMin = 4;
constexpr int kRandomCodeBound = 6;

}  // namespace

VYR_BEHAVIOUR(MatchmakingPanel);

void MatchmakingPanel::Awake() {
    UIPanel::Awake();
    text = Require<Text>("status");
    players_txt = Require<Text>("players");
    code_txt = Require<Text>("code");
    BindButton("cancel", this, &MatchmakingPanel::OnClickCancel);
}

void MatchmakingPanel::Update() {
    UIPanel::Update();
    text->SetText(GameClientMatchmaker::IsConnected() ? "寻找对手..." : "连接匹配服务器...");
    const std::string_view group = GameClientMatchmaker::Get()->GetGroup();
    // The group "code_AB12" shows "AB12"; a group without the prefix leaves the label empty.
    code_txt->SetText(group.starts_with(kCodeGroupPrefix) ? group.substr(kCodeGroupPrefix.size()) : "");
}

void MatchmakingPanel::Show(bool instant) {
    UIPanel::Show(instant);
    // Removes the count that an earlier search left behind.
    players_txt->SetText("");
}

void MatchmakingPanel::SetCount(int players) {
    // One player of two reads "1/2".
    players_txt->SetText(fmt::format("{}/{}", players, GameClientMatchmaker::Get()->GetNbPlayers()));
}

void MatchmakingPanel::OnClickCancel() {
    MainMenu::OnClickCancelMatch();
    Hide();
}

VYR_BEHAVIOUR(JoinCodePanel);

void JoinCodePanel::Awake() {
    UIPanel::Awake();
    code_field = Require<InputField>("code_field");
    // Submitting the field does not go through the button, so OnClickJoinCode tests the code
    // itself.
    code_field->onSubmit.Add(this, [this] { OnClickJoinCode(); });
    join_button = BindButton("join", this, &JoinCodePanel::OnClickJoinCode);
    BindButton("randomize", this, &JoinCodePanel::OnClickRandomize);
}

void JoinCodePanel::Update() {
    UIPanel::Update();
    // Read every frame, so the button follows both typing and a random code.
    join_button->SetInteractable(HasUsableCode());
}

void JoinCodePanel::Show(bool instant) {
    UIPanel::Show(instant);
    code_field->SetText("");
}

void JoinCodePanel::OnClickRandomize() {
    // Only fills the field; the search waits until the player joins.
    game_code = Texts::ToUpper(GameTool::GenerateRandomID(kRandomCodeMin, kRandomCodeBound));
    code_field->SetText(game_code);
}

void JoinCodePanel::OnClickJoinCode() {
    if (!HasUsableCode())
        return;
    // Upper case lets "ab12" and "AB12" meet in the same group, "code_AB12".
    game_code = Texts::ToUpper(code_field->GetText());
    MainMenu::Get()->StartMathmaking(GameMode::Casual, std::string(kCodeGroupPrefix) + game_code);
    Hide();
}

bool JoinCodePanel::HasUsableCode() const {
    // Two characters are refused, three are enough.
    return Texts::Length(code_field->GetText()) >= kShortestCode;
}

}  // namespace Vyrmane::UI
