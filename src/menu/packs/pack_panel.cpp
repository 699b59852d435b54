/*
 * Lists the packs on sale with price and owned count, and shows how many packs the player has yet
 * to open. RefreshPacks rebuilds it all from the signed-in profile, so after a purchase
 * ReloadUserPack has to load the profile first. A click on a tile hands its pack to PackZoomPanel.
 */
#include "menu/packs/pack_panel.h"

#include <limits>

#include "menu/hub/main_menu.h"
#include "menu/packs/pack_zoom_panel.h"
#include "menu/profile_change.h"

namespace Vyrmane::UI {

VYR_BEHAVIOUR(PackPanel);

void PackPanel::Awake() {
    UIPanel::Awake();
    no_packs = Require("no_packs");
    unopened = Require<Text>("unopened");
    // The row limit is out of reach, so Next never reports a full list and RefreshPacks can use
    // each tile without a null check.
    pack_list.Init("menu/PackTile", Require("grid_content"), std::numeric_limits<size_t>::max(),
                   [this](PackUI& tile) {
                       tile.onClick.Add(this, &PackPanel::OnClickPack);
                       tile.onClickRight.Add(this, &PackPanel::OnClickCardRight);
                   });
    BindButton("open_packs", this, &PackPanel::OnClickOpenPacks);
}

void PackPanel::Show(bool instant) {
    UIPanel::Show(instant);
    RefreshPacks();
}

void PackPanel::RefreshPacks() {
    const auto profile = SignedInProfile();
    const auto owned = [&](const PackData* pack) { return profile ? profile->GetPackQuantity(pack->id) : 0; };

    pack_list.HideAll();
    for (const PackData* pack : PackData::GetAllAvailable()) {
        PackUI* tile = pack_list.Next();
        tile->SetPack(pack, owned(pack));
        tile->Require<Text>("desc")->SetText(pack->desc);
        tile->Require<Text>("price")->SetNumber(pack->cost);
    }
    no_packs->SetActive(pack_list.CountShown() == 0);

    int total = 0;
    // Counts over all packs, not just those on sale, so packs that have left the store are still
    // included.
    for (const PackData* pack : PackData::GetAll())
        total = AddSaturating(total, owned(pack));
    unopened->SetNumber(total);
}

Task<> PackPanel::ReloadUserPack() {
    co_await ReloadProfile();
    RefreshPacks();
}

void PackPanel::OnClickPack(const PackUI& tile) {
    PackZoomPanel::Get()->ShowPack(tile.GetPack());
}

void PackPanel::OnClickOpenPacks() {
    MainMenu::FadeToScene("OpenPack");
}

}  // namespace Vyrmane::UI
