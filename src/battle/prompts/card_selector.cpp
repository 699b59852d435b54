/*
 * Runs a strip of cards in two modes, told apart by iability: set while an ability asks for a
 * card, null while a pile is browsed. Both Show overloads set the mode first and then call Open,
 * which reads it for the buttons, rebuilds the strip and selects the first card. Buttons, drags,
 * the wheel and taps all end in Select, which clamps the index and lays out the cards. The strip
 * is destroyed in AfterHide, so the cards remain while the panel is closing.
 */
#include "battle/prompts/card_selector.h"

#include <fmt/format.h>

#include "battle/board/match_state.h"
#include "battle/prompts/card_selector_card.h"
#include "platform/clock.h"
#include "platform/text.h"

namespace Vyrmane::UI {
namespace {

constexpr const char* kCardTemplate = "battle/CardSelectorCard";

// Canvas units: the room left on either side of the selected card, and how far the others are raised.
constexpr float kSelectedMargin = 140;
constexpr float kUnselectedLift = 50;
constexpr float kUnselectedScale = 0.5F;

constexpr float kDragThreshold = 0.1F;
// Pointer travel between press and click, in the strip's local units, above which the click is not
// a tap.
constexpr float kLongestTap = 20;
constexpr float kScrollThreshold = 0.5F;
/// The right click that opened a pile must not close it again.
constexpr float kRightClickGraceSeconds = 1;

}  // namespace

VYR_BEHAVIOUR(CardSelector);

void CardSelector::Awake() {
    SelectorPanel::Awake();
    card_spacing = Authored("card_spacing", card_spacing);
    title = Require<Text>("title");
    subtitle = Require<Text>("subtitle");
    counter = Require<Text>("counter");
    content = Require("content");
    content->Pointer().onDown.Add(this, [this] { OnClickMouseDown(); });
    content->Pointer().onUp.Add(this, [this] { OnClickMouseUp(); });
    content->Pointer().onClick.Add(this, [this] { OnTapStrip(); });
    cancel_button = Require<Button>("cancel");
    select_button = BindButton("select", this, &CardSelector::OnClickOK);
    BindButton("next", this, &CardSelector::OnClickNext);
    BindButton("prev", this, &CardSelector::OnClickPrev);
}

void CardSelector::Show(const AbilityData* ability, const Card* caster) {
    const Game* game = Client::ReadyGame();
    if (!ability || !caster || !game)
        return;
    iability = ability;
    // Leaves ShouldShow to the game's own selector state; a browsed pile has no such state and
    // needs the flag.
    force_show = false;
    Open(ability->GetCardTargets(*game, *caster), ability->title, ability->GetDesc(caster->Data()));
}

void CardSelector::Show(CardList cards, std::string_view title_text) {
    std::ranges::sort(cards, [](const Card* a, const Card* b) {
        return Texts::Compare(a->Data()->title, b->Data()->title) < 0;
    });
    iability = nullptr;
    force_show = true;
    Open(cards, title_text, "");
}

void CardSelector::Open(const CardList& cards, std::string_view title_text, std::string_view subtitle_text) {
    title->SetText(title_text);
    subtitle->SetStyledText(subtitle_text);
    select_button->SetText(iability ? "选择" : "确认");
    select_button->SetActive(iability != nullptr);
    cancel_button->SetText(iability ? "取消" : "关闭");
    timer = mouse_scroll = 0;
    drag = false;

    // A panel that is opened again before AfterHide has run would otherwise keep the old cards in
    // front of the new ones.
    ClearStrip();
    for (const Card* card : cards) {
        selector_list.push_back(Instantiate<CardSelectorCard>(kCardTemplate, content));
        selector_list.back()->SetCard(*card);
    }
    // Select hands out the target places, so it must come before the jump; without the jump the
    // new cards would glide in from where they were created.
    Select(0);
    for (CardSelectorCard* card : selector_list)
        card->JumpToTarget();
    Show();
}

void CardSelector::Hide(bool instant) {
    SelectorPanel::Hide(instant);
    force_show = false;
}

void CardSelector::AfterHide() {
    SelectorPanel::AfterHide();
    ClearStrip();
}

void CardSelector::ClearStrip() {
    for (const CardSelectorCard* card : selector_list)
        card->GetObject().Destroy();
    selector_list.clear();
}

void CardSelector::Update() {
    SelectorPanel::Update();
    timer += Clock::DeltaTime();
    FollowPointer();
    if (!iability && timer > kRightClickGraceSeconds && Input::GetMouseButtonDown(MouseButton::Right))
        Hide();
}

void CardSelector::FollowPointer() {
    // Counted from the press, not from the last frame, so rounding does not add up. With a spacing
    // of 100, a press at index 3 and a drag of 210 to the left give 3 - (-2) = 5.
    if (const Vec2 moved = GetPointerOnStrip() - mouse_start; drag && glm::length(moved) > kDragThreshold)
        Select(mouse_start_index - RoundToInt(moved.x / card_spacing));

    // Takes at most one step per frame and carries the rest over. Two deltas of -0.3 add up to
    // 0.6, which moves one card on and leaves -0.4, so the next step needs more scrolling.
    mouse_scroll -= Input::GetScrollDelta();
    if (std::abs(mouse_scroll) > kScrollThreshold) {
        const int step = mouse_scroll > 0 ? 1 : -1;
        mouse_scroll -= static_cast<float>(step);
        Select(selection_index + step);
    }
}

void CardSelector::Select(int index) {
    const int count = static_cast<int>(selector_list.size());
    // An empty strip gives index 0 as well, so the index alone does not prove that there is a
    // card.
    selection_index = std::clamp(index, 0, std::max(count - 1, 0));
    counter->SetText(count == 0 ? "没有卡牌" : fmt::format("{} / {}", selection_index + 1, count));

    // Offsets count from the selected card. With index 2 and a spacing of 100, the card at offset
    // 1 lies at x = 100 + 140 = 240 and the one at -1 at x = -240; sorting orders of 0, -1, -2
    // outwards keep the nearer card in front.
    int offset = -selection_index;
    for (CardSelectorCard* card : selector_list) {
        const auto places = static_cast<float>(offset);
        if (offset == 0)
            card->SetTarget({0, 0}, 1);
        else
            card->SetTarget({card_spacing * places + std::copysign(kSelectedMargin, places), kUnselectedLift},
                            kUnselectedScale);
        card->Node().SetSortingOrder(-std::abs(offset++));
    }
}

void CardSelector::OnClickMouseDown() {
    mouse_start = GetPointerOnStrip();
    mouse_start_index = selection_index;
    drag = true;
}

void CardSelector::OnTapStrip() {
    // A drag also ends in a click, which must not select the card under the pointer.
    if (glm::distance(GetPointerOnStrip(), mouse_start) > kLongestTap)
        return;
    const auto tapped = std::ranges::find_if(
        selector_list, [](const CardSelectorCard* card) { return Hits::IsOver(card->Node()); });
    if (tapped != selector_list.end() && Input::GetMouseButtonUp())
        Select(static_cast<int>(tapped - selector_list.begin()));
}

void CardSelector::OnClickOK() {
    if (iability && CanAnswer()) {
        const Game& game = *Client::ReadyGame();
        const Card* caster = game.GetCard(game.selector_caster_uid);
        const Card* card =
            selector_list.empty() ? nullptr : selector_list[static_cast<size_t>(selection_index)]->GetCard();
        // Returning here keeps the prompt open, so the player can pick another card after an
        // unsuitable one.
        if (!card || !caster || !iability->AreTargetConditionsMet(game, *caster, *card))
            return;
        Client::GameClient::Get()->SelectCard(card);
    }
    Hide();
}

}  // namespace Vyrmane::UI
