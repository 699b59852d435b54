/*
 * Shows the worn equipment on a board card: BoardCard::ShowFace passes the equipment or null at
 * each refresh, and the uid kept here leads back to the card.
 */
#include "battle/board/board_card.h"
#include "battle/board/match_state.h"

namespace Vyrmane::Client {

VYR_BEHAVIOUR(BoardCardEquip);

void BoardCardEquip::Awake() {
    equip_sprite = Require<Image>("equip_sprite");
}

void BoardCardEquip::Update() {
    focus = Hits::IsOver(Node());
}

void BoardCardEquip::SetEquip(const Card* card) {
    if (!card) {
        Hide();
        return;
    }
    equip_uid = card->uid;
    equip_sprite->SetSprite(card->Data()->art_board);
    SetActive(true);
}

void BoardCardEquip::Hide() {
    // An empty uid makes IsFocus false, whatever the focus flag says.
    equip_uid.clear();
    SetActive(false);
}

Card* BoardCardEquip::GetCard() const {
    return KnownCard(equip_uid);
}

}  // namespace Vyrmane::Client
