#include "battle/board/match_state.h"
#include "battle/prompts/card_selector.h"
#include "core/content/cosmetics.h"
#include "ui/parts.h"
#include "ui/ui_panel.h"

namespace Vyrmane::Client {

/// The shared deck and discard pile. A press on either opens it for browsing.
class BoardDeck : public View {
protected:
    void Awake() override {
        opponent = Authored("opponent", false);
        deck_render = Find<Image>("deck_render");
        deck_value = Find<Text>("deck_value");
        discard_value = Find<Text>("discard_value");
        discard_pile = Find("discard_pile");
        Node().Pointer().onDown.Add(this, &BoardDeck::OnPress);
    }

    void Start() override {
        if (auto* hover_panel = Find<UI::UIPanel>("hover_panel"))
            hover_panel->SetVisible(true);
    }

    void Update() override { Refresh(); }

private:
    void Refresh() const {
        const Game* game = ReadyGame();
        const Player* player = ReadyPlayer(opponent);
        if (!player)
            return;
        if (const CardbackData* cardback = CardbackData::Get(player->cardback);
            cardback && !cardback->deck.empty())
            UI::SetPartSprite(deck_render, cardback->deck);
        UI::SetPartText(deck_value, std::to_string(game->shared_deck.size()));
        UI::SetPartText(discard_value, std::to_string(game->shared_discard.size()));
    }

    void OnPress(const PointerEvent& event) const {
        const Game* game = ReadyGame();
        UI::CardSelector* selector = UI::CardSelector::Get();
        // Out of turn the picker would be filled only to be hidden again in the same frame.
        if (!game || !selector || !GameClient::Get()->IsYourTurn())
            return;
        // A finger has no right button, so the discard pile has a place of its own as well.
        if (event.button == MouseButton::Right || (discard_pile && Hits::IsOver(*discard_pile)))
            selector->Show(game->shared_discard, "DISCARD");
        else if (!opponent)
            selector->Show(game->shared_deck, "DECK");
    }

    bool opponent = false;  ///< Whose card back it shows.
    Image* deck_render = nullptr;
    Text* deck_value = nullptr;
    Text* discard_value = nullptr;
    Widget* discard_pile = nullptr;
};

VYR_BEHAVIOUR(BoardDeck);

}  // namespace Vyrmane::Client
