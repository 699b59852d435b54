/*
 * Shows the tutorial one page at a time. The buttons and FollowSwipe both go through OnClickPrev
 * and OnClickNext, which move `current_index` and let RefreshPage redraw everything from it. The
 * index stays within the pages, or at 0 when there are none. ExampleCard fills in the sample cards
 * that pages can contain.
 */
#include "menu/settings/tutorial_panel.h"

#include <cmath>

#include <fmt/core.h>

#include "core/content/card_attributes.h"
#include "core/content/card_data.h"
#include "ui/card_ui.h"

namespace Vyrmane::UI {
namespace {

/// Makes the card face that it sits on show the authored `card`.
class ExampleCard : public View {
protected:
    // Runs whenever the node is enabled. An unknown card id throws with the node's description, so
    // a mistake in the scene can be located.
    void OnEnable() override {
        const CardData* card = CardData::Get(Authored("card", ""));
        if (!card)
            throw SceneError(Node().Describe() + ": there is no card \"" + Authored("card", "") + "\"");
        Require<CardUI>()->SetCard(card, VariantData::GetDefault());
    }
};

VYR_BEHAVIOUR(ExampleCard);

}  // namespace

VYR_BEHAVIOUR(TutorialPanel);

void TutorialPanel::Awake() {
    UIPanel::Awake();
    pages = Require("pages")->GetChildren();
    content_image = Require<Image>("content_image");
    content_title = Require<Text>("content_title");
    content_text = Require<Text>("content_text");
    page_number = Require<Text>("page_number");
    // Without a node of its own for dragging, the whole panel takes the swipe.
    drag_area = Find("drag_area") ? Find("drag_area") : &Node();
    prev_button = BindButton("prev", this, &TutorialPanel::OnClickPrev);
    next_button = BindButton("next", this, &TutorialPanel::OnClickNext);
    swipe_threshold_px = Authored("swipe_threshold_px", swipe_threshold_px);
}

void TutorialPanel::Update() {
    UIPanel::Update();
    if (IsVisible() && !pages.empty())
        FollowSwipe();
}

void TutorialPanel::Show(bool instant) {
    UIPanel::Show(instant);
    current_index = 0;
    RefreshPage();
}

void TutorialPanel::OnClickPrev() {
    if (current_index > 0)
        --current_index;
    RefreshPage();
}

void TutorialPanel::OnClickNext() {
    // Also true with no pages, as 0 + 1 >= 0, so the button then closes the panel and the index
    // stays at 0.
    if (IsOnLastPage())
        Hide();
    else
        ++current_index;
    RefreshPage();
}

void TutorialPanel::RefreshPage() {
    const Widget* page = pages.empty() ? nullptr : pages[current_index];
    // Switches off every page but the current one, which also enables the nodes on the page being
    // opened.
    for (Widget* each : pages)
        each->SetActive(each == page);

    const auto authored = [&](const char* name) { return page ? page->Get(name, "") : ""; };
    content_image->SetSprite(authored("image"));
    content_title->SetText(authored("title"));
    content_text->SetStyledText(authored("text"));
    page_number->SetText(page ? fmt::format("{} / {}", current_index + 1, pages.size()) : "");
    prev_button->SetInteractable(current_index > 0);
    next_button->SetInteractable(page != nullptr);
    next_button->SetText(IsOnLastPage() ? "完成" : "下一步");
}

// A finger counts as the left button, so this serves both.
void TutorialPanel::FollowSwipe() {
    const float x = Input::GetMousePosition().x;
    // A swipe counts only if it begins over the drag area; it may then leave it.
    if (Input::GetMouseButtonDown() && Hits::IsOver(*drag_area))
        swipe_start_x = x;
    if (!Input::GetMouseButton())
        swipe_start_x.reset();
    // With a threshold of 50, a drag from 400 to 340 has moved 60 to the left and turns to the
    // next page; one to 360 does nothing yet.
    if (!swipe_start_x || std::abs(x - *swipe_start_x) < swipe_threshold_px)
        return;

    if (x > *swipe_start_x)
        OnClickPrev();
    else
        OnClickNext();
    // Forgetting the start limits a drag to one page, however far it goes on. The next needs a new
    // press.
    swipe_start_x.reset();
}

}  // namespace Vyrmane::UI
