/*
 * Logs an admin in, deletes the ticked sections of content on the backend and posts the game's own
 * definitions in their place. Run drives the whole sequence: login, deletes, uploads, then Finish.
 * Deletes are awaited one by one, whereas uploads go through Post, which starts a request, notes
 * it in the shared requests list and returns. Finish waits for everything in that list, counts the
 * failures and logs out.
 */
#include "admin/card_uploader.h"

#include "accounts/api_client.h"
#include "accounts/web/api_tool.h"
#include "core/content/gameplay_data.h"
#include "core/content/level_data.h"
#include "platform/log.h"
#include "tools/time_tool.h"

namespace Vyrmane {
namespace {

// Uploads are not awaited when sent, so these pauses are what keeps them from all starting at
// once.
constexpr int kPauseMilliseconds = 100;
constexpr int kBatchPauseMilliseconds = 200;
// Counts positions in the full card list, before cards that aren't for deck building are dropped.
constexpr size_t kCardsPerBatch = 100;

// A null definition, such as the team of a card without one, becomes an empty id.
template <class T>
std::string IdOf(const T* definition) {
    return definition ? definition->id : "";
}

// Keeps the order and any duplicates. Unlike IdOf, it needs every pointer to be non-null.
template <class T>
std::vector<std::string> IdsOf(const std::vector<const T*>& definitions) {
    std::vector<std::string> ids;
    ids.reserve(definitions.size());
    for (const T* definition : definitions)
        ids.push_back(definition->id);
    return ids;
}

// The member pointer says which field of an entry holds the definition, so one function serves
// both PackRarity and PackVariant lists.
template <class Entry, class Member>
std::vector<PackAddProbability> Weights(const std::vector<Entry>& entries, Member definition) {
    std::vector<PackAddProbability> weights;
    weights.reserve(entries.size());
    for (const Entry& entry : entries)
        weights.push_back({IdOf(entry.*definition), entry.probability});
    return weights;
}

// Filled by position, so the values must stay in the order of CardAddRequest's fields. Swapping
// attack and hp would still compile.
CardAddRequest ToRequest(const CardData& card) {
    return {card.id,     card.GetTypeId(), IdOf(card.team), IdOf(card.rarity), card.mana,
            card.attack, card.hp,          card.cost,       IdsOf(card.packs)};
}

}  // namespace

VYR_BEHAVIOUR(CardUploader);

void CardUploader::Awake() {
    username_txt = Require<InputField>("username");
    password_txt = Require<InputField>("password");
    msg_text = Require<Text>("message");
    upload_cards = Require<Checkbox>("upload_cards");
    upload_packs = Require<Checkbox>("upload_packs");
    upload_decks = Require<Checkbox>("upload_decks");
    upload_variants = Require<Checkbox>("upload_variants");
    upload_rewards = Require<Checkbox>("upload_rewards");
    form = Require("form");
    BindButton("start", this, &CardUploader::OnClickStart);
    username_txt->SetText(Authored("username", "admin"));
}

void CardUploader::OnClickStart() {
    // A second login would log the first run out in the middle of its uploads.
    if (!run.IsPending())
        run = Run();
}

void CardUploader::ShowText(const std::string& text) {
    msg_text->SetText(text);
    Log::Info("{}", text);
}

Task<> CardUploader::Run() {
    msg_text->SetText("");
    const LoginResponse login =
        co_await ApiClient::Get()->Login(username_txt->GetText(), password_txt->GetText());
    // Ends before the form is locked, so the user can correct the login and press start again.
    if (!login.success || login.permission_level < UserData::kAdminPermission) {
        ShowText("Admin Login Failed");
        co_return;
    }

    // The checkboxes are read for the deletes and again for the uploads. A tick removed in between
    // would leave its section deleted and not replaced.
    form->SetInteractable(false);
    co_await DeletePrevious();
    if (upload_packs->IsOn())
        co_await UploadPacks();
    if (upload_cards->IsOn())
        co_await UploadAllCards();
    if (upload_variants->IsOn())
        co_await UploadVariants();
    if (upload_decks->IsOn())
        co_await UploadStarterDecks();
    if (upload_rewards->IsOn())
        co_await UploadRewards();
    co_await Finish();
    form->SetInteractable(true);
}

// All deletes come before the first upload because sections overlap: starter decks also post
// rewards, and rewards also post decks. Deleting /rewards after UploadStarterDecks could remove
// what it had just posted.
Task<> CardUploader::DeletePrevious() {
    ShowText("Deleting previous data...");
    const std::pair<const Checkbox*, const char*> sections[] = {{upload_packs, "/packs"},
                                                                {upload_cards, "/cards"},
                                                                {upload_variants, "/variants"},
                                                                {upload_decks, "/decks"},
                                                                {upload_rewards, "/rewards"}};
    for (const auto& section : sections) {
        if (!section.first->IsOn())
            continue;
        const Task<WebResponse> reply =
            ApiClient::Get()->SendRequest(ApiClient::Url(section.second), WebRequest::METHOD_DELETE);
        // The reply is kept for Finish as well as awaited here. A failed delete doesn't stop the
        // run; it is counted at the end.
        requests.push_back({fmt::format("DELETE {}", section.second), reply});
        co_await reply;
    }
}

Task<> CardUploader::UploadPacks() {
    for (const PackData* pack : PackData::GetAllAvailable()) {
        ShowText("Uploading Packs: " + pack->id);
        UploadPack(*pack);
        co_await TimeTool::Delay(kPauseMilliseconds);
    }
}

Task<> CardUploader::UploadAllCards() {
    const std::vector<const CardData*> all = CardData::GetAll();
    for (size_t first = 0; first < all.size(); first += kCardsPerBatch) {
        std::vector<const CardData*> batch;
        // The last batch stops at the end of the list: with 250 cards, the third runs from 200 to
        // 249.
        for (size_t i = first; i < std::min(first + kCardsPerBatch, all.size()); ++i) {
            if (all[i]->deckbuilding)
                batch.push_back(all[i]);
        }
        ShowText(fmt::format("Uploading Cards: {}-{}", first, first + kCardsPerBatch - 1));
        UploadCards(batch);
        co_await TimeTool::Delay(kBatchPauseMilliseconds);
    }
}

Task<> CardUploader::UploadVariants() {
    for (const VariantData* variant : VariantData::GetAll()) {
        ShowText("Uploading Variant: " + variant->id);
        UploadVariant(*variant);
        co_await TimeTool::Delay(kPauseMilliseconds);
    }
}

Task<> CardUploader::UploadStarterDecks() {
    for (const DeckData* deck : GameplayData::Get().starter_decks) {
        ShowText("Uploading Deck: " + deck->id);
        UploadDeck(*deck);
        // Besides the deck itself, a reward under the deck's id is posted, whose only content is
        // that deck.
        UploadReward({.tid = deck->id, .group = "starter_deck", .decks = {deck->id}});
        co_await TimeTool::Delay(kPauseMilliseconds);
    }
}

Task<> CardUploader::UploadRewards() {
    // Levels and rewards become the same kind of record, so one loop sends both. A level's reward
    // has no group and doesn't repeat.
    std::vector<RewardAddRequest> rewards;
    for (const LevelData* level : LevelData::GetAll()) {
        rewards.push_back({level->id, "", level->reward_coins, level->reward_xp, IdsOf(level->reward_packs),
                           IdsOf(level->reward_cards), IdsOf(level->reward_decks), /*repeat=*/false});
    }
    for (const RewardData* reward : RewardData::GetAll()) {
        rewards.push_back({reward->id, "", reward->coins, reward->xp, IdsOf(reward->packs),
                           IdsOf(reward->cards), IdsOf(reward->decks), reward->repeat});
    }
    for (const RewardAddRequest& reward : rewards) {
        ShowText("Uploading Reward: " + reward.tid);
        UploadReward(reward);
        // Posts the decks a reward refers to, even if the decks checkbox is off.
        for (const std::string& deck : reward.decks)
            UploadDeck(*DeckData::Get(deck));
        co_await TimeTool::Delay(kPauseMilliseconds);
    }
}

Task<> CardUploader::Finish() {
    // Taking the list empties it for the next run, and keeps the loop valid if Post adds a request
    // during an await.
    const std::vector<Request> sent = std::exchange(requests, {});
    int failed = 0;
    for (const Request& request : sent) {
        const WebResponse response = co_await request.reply;
        if (!response.success) {
            ++failed;
            Log::Error("{} failed ({}): {}", request.what, response.status, response.error);
        }
    }
    ShowText(failed == 0 ? "Completed!"
                         : fmt::format("{} of {} requests failed; the log says which", failed, sent.size()));
    // Comes last, when no listed request still needs the login.
    ApiClient::Get()->Logout();
}

// Starts the request without waiting. The path and id are also kept to name it in the log if it
// fails.
void CardUploader::Post(const std::string& path, const std::string& id, std::string json) {
    requests.push_back({fmt::format("POST {} {}", path, id),
                        ApiClient::Get()->SendPostRequest(ApiClient::Url(path), std::move(json))});
}

void CardUploader::UploadPack(const PackData& pack) {
    Post("/packs/add", pack.id,
         ApiTool::ToJson(PackAddRequest{pack.id, pack.cards, pack.cost, pack.type == PackType::Random,
                                        Weights(pack.rarities_1st, &PackRarity::rarity),
                                        Weights(pack.rarities, &PackRarity::rarity),
                                        Weights(pack.variants, &PackVariant::variant)}));
}

void CardUploader::UploadCard(const CardData& card) {
    Post("/cards/add", card.id, ApiTool::ToJson(ToRequest(card)));
}

// Sends one request for the whole batch, named after its first card. A batch in which no card was
// for deck building is still sent, with an empty list.
void CardUploader::UploadCards(const std::vector<const CardData*>& cards) {
    CardAddListRequest request;
    for (const CardData* card : cards)
        request.cards.push_back(ToRequest(*card));
    Post("/cards/add/list", cards.empty() ? "" : "from " + cards.front()->id, ApiTool::ToJson(request));
}

void CardUploader::UploadVariant(const VariantData& variant) {
    Post("/variants/add", variant.id,
         ApiTool::ToJson(VariantAddRequest{variant.id, variant.cost_factor, variant.is_default}));
}

void CardUploader::UploadDeck(const DeckData& deck) {
    Post("/decks/add", deck.id, ApiTool::ToJson(UserDeckData(deck)));
}

void CardUploader::UploadReward(const RewardAddRequest& reward) {
    Post("/rewards/add", reward.tid, ApiTool::ToJson(reward));
}

}  // namespace Vyrmane
