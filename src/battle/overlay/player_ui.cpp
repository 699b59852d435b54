/*
 * Mirrors one seat's player state into its widgets: Update reads the player each frame and hands
 * it to the refresh methods, with the secrets on a slower timer. DelayDamage and Kill each hold a
 * part of that mirror back, the first the hp number for a while, the second the portrait for good.
 * Portrait clicks and triggered secrets arrive through the events bound in Start.
 */
#include "battle/overlay/player_ui.h"

#include "audio/audio_tool.h"
#include "battle/board/match_state.h"
#include "battle/fx/fx_tool.h"
#include "battle/overlay/secret_icon_ui.h"
#include "platform/clock.h"
#include "ui/gauges.h"

namespace Vyrmane::UI {
namespace {

/// Secrets are refreshed slowly, which leaves a triggered one the time to show it.
constexpr float kSecretsRefreshSeconds = 0.4F;

}  // namespace

VYR_BEHAVIOUR(PlayerUI);

PlayerUI* PlayerUI::Get(bool opponent) {
    return FindFirst([opponent](const PlayerUI& panel) { return panel.is_opponent == opponent; });
}

void PlayerUI::Awake() {
    is_opponent = Authored("is_opponent", false);
    pname = Require<Text>("pname");
    avatar = Require<AvatarUI>("avatar");
    hp_txt = Require<Text>("hp_txt");
    hp_max_txt = Require<Text>("hp_max_txt");
    mana_txt = Require<Text>("mana_txt");
    mana_max_txt = Require<Text>("mana_max_txt");
    mana_bar = Require<IconBar>("mana_bar");
    secrets = FindAll<SecretIconUI>();
}

void PlayerUI::Start() {
    avatar->onClick.Add(this, [this] { OnClickAvatar(); });
    Client::GameClient::Get()->onSecretTrigger.Add(this, &PlayerUI::OnSecretTrigger);
}

Player* PlayerUI::GetPlayer() const {
    return Client::ReadyPlayer(is_opponent);
}

void PlayerUI::Update() {
    const Player* player = GetPlayer();
    if (!player)
        return;

    pname->SetText(player->username);
    // The optional starts out empty, so the first pass sets a portrait whatever the player's
    // avatar is; later passes do so only on a change. Without the killed test, such a change would
    // replace the defeated picture.
    if (!killed && player->avatar != current_avatar) {
        current_avatar = player->avatar;
        avatar->SetAvatarFromProfile(player->avatar);
    }
    Node().Set("acting", Client::ReadyGame()->IsPlayerTurn(player));
    Node().Set("observed", Client::GameClient::Get()->IsObserveMode());
    RefreshHP(*player);
    RefreshMana(*player);

    secrets_timer += Clock::DeltaTime();
    if (secrets_timer > kSecretsRefreshSeconds) {
        secrets_timer = 0;
        RefreshSecrets(*player);
    }
}

void PlayerUI::RefreshHP(const Player& player) {
    // The timer may run far below zero, as only its sign is read. If hp drops from 20 to 15 under
    // a delay of 1, prev_hp stays at 20 for a second and then takes 15.
    delayed_damage_timer -= Clock::DeltaTime();
    if (!IsDamagedDelayed())
        prev_hp = player.hp;
    hp_txt->SetNumber(prev_hp);
    hp_max_txt->SetText("/" + std::to_string(player.hp_max));
}

void PlayerUI::RefreshMana(const Player& player) {
    mana_txt->SetNumber(player.mana);
    mana_max_txt->SetText("/" + std::to_string(player.mana_max));
    mana_bar->value = player.mana;
    mana_bar->max_value = player.mana_max;
}

void PlayerUI::RefreshSecrets(const Player& player) {
    for (size_t i = 0; i < secrets.size(); ++i) {
        SecretIconUI& icon = *secrets[i];
        const Card* secret = i < player.cards_secret.size() ? player.cards_secret[i] : nullptr;
        // The opponent's seals still appear, one per secret, but are given no card to reveal on
        // hover.
        icon.SetCard(is_opponent ? nullptr : secret);
        // Triggers fire only when a seal comes or goes; otherwise the animation would restart at
        // every refresh.
        if (icon.IsActive() != (secret != nullptr)) {
            icon.SetActive(secret != nullptr);
            icon.Node().Trigger(secret ? "appear" : "reset");
        }
    }
}

void PlayerUI::DelayDamage(int damage, float duration) {
    // A hit of 0 leaves a running delay alone, while any other restarts it rather than adding to
    // it.
    if (damage != 0)
        delayed_damage_timer = duration;
}

void PlayerUI::Kill() {
    killed = true;
    avatar->SetImage(Authored("avatar_dead", ""));
    AudioTool::Get().PlaySFX("fx", Authored("dead_audio", ""));
    FX::FXTool::DoFX(Authored("dead_fx", ""), avatar->Node().GetWorldPosition());
}

void PlayerUI::OnClickAvatar() {
    if (Client::IsPickingTarget())
        Client::GameClient::Get()->SelectPlayer(GetPlayer());
}

void PlayerUI::OnSecretTrigger(const Card* secret, const Card* /*triggerer*/) {
    const Player* player = GetPlayer();
    // The event is not tied to a seat, so the panel drops secrets of the other player.
    if (!player || !secret || secret->player_id != player->player_id)
        return;
    // The last seal is the one about to go, whichever secret it was: so the opponent learns nothing of the
    // order.
    if (const size_t count = player->cards_secret.size(); count > 0 && count <= secrets.size())
        secrets[count - 1]->Node().Trigger("reveal");
}

}  // namespace Vyrmane::UI
