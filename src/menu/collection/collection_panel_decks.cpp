/*
 * Runs the deck side of the panel: the list of saved decks, the editor, and storing or deleting a
 * deck. RefreshDeck begins an edit and RefreshDeckList ends it, and these two keep `draft` and
 * `editing_deck` in step. Clicks on cards change only the draft, and SaveDeck turns it into a deck
 * that goes to the local profile or to the web service. The panel stays usable while a request
 * runs, so state is looked up again after a wait rather than carried over it.
 */
#include <algorithm>
#include <limits>

#include "accounts/api_client.h"
#include "accounts/authenticator.h"
#include "audio/audio_tool.h"
#include "core/content/gameplay_data.h"
#include "menu/collection/card_zoom_panel.h"
#include "menu/collection/collection_panel.h"
#include "menu/profile_change.h"
#include "tools/game_tool.h"

namespace Vyrmane::UI {
namespace {

constexpr const char* kDeckPath = "/users/deck/";
constexpr const char* kLineTemplate = "menu/DeckLine";
constexpr size_t kDeckRows = 30;
constexpr int kShortestDeckId = 7;
constexpr int kDeckIdLimit = 15;

// Takes the deck by value, so the coroutine has its own copy for as long as it waits.
Task<Result<>> StoreDeck(UserDeckData deck) {
    if (!Authenticator::IsApi())
        co_return co_await EditLocalProfile([&](UserData& profile) { profile.SetDeck(deck); });

    const auto reply = co_await RequestChange(ApiClient::Url(kDeckPath, deck.tid), ApiTool::ToJson(deck));
    if (!reply)
        co_return Failure{reply.error};
    // The reply is every deck of the player, the saved one among them; anything else would lose decks.
    auto decks = Json::Read<std::vector<UserDeckData>>(*reply);
    if (!decks ||
        std::ranges::none_of(*decks, [&](const UserDeckData& saved) { return saved.tid == deck.tid; }))
        co_return Failure{kBadReplyError};
    // The profile is fetched after the reply because it may have been replaced or be gone by then.
    // The deck is stored either way, so the result is still a success.
    if (const auto profile = SignedInProfile())
        profile->decks = std::move(*decks);
    co_return Result<>();
}

// The id is a copy because `erase` refers to it after the waits. Over the web, the local deck goes
// only once the request has succeeded, so a failure leaves the list as it was.
Task<Result<>> EraseDeck(std::string tid) {
    const auto erase = [&](UserData& profile) {
        std::erase_if(profile.decks, [&](const UserDeckData& deck) { return deck.tid == tid; });
    };
    if (!Authenticator::IsApi())
        co_return co_await EditLocalProfile(erase);

    const auto reply = co_await RequestChange(ApiClient::Url(kDeckPath, tid), "", WebRequest::METHOD_DELETE);
    if (!reply)
        co_return Failure{reply.error};
    if (const auto profile = SignedInProfile())
        erase(*profile);
    co_return Result<>();
}

}  // namespace

void CollectionPanel::BindDecks() {
    deck_list_panel = Require<UIPanel>("deck_list_panel");
    card_list_panel = Require<UIPanel>("card_list_panel");
    deck_title = Require<InputField>("deck_title");
    deck_quantity = Require<Text>("deck_quantity");
    deck_error = Require<Text>("deck_error");
    empty_deck = Require("empty_deck");

    deck_lines.Init(kLineTemplate, Require("deck_lines"), kDeckRows, [this](DeckLine& line) {
        line.onClick.Add(this, &CollectionPanel::OnClickDeckLine);
        line.onClickDelete.Add(this, &CollectionPanel::OnClickDeckDelete);
    });
    // CreateDeckCard dereferences the next line without a check, so this pool must not have a
    // limit that a deck could reach. The pool of saved decks has one, and its callers test for
    // null.
    deck_card_lines.Init(kLineTemplate, Require("deck_card_lines"), std::numeric_limits<size_t>::max(),
                         [this](DeckLine& line) {
                             line.onClick.Add(this, &CollectionPanel::OnClickCardLine);
                             line.onClickRight.Add(this, &CollectionPanel::OnRightClickCardLine);
                         });

    BindButton("save_deck", this, &CollectionPanel::OnClickSaveDeck);
    BindButton("delete_deck", this, &CollectionPanel::OnClickDeleteDeck);
    BindButton("deck_back", this, &CollectionPanel::OnClickDeckBack);
}

void CollectionPanel::ShowDeckList() {
    deck_list_panel->Show();
    card_list_panel->Hide(true);
    // Cleared before RefreshDeckList, which may put the missing profile error in the same text.
    deck_error->SetText("");
    RefreshDeckList();
}

void CollectionPanel::ShowDeckCards() {
    deck_list_panel->Hide(true);
    card_list_panel->Show();
    deck_error->SetText("");
}

void CollectionPanel::RefreshDeckList() {
    // Rebuilding the list always drops the edit, so code that must keep one calls RefreshDeckCards
    // instead.
    draft = {};
    editing_deck = false;
    deck_lines.HideAll();
    const auto profile = SignedInProfile();
    if (!profile) {
        deck_error->SetText(kNoProfileError);
        // RefreshCardsQuantities does nothing without a profile, so the grid is redrawn directly
        // to take the editing state off its cells.
        grid->Refill();
        return;
    }
    for (const UserDeckData& deck : profile->decks) {
        if (DeckLine* line = deck_lines.Next())
            line->SetLine(*profile, deck);
    }
    // A line set from plain text holds no deck, so clicking it hands null to RefreshDeck, which
    // starts a new one.
    if (DeckLine* line = deck_lines.Next())
        line->SetLine("点击此处新建 +");
    RefreshCardsQuantities();
}

void CollectionPanel::RefreshDeck(const UserDeckData* deck) {
    const UserDeckData opened =
        deck ? *deck : UserDeckData(GameTool::GenerateRandomID(kShortestDeckId, kDeckIdLimit), "阵容名称");
    draft = DeckDraft(opened);
    // The draft does not hold the title. It lives in the input field from here on, and SaveDeck
    // reads it back from there.
    deck_title->SetText(opened.title);
    editing_deck = true;
    RefreshDeckCards();
}

void CollectionPanel::RefreshDeckCards() {
    const auto profile = SignedInProfile();
    deck_card_lines.HideAll();
    int count = 0;
    for (const auto& [card, variant, quantity] : draft.List()) {
        // Compares the whole quantity of the line with the number owned: 3 copies in the deck
        // against 2 owned is invalid. Without a profile no line is marked.
        const bool invalid = profile && !IsCardOwned(*profile, card, variant, quantity);
        CreateDeckCard().SetLine(*card, *variant, quantity, invalid);
        count = AddSaturating(count, quantity);
    }
    empty_deck->SetActive(deck_card_lines.CountShown() == 0);
    deck_quantity->SetText(FormatDeckCount(count));
    // Red means too few cards. For a deck size of 30, a count of 29 is red, while 30 and above are
    // white.
    deck_quantity->SetColor(count >= GameplayData::Get().deck_size ? Colors::kWhite : Colors::kRed);
    RefreshCardsQuantities();
}

void CollectionPanel::AddToDeck(const CardData& card, const VariantData& variant) {
    const auto profile = SignedInProfile();
    // SetSaving disables only the editor's panel, so a card clicked in the grid during a save is
    // turned away here.
    if (saving || !profile || !draft.CanAdd(card, variant, *profile))
        return;
    draft.AddDeckCard(card, variant);
    AudioTool::Get().PlaySFX("ui", Authored("add_audio", ""));
    RefreshDeckCards();
}

void CollectionPanel::SetSaving(bool value) {
    saving = value;
    card_list_panel->Node().SetInteractable(!saving);
}

Task<> CollectionPanel::SaveDeck() {
    if (saving || !editing_deck)
        co_return;
    // Taken before the wait, so a failed save can put exactly this deck and title back into the
    // editor.
    const UserDeckData deck = draft.ToDeck(deck_title->GetText());
    deck_error->SetText("");
    SetSaving(true);
    const auto stored = co_await StoreDeck(deck);
    SetSaving(false);
    if (stored) {
        // Closes the editor before the reload, because ReloadUser would otherwise see an edit in
        // progress and leave the deck list unbuilt.
        ShowDeckList();
        co_await ReloadUserDecks();
        co_return;
    }
    // Coming back from another tab in the meantime has closed the editor.
    RefreshDeck(&deck);
    ShowDeckCards();
    // Comes last because ShowDeckCards clears the error text.
    deck_error->SetText(stored.error);
}

// The id is passed by value, since callers take it from a line or from the draft, and both can be
// reset while the request runs.
Task<> CollectionPanel::DeleteDeck(std::string tid) {
    deck_error->SetText("");
    const auto erased = co_await EraseDeck(tid);
    if (!erased) {
        deck_error->SetText(erased.error);
        co_return;
    }
    // An edit of a different deck goes on: deleting deck A while B is open leaves B in the editor,
    // and the reload then refreshes its lines.
    if (!editing_deck || IsEditing(tid))
        ShowDeckList();
    co_await ReloadUserDecks();
}

Task<> CollectionPanel::ReloadUserDecks() {
    return ReloadUser();
}

void CollectionPanel::OnClickDeckLine(const DeckLine& line) {
    if (saving)
        return;
    // The line's deck is null for the row that creates a new one, and RefreshDeck accepts that.
    RefreshDeck(line.GetUserDeck());
    ShowDeckCards();
}

void CollectionPanel::OnClickDeckDelete(const DeckLine& line) {
    if (const UserDeckData* deck = line.GetUserDeck())
        DeleteDeck(deck->tid);
}

void CollectionPanel::OnClickCardLine(const DeckLine& line) {
    if (saving || !line.GetCard())
        return;
    draft.RemoveDeckCard(*line.GetCard(), *line.GetVariant());
    RefreshDeckCards();
}

void CollectionPanel::OnRightClickCardLine(const DeckLine& line) {
    CardZoomPanel::Get()->ShowCard(line.GetCard(), line.GetVariant());
}

void CollectionPanel::OnClickDeleteDeck() {
    if (!editing_deck)
        return;
    // A deck that was never saved has nothing to be deleted from.
    if (const auto profile = SignedInProfile(); profile && !profile->GetDeck(draft.GetId()))
        ShowDeckList();
    else
        DeleteDeck(draft.GetId());
}

}  // namespace Vyrmane::UI
