#pragma once

#include "menu/zoom_panel.h"
#include "platform/instances.h"
#include "ui/pack_ui.h"

namespace Vyrmane::UI {

/// One pack, large, where the player buys some.
class PackZoomPanel : public ZoomPanel, public Single<PackZoomPanel> {
public:
    void ShowPack(const PackData* shown);
    void OnClickBuy();

    /// 0 when the field holds no whole number.
    int GetBuyQuantity() const;
    const PackData* GetPack() const { return pack; }

protected:
    void Awake() override;
    void Update() override;
    void OnTraded() override;

private:
    int CountOwned() const;
    void StepQuantity(int step);

    PackUI* pack_ui = nullptr;
    Text* name = nullptr;
    Text* desc = nullptr;
    Widget* buy_area = nullptr;
    InputField* buy_quantity = nullptr;
    const PackData* pack = nullptr;
};

}  // namespace Vyrmane::UI
