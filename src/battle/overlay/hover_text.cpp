/*
 * Shows a tooltip beside the pointer after it has rested on a target. Each `HoverTargetUI` times
 * its own hover and passes itself to the one shared `HoterTextBox`, which follows the pointer and
 * closes itself when that target is no longer hovered.
 */
#include "battle/overlay/hover_text.h"

#include "core/content/asset_data.h"
#include "platform/clock.h"

namespace Vyrmane::UI {

VYR_BEHAVIOUR(HoverTarget);
VYR_BEHAVIOUR(HoverTargetUI);
VYR_BEHAVIOUR(HoverTextBox);

void HoverTargetUI::Awake() {
    Hoverable::Awake();
    text = Authored("hover_text", "");
    delay = Authored("hover_delay", delay);
    text_size = Authored("hover_text_size", text_size);
    width = Authored("hover_width", width);
    height = Authored("hover_height", height);
}

void HoverTargetUI::Start() {
    const std::string box = "fx/" + AssetData::Get().hover_text_box;
    // The first target to find no box creates it; without a template there are simply no tooltips.
    if (!HoverTextBox::Get() && TemplateExists(box))
        Instantiate(box, FindInScene("tooltip_layer"));
}

void HoverTargetUI::Update() {
    Hoverable::Update();
    timer = IsHover() ? timer + Clock::DeltaTime() : 0;
    // Repeats every frame once the delay has passed, so the box stays on this target.
    if (HoverTextBox* box = HoverTextBox::Get(); box && timer > delay)
        box->Show(*this);
}

void HoverTextBox::Awake() {
    panel_left = Require<UIPanel>("panel_left");
    panel_right = Require<UIPanel>("panel_right");
    texts = {Require<Text>("text1"), Require<Text>("text2")};
}

void HoverTextBox::Show(HoverTargetUI& target) {
    current = &target;
    // Both sides get the text and size, so crossing the middle needs no refill.
    for (Text* text : texts) {
        text->SetText(target.text);
        text->SetFontSize(target.text_size);
    }
    for (const UIPanel* panel : {panel_left, panel_right})
        panel->Node().SetSize({target.width, target.height});
}

void HoverTextBox::Update() {
    if (!current || !current->IsHover()) {
        Hide();
        return;
    }
    const Vec2 position = Camera::ScreenToWorld(Input::GetMousePosition());
    Node().SetWorldPosition(position);
    // The two conditions exclude each other, so one panel shows at a time; at exactly 0 it is the
    // right one.
    panel_left->SetVisible(position.x > 0);
    panel_right->SetVisible(position.x <= 0);
}

void HoverTextBox::Hide() {
    current = nullptr;
    panel_left->SetVisible(false);
    panel_right->SetVisible(false);
}

}  // namespace Vyrmane::UI
