#pragma once

#include "menu/row_pool.h"
#include "platform/instances.h"
#include "platform/task.h"
#include "ui/pack_ui.h"
#include "ui/ui_panel.h"

namespace Vyrmane::UI {

/// The pack store, and the way to the scene in which packs are opened.
class PackPanel : public UIPanel, public Single<PackPanel> {
public:
    void Show(bool instant = false) override;

    void RefreshAll() { RefreshPacks(); }
    void RefreshPacks();
    Task<> ReloadUserPack();

    void OnClickPack(const PackUI& tile);
    void OnClickCardRight(const PackUI& tile) { OnClickPack(tile); }
    void OnClickOpenPacks();

protected:
    void Awake() override;

private:
    RowPool<PackUI> pack_list;
    Widget* no_packs = nullptr;
    Text* unopened = nullptr;
};

}  // namespace Vyrmane::UI
