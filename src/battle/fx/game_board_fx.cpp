/*
 * Answers match events with effects at the centre of the board and with sounds. GameBoardFX only
 * subscribes the free functions when it starts, so a GameClient must exist by then; the functions
 * keep no state between events. PlayCentred and DoFX give null for a missing template, so the
 * result is tested before anything is set on it.
 */
#include "audio/audio_tool.h"
#include "battle/board/match_state.h"
#include "battle/fx/dice_roll_fx.h"
#include "battle/fx/fx_tool.h"
#include "core/content/asset_data.h"
#include "ui/card_ui.h"

namespace Vyrmane::FX {
namespace {

using Client::GameClient;

/// Plays an effect at the middle of the board and gives the `T` in it, if any.
template <class T>
T* PlayCentred(const std::string& name) {
    const Widget* effect = FXTool::DoFX(name, Vec2(0));
    return effect ? effect->GetObject().FindInChildren<T>() : nullptr;
}

void OnNewTurn(int player_id) {
    AudioTool::Get().PlaySFX("turn", AssetData::Get().new_turn_audio);
    Widget* banner = PlayCentred<Widget>(AssetData::Get().new_turn_fx);
    const GameClient& client = *GameClient::Get();
    // KnownGame still gives the last state while the connection is down, so the player can be
    // looked up even then.
    const Player* player = Client::KnownGame() ? Client::KnownGame()->GetPlayer(player_id) : nullptr;
    if (!banner || !player)
        return;
    banner->Set("own", player_id == client.GetPlayerID());
    if (client.IsObserveMode())
        banner->Set("username", player->username);
}

void OnPlayCard(const Card* card, Slot /*slot*/) {
    if (!card)
        return;
    const AssetData& assets = AssetData::Get();
    const CardData& definition = *card->Data();
    const bool own = Client::IsOwn(card);
    if (definition.type == CardType::Spell) {
        if (auto* face = PlayCentred<UI::CardUI>(own ? assets.play_card_fx : assets.play_card_other_fx))
            face->SetCard(&definition, card->Variant());
    } else if (definition.IsSecret()) {
        // Unlike a spell, a secret is given no card face to show, whichever seat played it.
        FXTool::DoFX(own ? assets.play_secret_fx : assets.play_secret_other_fx, Vec2(0));
    } else {
        // Other types leave before the sound, since BoardCardFX plays the arrival of board cards
        // and of equipment itself.
        return;
    }
    AudioTool::Get().PlaySFX("card_spell",
                             FXTool::OrDefault(definition.spawn_audio, assets.card_spawn_audio));
}

void OnAbility(const AbilityData* ability, const Card* /*caster*/) {
    if (ability)
        FXTool::DoFX(ability->board_fx, Vec2(0));
}

void OnSecret(const Card* secret, const Card* /*triggerer*/) {
    if (secret)
        AudioTool::Get().PlaySFX("card_secret", secret->Data()->attack_audio);
}

void OnRoll(int value) {
    // The value can be set after the die is made because it is read only once the tumble ends.
    // With its default duration the die is gone after about 2 s, well within the 5 s that DoFX
    // allows.
    if (auto* die = PlayCentred<DiceRollFX>(AssetData::Get().dice_roll_fx))
        die->value = value;
}

}  // namespace

/// The effects that belong to the whole board: banners, the die and abilities without a place.
class GameBoardFX : public Behaviour {
protected:
    void Start() override {
        GameClient& client = *GameClient::Get();
        client.onNewTurn.Add(this, OnNewTurn);
        client.onCardPlayed.Add(this, OnPlayCard);
        client.onAbilityStart.Add(this, OnAbility);
        client.onSecretTrigger.Add(this, OnSecret);
        client.onValueRolled.Add(this, OnRoll);
    }
};

VYR_BEHAVIOUR(GameBoardFX);

}  // namespace Vyrmane::FX
