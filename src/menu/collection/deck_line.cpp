/*
 * Lets one row widget show plain text, a saved deck, a premade deck or copies of a card. The text
 * form of SetLine is the common reset: it clears the previous content, and the other forms call it
 * first and then add their own parts. What a line holds afterwards tells click handlers what was
 * clicked, through getters that give null for the other kinds.
 */
#include "menu/collection/deck_line.h"

#include "audio/audio_tool.h"
#include "core/content/card_data.h"
#include "core/content/deck_data.h"
#include "core/content/gameplay_data.h"
#include "tools/game_tool.h"
#include "ui/parts.h"

namespace Vyrmane::UI {

VYR_BEHAVIOUR(DeckLine);

std::string FormatDeckCount(int count) {
    return std::to_string(count) + "/" + std::to_string(GameplayData::Get().deck_size);
}

void DeckLine::Awake() {
    image = Require<Image>("image");
    frame = Require<Image>("frame");
    title = Require<Text>("title");
    value = Require<Text>("value");
    cost = Require<Text>("cost");
    cost_icon = Require("cost_icon");
    delete_btn = BindButton("delete_btn", this, [this] { onClickDelete.Raise(*this); });
    ForwardClicks(*this);
    for (auto* event : {&onClick, &onClickRight, &onClickDelete})
        event->Add(this, [this] { AudioTool::Get().PlaySFX("ui", Authored("click_audio", "")); });
}

void DeckLine::Update() {
    // Decided anew on each update, as hovering comes and goes. Mobile has no hovering to rely on,
    // so there the button stays visible for a saved deck.
    delete_btn->SetActive(udeck && (GameTool::IsMobile() || Authored("hovered", false)));
}

void DeckLine::SetLine(std::string_view text) {
    card = nullptr;
    variant = nullptr;
    deck = nullptr;
    // Destroys the deck held so far, so `text` must not point into it, and neither may the deck
    // given to the overload for saved decks.
    udeck.reset();
    title->SetText(text);
    title->SetColor(Colors::kWhite);
    ShowValue("", false, true);
    ShowArt(nullptr);
    for (Widget* part : std::initializer_list<Widget*>{frame, cost_icon, delete_btn})
        part->SetActive(false);
    SetActive(true);
}

void DeckLine::SetLine(const UserData& profile, const UserDeckData& user_deck) {
    SetLine(user_deck.title);
    // Has to follow the reset above, which would clear it again.
    udeck = user_deck;
    const int count = user_deck.GetQuantity();
    ShowValue(FormatDeckCount(count), count > 0, profile.IsDeckValid(user_deck));
    // The first card stored in the deck supplies the picture, and an empty deck has none.
    ShowArt(user_deck.cards.empty() ? nullptr : CardData::Get(user_deck.cards.front().tid));
}

void DeckLine::SetLine(const DeckData& premade) {
    SetLine(premade.title);
    deck = &premade;
    ShowValue(std::to_string(premade.GetQuantity()), premade.GetQuantity() > 0, true);
}

void DeckLine::SetLine(const CardData& line_card, const VariantData& line_variant, int quantity,
                       bool invalid) {
    SetLine(line_card.title);
    card = &line_card;
    // Set before ShowArt, which picks the art by this member.
    variant = &line_variant;
    title->SetColor(invalid ? Colors::kGrey : ToColor(variant->color));
    // A single copy shows no number; two show "2".
    ShowValue(std::to_string(quantity), quantity > 1, !invalid);
    cost->SetText(card->IsDynamicManaCost() ? "X" : std::to_string(card->mana));
    cost_icon->SetActive(true);
    ShowArt(card);
    frame->SetSprite(variant->frame);
    frame->SetActive(true);
    // Comes after ShowArt, which puts the picture back to the default material. The frame is set
    // both ways because a reused line may still be grey.
    for (Image* picture : {image, frame})
        picture->SetMaterial(invalid ? Material::Grey : Material::Default);
}

void DeckLine::Hide() {
    // Drops the old content so a hidden line holds no deck or card. The order matters, since
    // SetLine switches the line on.
    SetLine("");
    SetActive(false);
}

void DeckLine::ShowValue(std::string_view text, bool shown, bool valid) {
    value->SetText(text);
    value->SetColor(valid ? Colors::kWhite : Colors::kRed);
    value->SetActive(shown);
}

void DeckLine::ShowArt(const CardData* pictured) {
    image->SetActive(pictured != nullptr);
    image->SetMaterial(Material::Default);
    if (pictured)
        image->SetSprite(pictured->GetBoardArt(variant));
}

}  // namespace Vyrmane::UI
