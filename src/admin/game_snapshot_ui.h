#pragma once

#include <string>

#include "display/view.h"

namespace Vyrmane::DebugTools {

/// Saves the running match, and lists, loads and deletes saved ones. It shows only in matches hosted here.
class GameSnapshotUI : public View {
protected:
    void Awake() override;

private:
    void OnClickSave();
    void OnClickList();
    void RefreshList();
    void AddRow(const std::string& filename);
    static void Load(const std::string& filename);
    void Delete(const std::string& filename);

    Text* last_saved = nullptr;
    Text* count = nullptr;
    Button* list_button = nullptr;
    Widget* list = nullptr;
    ScrollView* scroll = nullptr;
};

namespace GameSnapshotBootstrap {

/// From now on, every scene with a match hosted here gets the snapshot tool.
void Init();

}  // namespace GameSnapshotBootstrap
}  // namespace Vyrmane::DebugTools
