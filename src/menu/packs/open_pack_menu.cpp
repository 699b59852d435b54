/*
 * Opens one pack at a time and deals out its cards. OpenPack locks the fan, gets the cards from
 * the backend or a local draw, and RevealCards lays them on the table. The lock then holds until a
 * click, with all cards revealed, calls StopReveal. Success or not, the fan loads the profile
 * again afterwards.
 */
#include "menu/packs/open_pack_menu.h"

#include "accounts/api_client.h"
#include "accounts/authenticator.h"
#include "accounts/records/collection_records.h"
#include "battle/board/board_ref.h"
#include "menu/packs/hand_pack_area.h"
#include "menu/packs/pack_card.h"
#include "menu/packs/pack_draw.h"
#include "menu/profile_change.h"
#include "tools/game_tool.h"
#include "tools/scene_nav.h"

namespace Vyrmane::UI {
namespace {

using Cards = std::vector<UserCardData>;

constexpr Vec2 kDealtFrom{0, -3};

Task<Result<Cards>> OpenOnBackend(const PackData* pack) {
    // Relies on the caller having checked that a profile is loaded. The pack comes off before the
    // reply arrives, and the reload after the opening follows a failed request as well.
    SignedInProfile()->AddPack(pack->id, -1);
    const auto reply = co_await RequestChange(ApiClient::Url("/users/packs/open"),
                                              ApiTool::ToJson(OpenPackRequest{pack->id}));
    if (!reply)
        co_return Failure{reply.error};
    auto cards = Json::Read<Cards>(*reply);
    if (!cards)
        co_return Failure{kBadReplyError};
    co_return std::move(*cards);
}

Task<Result<Cards>> OpenLocally(const PackData* pack) {
    const Cards cards = DrawPack(*pack, GameTool::GetRandom());
    // One edit takes the pack and adds the cards, so they are saved together. If the save fails,
    // the error is returned and the drawn cards are not shown.
    const auto saved = co_await EditLocalProfile([&](UserData& profile) {
        profile.AddPack(pack->id, -1);
        for (const UserCardData& entry : cards)
            profile.AddCard(entry.tid, entry.variant, entry.quantity);
    });
    if (!saved)
        co_return Failure{saved.error};
    co_return cards;
}

bool AreAllCardsSeen() {
    // Also true with no cards on the table, so callers ask only while `revealing` is set.
    return !PackCard::FindFirst([](const PackCard& card) { return !card.IsRevealed(); });
}

}  // namespace

VYR_BEHAVIOUR(OpenPackMenu);

void OpenPackMenu::Awake() {
    table = Require("table");
    error = Require<Text>("error");
    BindButton("back", this, &OpenPackMenu::OnClickBack);
    HandPackArea::Get()->onLoadFailed.Add(this, [this] {
        // Fills only an empty text, so the reason for a failed opening is not replaced when the
        // reload after it fails too.
        if (error->GetText().empty())
            error->SetText(kNoProfileError);
    });
}

void OpenPackMenu::Update() {
    if (revealing && Input::GetMouseButtonDown() && AreAllCardsSeen())
        StopReveal();
    Node().Set("stage", GetStage());
}

const char* OpenPackMenu::GetStage() const {
    if (revealing)
        return AreAllCardsSeen() ? "seen" : "dealt";
    if (opening.IsPending())
        return "opening";
    if (HandPackArea::Get()->IsDragging())
        return "dragging";
    // A profile still loading counts as idle, because IsEmpty needs a finished load.
    return HandPackArea::Get()->IsEmpty() ? "empty" : "idle";
}

void OpenPackMenu::OpenPack(std::string_view pack_id) {
    // An unknown id is ignored. The task is kept in `opening` so that GetStage can tell when a
    // request is pending.
    if (const PackData* pack = PackData::Get(pack_id))
        opening = OpenPack(pack);
}

Task<> OpenPackMenu::OpenPack(const PackData* pack) {
    HandPackArea* fan = HandPackArea::Get();
    error->SetText("");
    if (const auto profile = SignedInProfile(); profile && profile->HasPack(pack->id)) {
        // A copy from before the opening, which changes the profile; RevealCards needs it to tell
        // which cards are new.
        const UserData before = *profile;
        // A second pack would be dealt on top of this one.
        fan->Lock(true);
        const auto cards = co_await (Authenticator::IsApi() ? OpenOnBackend(pack) : OpenLocally(pack));
        if (cards)
            RevealCards(*pack, *cards, before);
        else
            error->SetText(cards.error);
        // Stays locked when cards were dealt. After an error, or when no card could be shown,
        // `revealing` is false and the fan is freed.
        fan->Lock(revealing);
    }
    fan->LoadPacks();
}

void OpenPackMenu::RevealCards(const PackData& pack, const Cards& entries, const UserData& before) {
    int index = 0;
    for (const UserCardData& entry : entries) {
        const CardData* card = CardData::Get(entry.tid);
        const VariantData* variant = VariantData::Get(entry.variant);
        // Skipped entries use up no anchor: a known, an unknown and a known card take anchors 0
        // and 1.
        if (!card || !variant)
            continue;
        const auto* anchor = Client::BoardRef::Get(Client::BoardRefType::PackCard, index++);
        auto* view = Instantiate<PackCard>("packs/PackCard", table);
        view->Node().SetWorldPosition(kDealtFrom);
        // New means this card in this variant was not owned before, so two equal entries in one
        // pack are both marked new.
        view->SetCard(pack, *card, *variant, !before.HasCard(card->id, variant->id));
        view->SetTarget(anchor ? anchor->Node().GetWorldPosition() : Vec2(0));
    }
    if (index == 0) {
        error->SetText("卡包中没有可以展示的卡牌");
        return;
    }
    revealing = true;
    HandPackArea::Get()->Lock(true);
}

void OpenPackMenu::StopReveal() {
    revealing = false;
    HandPackArea::Get()->Lock(false);
    for (PackCard* card : PackCard::GetAll())
        card->Remove();
}

void OpenPackMenu::OnClickBack() {
    SceneNav::GoTo("Menu");
}

}  // namespace Vyrmane::UI
