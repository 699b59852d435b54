#pragma once

#include "core/content/pack_data.h"
#include "display/view.h"

namespace Vyrmane::UI {

/// A pack's cover, title and count: a `PackFace`, or any node with some of its parts.
class PackUI : public View {
public:
    /// The quantity shows only when it is above 0.
    void SetPack(const PackData* value, int quantity = 0);
    void Hide();

    const PackData* GetPack() const { return pack; }

    Event<PackUI&> onClick;
    Event<PackUI&> onClickRight;

protected:
    void Awake() override;

private:
    Image* pack_img = nullptr;
    Text* pack_title = nullptr;
    Text* pack_quantity = nullptr;
    Widget* quantity_bar = nullptr;
    const PackData* pack = nullptr;
};

}  // namespace Vyrmane::UI
