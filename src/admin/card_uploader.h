#pragma once

#include <string>
#include <vector>

#include "accounts/web/web_request.h"
#include "admin/upload_records.h"
#include "core/content/card_data.h"
#include "core/content/deck_data.h"
#include "core/content/pack_data.h"
#include "display/view.h"
#include "platform/task.h"

namespace Vyrmane {

/// Replaces the backend's copy of the content with the one that ships with the game.
class CardUploader : public View {
public:
    void OnClickStart();
    void ShowText(const std::string& text);

    // Each starts its request and returns; a run waits for them all before it ends.
    void UploadPack(const PackData& pack);
    void UploadCard(const CardData& card);
    void UploadCards(const std::vector<const CardData*>& cards);
    void UploadVariant(const VariantData& variant);
    void UploadDeck(const DeckData& deck);
    void UploadReward(const RewardAddRequest& reward);

protected:
    void Awake() override;

private:
    struct Request {
        std::string what;
        Task<WebResponse> reply;
    };

    Task<> Run();
    Task<> DeletePrevious();
    Task<> UploadPacks();
    Task<> UploadAllCards();
    Task<> UploadVariants();
    Task<> UploadStarterDecks();
    Task<> UploadRewards();
    Task<> Finish();

    void Post(const std::string& path, const std::string& id, std::string json);

    InputField* username_txt = nullptr;
    InputField* password_txt = nullptr;
    Text* msg_text = nullptr;
    Checkbox* upload_cards = nullptr;
    Checkbox* upload_packs = nullptr;
    Checkbox* upload_decks = nullptr;
    Checkbox* upload_variants = nullptr;
    Checkbox* upload_rewards = nullptr;
    Widget* form = nullptr;
    std::vector<Request> requests;
    Task<> run;
};

}  // namespace Vyrmane
