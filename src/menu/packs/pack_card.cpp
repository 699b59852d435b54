/*
 * Flies a dealt card to its place and turns it over on a press. SetTarget gives the destination
 * and lays the card face down; Update then moves it and, once Reveal has set `revealed`, also runs
 * the timer and eases the angle towards 0. Turn alone decides which side shows. SetCard belongs
 * before Reveal, which reads the rank back from the card held by `card_ui`.
 */
#include "menu/packs/pack_card.h"

#include "audio/audio_tool.h"
#include "battle/fx/fx_tool.h"
#include "core/content/card_data.h"
#include "platform/clock.h"

namespace Vyrmane::UI {
namespace {

constexpr float kFaceDownDegrees = 180;
constexpr float kSeenAfterSeconds = 0.5F;
constexpr float kLeavingSeconds = 4;
constexpr Vec2 kExit{0, 10};
constexpr int kLowestRareRank = 3;

}  // namespace

VYR_BEHAVIOUR(PackCard);

void PackCard::Awake() {
    body = Require("body");
    cardback = Require<Image>("cardback");
    halo = Require("halo");
    card_ui = Require<CardUI>("card_ui");
    new_card = Require("new_card");
    move_speed = Authored("move_speed", move_speed);
    flip_speed = Authored("flip_speed", flip_speed);
    Node().Pointer().onDown.Add(this, [this] {
        if (!Hits::IsOverLayer("UI"))
            Reveal();
    });
}

void PackCard::Update() {
    const float delta = Clock::DeltaTime();
    Node().SetWorldPosition(MoveTowards(Node().GetWorldPosition(), target, move_speed * delta));
    if (revealed) {
        timer += delta;
        Turn(Lerp(turn, 0, flip_speed * delta));
    }
}

void PackCard::SetCard(const PackData& pack, const CardData& card, const VariantData& variant,
                       bool first_copy) {
    cardback->SetSprite(pack.cardback_img);
    card_ui->SetCard(&card, &variant);
    // The mark of a first copy stays hidden until Reveal, so a card lying face down does not give
    // it away.
    new_card->SetActive(false);
    is_new = first_copy;
    Node().Set("rank", GetRank());
    Node().Set("caption",
               (card.rarity ? card.rarity->title : "") + (variant.is_default ? "" : " · " + variant.title));
}

void PackCard::SetTarget(Vec2 position) {
    target = position;
    Turn(kFaceDownDegrees);
}

void PackCard::Turn(float degrees) {
    turn = degrees;
    // The sides swap when the card is edge-on, at 90 degrees. At 120 the back shows, rotated by
    // -60; at 60 the face shows, rotated by 60.
    const bool face_up = turn < kFaceDownDegrees / 2;
    card_ui->SetActive(face_up);
    halo->SetActive(face_up);
    cardback->SetActive(!face_up);
    // Each side is drawn as seen from its own front.
    body->SetRotation({0, face_up ? turn : turn - kFaceDownDegrees, 0});
}

void PackCard::Reveal() {
    // A second press finds the flag already set, so the effect and the sound play once.
    if (std::exchange(revealed, true))
        return;
    new_card->SetActive(is_new);
    Node().Trigger("reveal");
    const bool rare = GetRank() >= kLowestRareRank;
    FX::FXTool::DoFX(Authored(rare ? "card_rare_flip_fx" : "card_flip_fx", ""), Node().GetWorldPosition());
    AudioTool::Get().PlaySFX("pack_open", Authored(rare ? "card_rare_flip_audio" : "card_flip_audio", ""));
}

void PackCard::Remove() {
    if (std::exchange(removed, true))
        return;
    target = kExit;
    GetObject().DestroyAfter(kLeavingSeconds);
}

bool PackCard::IsRevealed() const {
    return revealed && timer > kSeenAfterSeconds;
}

int PackCard::GetRank() const {
    // A missing card or rarity ranks 0, which is below `kLowestRareRank`, so Reveal takes the
    // plain effects.
    return GetCard() && GetCard()->rarity ? GetCard()->rarity->rank : 0;
}

}  // namespace Vyrmane::UI
