/*
 * Drives the snapshot tool, which saves the current match, lists the saved files and loads or
 * deletes one. The button handlers end by rebuilding the rows from the files, apart from Load,
 * which leaves for the game scene. The bootstrap part listens for scene loads and adds the tool as
 * an overlay when this device hosts the match.
 */
#include "admin/game_snapshot_ui.h"

#include "admin/scene_overlay.h"
#include "client/game_client.h"
#include "client/game_snapshot_tool.h"
#include "net/vyr_network.h"
#include "platform/app.h"
#include "platform/log.h"
#include "tools/save_tool.h"
#include "tools/scene_nav.h"

namespace Vyrmane::DebugTools {

VYR_BEHAVIOUR(GameSnapshotUI);

void GameSnapshotUI::Awake() {
    last_saved = Require<Text>("last_saved");
    count = Require<Text>("count");
    list = Require("list");
    scroll = Require<ScrollView>("files");
    BindButton("save", this, &GameSnapshotUI::OnClickSave);
    list_button = BindButton("toggle_list", this, &GameSnapshotUI::OnClickList);
}

void GameSnapshotUI::OnClickSave() {
    const auto filename = GameSnapshotTool::SaveCurrent("manual");
    last_saved->SetText(filename ? "已保存: " + *filename : "保存失败");
    RefreshList();
}

void GameSnapshotUI::OnClickList() {
    list->SetActive(!list->IsActive());
    list_button->SetText(list->IsActive() ? "关闭列表" : "加载历史快照");
    RefreshList();
}

void GameSnapshotUI::RefreshList() {
    // Clears the old rows, or each refresh would add the whole list again.
    for (Widget* row : scroll->GetChildren())
        row->GetObject().Destroy();
    const std::vector<std::string> filenames = GameSnapshotTool::ListAll();
    count->SetText(fmt::format("快照数量: {}", filenames.size()));
    for (const std::string& filename : filenames)
        AddRow(filename);
}

void GameSnapshotUI::AddRow(const std::string& filename) {
    const SceneObject& row = Instantiate("debug/SnapshotRow", scroll)->GetObject();
    row.FindChild("filename")->Find<Text>()->SetText(filename);
    // The filename is copied into both handlers, since the list it comes from ends with
    // RefreshList.
    row.FindChild("load")->Find<Button>()->onClick.Add(this, [filename] { Load(filename); });
    row.FindChild("delete")->Find<Button>()->onClick.Add(this, [this, filename] { Delete(filename); });
}

void GameSnapshotUI::Load(const std::string& filename) {
    VyrNetwork::Get().Disconnect();
    // Set before the scene change, so the name is in place when the game scene starts.
    GameSnapshotTool::SetPendingLoad(filename);
    SceneNav::GoTo("Game");
}

void GameSnapshotUI::Delete(const std::string& filename) {
    if (!SaveTool::DoesFileExist(filename)) {
        Log::Warning("Snapshot file not found: {}", filename);
    } else {
        SaveTool::DeleteFile(filename);
        // Logs the deletion only once the file is really gone.
        if (!SaveTool::DoesFileExist(filename))
            Log::Info("Deleted snapshot: {}", filename);
    }
    RefreshList();
}

namespace GameSnapshotBootstrap {
namespace {

void CreateGameSnapshotUI() {
    AddSceneOverlay("debug/SnapshotTool");
}

void OnSceneLoaded() {
    // Without a game client there is no match to save, and a joined match isn't hosted here.
    if (Client::GameClient::Get() && Client::GameClient::Launch().game_settings.IsHost())
        CreateGameSnapshotUI();
}

struct Subscription : Tracked {
    Subscription() { Scenes::Get().onSceneLoaded.Add(this, OnSceneLoaded); }
};

}  // namespace

// Creating the Subscription is what subscribes, so its result needs no further use.
void Init() {
    Service<Subscription>();
}

}  // namespace GameSnapshotBootstrap
}  // namespace Vyrmane::DebugTools
