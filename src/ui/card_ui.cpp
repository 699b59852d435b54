/*
 * Fills a card's face from a printed card or from a card in a match. Both SetCard overloads first
 * call ShowDefinition for what the card and variant fix, then ShowNumbers, which reads the card
 * stored by the first step, so the order matters. A face may lack some parts, so writes go through
 * helpers that accept null or are checked on the spot.
 */
#include "ui/card_ui.h"

#include "core/content/card_data.h"
#include "core/state/card.h"
#include "platform/text.h"
#include "ui/parts.h"

namespace Vyrmane::UI {
namespace {

// None gives an empty title. With no default case, a compiler that checks switches can point out a
// new type that has no title here.
std::string_view TypeTitle(CardType type) {
    switch (type) {
        case CardType::Hero:
            return "英雄";
        case CardType::Character:
            return "角色";
        case CardType::Spell:
            return "法术";
        case CardType::Artifact:
            return "法宝";
        case CardType::Secret:
            return "奥秘";
        case CardType::Equipment:
            return "装备";
        case CardType::None:
            break;
    }
    return "";
}

void ShowNumber(Widget* icon, Widget* number, bool shown) {
    ShowPart(icon, shown);
    ShowPart(number, shown);
}

// An empty sprite also switches the icon off, so a card without a team or rarity leaves no blank
// picture.
void ShowIcon(Image* icon, std::string_view sprite) {
    SetPartSprite(icon, sprite);
    ShowPart(icon, !sprite.empty());
}

}  // namespace

VYR_BEHAVIOUR(CardUI);

void CardUI::Awake() {
    // Each part is stored in its own field and in a list at once, so that SetMaterial and
    // SetOpacity can treat the face as a whole.
    images = {card_image = Find<Image>("card_image"),   frame_image = Find<Image>("frame_image"),
              team_icon = Find<Image>("team_icon"),     rarity_icon = Find<Image>("rarity_icon"),
              attack_icon = Find<Image>("attack_icon"), hp_icon = Find<Image>("hp_icon"),
              cost_icon = Find<Image>("cost_icon")};
    texts = {attack = Find<Text>("attack"),       hp = Find<Text>("hp"),
             cost = Find<Text>("cost"),           card_title = Find<Text>("card_title"),
             card_text = Find<Text>("card_text"), card_type = Find<Text>("card_type")};
    // Parts the face lacks came back null; the loops over these lists do not check for that.
    std::erase(images, nullptr);
    std::erase(texts, nullptr);
    ForwardClicks(*this);
}

void CardUI::SetCard(const CardData* definition, const VariantData* card_variant) {
    if (!definition)
        return;
    ShowDefinition(*definition, card_variant);
    ShowNumbers(card->mana, card->attack, card->hp);
}

void CardUI::SetCard(const Card* live_card) {
    // Without a card or its data the face stays as it was, neither cleared nor hidden.
    if (!live_card || !live_card->Data())
        return;
    ShowDefinition(*live_card->Data(), live_card->Variant());
    ShowNumbers(live_card->GetMana(), live_card->GetAttack(), live_card->GetHP());
}

void CardUI::ShowDefinition(const CardData& definition, const VariantData* card_variant) {
    // Comes before the early return, so that showing the same card again after Hide switches the
    // face back on.
    SetActive(true);
    // Compares addresses, not contents. The numbers are outside this shortcut, so a match card
    // whose hp changed is still updated.
    if (card == &definition && variant == card_variant)
        return;
    card = &definition;
    variant = card_variant;

    SetPartSprite(card_image, card->GetBoardArt(variant));
    if (variant)
        SetPartSprite(frame_image, Authored("board_frame", false) ? variant->frame_board : variant->frame);
    SetPartText(card_title, Texts::ToUpper(card->GetTitle()));
    SetPartText(card_type, TypeTitle(card->type));
    if (card_text)
        card_text->SetStyledText(Texts::Trim(card->GetAbilitiesDesc()));

    // A hero shows neither its cost nor its rarity.
    const bool hero = card->type == CardType::Hero;
    ShowNumber(attack_icon, attack, card->IsCharacter());
    // On equipment that has no hp, a heart with a 0 would read as a dead card.
    ShowNumber(hp_icon, hp, card->IsBoardCard() || (card->IsEquipment() && card->hp > 0));
    ShowNumber(cost_icon, cost, !hero);
    ShowIcon(team_icon, card->team ? card->team->icon : "");
    ShowIcon(rarity_icon, card->rarity && !hero ? card->rarity->icon : "");
}

void CardUI::ShowNumbers(int mana, int attack_value, int hp_value) {
    // A dynamic cost reads "X", whatever mana was passed. Numbers are written even to parts that
    // ShowDefinition has hidden.
    SetPartText(cost, card->IsDynamicManaCost() ? "X" : std::to_string(mana));
    SetPartText(attack, std::to_string(attack_value));
    SetHP(hp_value);
}

// Changes the text alone; the next SetCard writes the card's own hp over it.
void CardUI::SetHP(int value) {
    SetPartText(hp, std::to_string(value));
}

void CardUI::SetMaterial(Material material) {
    for (Image* image : images)
        image->SetMaterial(material);
}

// Replaces the frame's whole colour, alpha included, so a faded face needs SetOpacity again
// afterwards.
void CardUI::SetFrameHighlight(bool highlighted) {
    if (frame_image)
        frame_image->SetColor(highlighted ? Colors::kGreen : Colors::kWhite);
}

void CardUI::SetOpacity(float alpha) {
    // Only the alpha changes, so a highlighted frame stays green.
    for (Image* image : images)
        image->SetColor(image->GetColor().WithAlpha(alpha));
    for (Text* text : texts)
        text->SetColor(text->GetColor().WithAlpha(alpha));
}

}  // namespace Vyrmane::UI
