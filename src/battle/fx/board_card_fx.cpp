/*
 * Turns the client's match events into effects and sounds on one board card. The client announces
 * events for the whole match, so the handlers for damage, attacks and abilities first check
 * whether this card is concerned. Update compares the card's statuses with the effects already
 * shown, and adds or removes the difference. Arrival, death and the charge are coroutines that
 * wait between steps, while movement and fades are queued on the animation views. Awake has to run
 * first, since it finds the nodes that the handlers use.
 */
#include "battle/fx/board_card_fx.h"

#include "audio/audio_tool.h"
#include "battle/board/board_slot_player.h"
#include "battle/board/match_state.h"
#include "battle/fx/anim_fx.h"
#include "battle/fx/fx_tool.h"
#include "core/content/asset_data.h"

namespace Vyrmane::FX {
namespace {

// Seconds.
constexpr float kDissolve = 0.5F;
constexpr float kIdleBegins = 1;
constexpr float kDeathBegins = 0.5F;
constexpr float kWindUp = 0.3F;
constexpr float kStrike = 0.1F;
constexpr float kReturn = 0.3F;
constexpr float kHitShows = 0.25F;

constexpr float kWindUpDistance = 0.5F;  // world units
constexpr int kChargeOrder = 10;

}  // namespace

using Client::BoardCard;
using Client::GameClient;
using FXTool::OrDefault;

VYR_BEHAVIOUR(BoardCardFX);

void BoardCardFX::Awake() {
    bcard = Require<BoardCard>();
    kill_mat = Require("kill_mat");
    kill_mat_fade = Authored("kill_mat_fade", "noise_fade");
    attached = Require("attached_fx");
    bcard->onKill.Add(this, [this] { OnKill(); });
    // Starts at 0, the value to which a dying card fades; OnSpawn raises it to 1.
    kill_mat->Set(kill_mat_fade.c_str(), 0.0F);
}

void BoardCardFX::Start() {
    GameClient& client = *GameClient::Get();
    client.onCardPlayed.Add(this, &BoardCardFX::OnPlayed);
    client.onCardMoved.Add(this,
                           [] { AudioTool::Get().PlaySFX("card_move", AssetData::Get().card_move_audio); });
    client.onCardDamaged.Add(this, [this](const Card* card, int damage) {
        if (IsMine(card))
            FXTool::DoDamageFX(Node(), damage);
    });
    client.onAttackStart.Add(this, &BoardCardFX::OnAttack);
    client.onAttackPlayerStart.Add(this, &BoardCardFX::OnAttackPlayer);
    client.onAbilityStart.Add(this, &BoardCardFX::OnAbilityStart);
    client.onAbilityTargetCard.Add(this, &BoardCardFX::OnAbilityEffect);
    OnSpawn();
}

void BoardCardFX::Update() {
    // While the client is not ready, or once the card has left the state, this is null and the
    // effects stay as they are.
    const Card* card = Client::ReadyGame() ? bcard->GetCard() : nullptr;
    if (!card || bcard->IsDead())
        return;
    definition = card->Data();

    for (const CardStatus& status : card->GetAllStatus()) {
        // A status whose template yields no widget is stored as null all the same, so the template
        // is not tried again on every frame.
        if (const StatusData* data = status.Data(); data && !status_fx_list.contains(status.type))
            status_fx_list[status.type] = FXTool::DoChildFX(data->status_fx, *attached);
    }
    std::erase_if(status_fx_list, [card](const auto& entry) {
        const auto& [type, effect] = entry;
        // The entry goes together with its effect, which lets the status show again if it comes
        // back later.
        const bool gone = !card->HasStatus(type);
        if (gone && effect)
            effect->GetObject().Destroy();
        return gone;
    });
    if (exhausted_fx)
        card->exhausted ? exhausted_fx->Play() : exhausted_fx->Stop();
}

bool BoardCardFX::IsMine(const Card* card) const {
    return card && card->HasUid(bcard->GetCardUID());
}

void BoardCardFX::Dissolve(float to) {
    // Create empties a fade that is still running, so a card killed while it arrives turns back
    // from the value reached.
    AnimMatFX::Create(GetObject(), *kill_mat).SetFloat(kill_mat_fade, to, kDissolve);
}

Task<> BoardCardFX::OnSpawn() {
    Dissolve(1);
    definition = bcard->GetCardData();
    if (!definition)
        co_return;
    const AssetData& assets = AssetData::Get();
    AudioTool::Get().PlaySFX("card_spawn", OrDefault(definition->spawn_audio, assets.card_spawn_audio));
    FXTool::DoFX(OrDefault(definition->spawn_fx, assets.card_spawn_fx), Node().GetWorldPosition());
    if (const Widget* wisps = FXTool::DoChildFX(assets.card_exhausted_fx, *attached))
        exhausted_fx = wisps->GetObject().FindInChildren<Particles>();

    // The wait outlasts the 0.5 s fade, so the idle effect joins a card that has fully arrived.
    co_await Seconds(kIdleBegins);
    FXTool::DoChildFX(definition->idle_fx, *attached);
}

Task<> BoardCardFX::OnKill() {
    // The card stays whole for half a second, which leaves time to see the blow. The attached
    // effects then vanish at once, while the card itself fades.
    co_await Seconds(kDeathBegins);
    attached->SetActive(false);
    Dissolve(0);
    if (!definition)
        co_return;
    const AssetData& assets = AssetData::Get();
    FXTool::DoFX(OrDefault(definition->death_fx, assets.card_destroy_fx), Node().GetWorldPosition());
    AudioTool::Get().PlaySFX("card_spawn", OrDefault(definition->death_audio, assets.card_destroy_audio));
}

void BoardCardFX::OnPlayed(const Card* card, Slot /*slot*/) {
    // Compares with the equipment that this card now bears, so an equipment card is seen and heard
    // arriving at its bearer.
    if (!card || card != bcard->GetEquipCard())
        return;
    FXTool::DoFX(card->Data()->spawn_fx, Node().GetWorldPosition());
    AudioTool::Get().PlaySFX("card_spawn", card->Data()->spawn_audio);
}

void BoardCardFX::OnAttack(const Card* attacker, const Card* target) {
    const BoardCard* view = IsMine(attacker) && target ? BoardCard::Get(target->uid) : nullptr;
    if (!view)
        return;
    ChargeInto(view);
    FXTool::DoSnapFX(OrDefault(attacker->Data()->attack_fx, AssetData::Get().card_attack_fx), &Node());
    PlayAttackSounds(*attacker->Data());
}

void BoardCardFX::OnAttackPlayer(const Card* attacker, const Player* target) {
    const auto* zone = IsMine(attacker) && target ? Client::BoardSlotPlayer::Get(target->player_id) : nullptr;
    if (!zone)
        return;
    Charge(&zone->Node(), AssetData::Get().player_damage_fx, AssetData::Get().player_damage_audio);
    PlayAttackSounds(*attacker->Data());
}

void BoardCardFX::PlayAttackSounds(const CardData& attacker) {
    AudioTool::Get().PlaySFX("card_attack",
                             OrDefault(attacker.attack_audio, AssetData::Get().card_attack_audio));
    // Equipment adds to the card's own attack sound, and has no shared default to fall back on.
    if (const Card* equipment = bcard->GetEquipCard()) {
        FXTool::DoFX(equipment->Data()->attack_fx, Node().GetWorldPosition());
        AudioTool::Get().PlaySFX("card_attack_equip", equipment->Data()->attack_audio);
    }
}

void BoardCardFX::ChargeInto(const BoardCard* target) {
    const CardData* victim = target ? target->GetCardData() : nullptr;
    if (!victim)
        return;
    const AssetData& assets = AssetData::Get();
    Charge(&target->Node(), OrDefault(victim->damage_fx, assets.card_damage_fx),
           OrDefault(victim->damage_audio, assets.card_damage_audio));
}

// The handle and the strings are taken by value because the routine goes on after its caller has
// returned. If the target is destroyed during the wait, the handle tests false and the hit is
// skipped.
Task<> BoardCardFX::Charge(Handle<Widget> target, std::string hit_fx, std::string hit_audio) {
    // A charge that cuts another short takes over its raised order.
    if (!std::exchange(charging, true))
        bcard->SetOrder(bcard->GetOrder() + kChargeOrder);
    const Vec2 home = Node().GetWorldPosition();
    const Vec2 aim = target->GetWorldPosition();
    AnimFX& anim = AnimFX::Create(Node());
    // With home at (0, 0) and aim at (4, 0), the card draws back to (-0.5, 0) in 0.3 s, strikes in
    // 0.1 s and is home again after about 0.7 s.
    anim.MoveTo(home - Normalized(aim - home) * kWindUpDistance, kWindUp);
    anim.MoveTo(aim, kStrike);
    anim.MoveTo(home, kReturn);
    // Create has dropped the callback of a charge that was cut short, so one raising of the order
    // is matched by one lowering.
    anim.Callback(0, [this] {
        charging = false;
        bcard->SetOrder(bcard->GetOrder() - kChargeOrder);
    });

    co_await Seconds(kHitShows);
    if (target) {
        FXTool::DoFX(hit_fx, target->GetWorldPosition());
        AudioTool::Get().PlaySFX("card_hit", hit_audio);
    }
}

void BoardCardFX::OnAbilityStart(const AbilityData* ability, const Card* caster) {
    if (!ability || !IsMine(caster))
        return;
    FXTool::DoSnapFX(ability->caster_fx, &Node());
    AudioTool::Get().PlaySFX("ability", ability->cast_audio);
}

// Acts on the views of both cards: the target's shows the effect and the projectile, and the
// caster's may charge. A card that targets itself can do both.
void BoardCardFX::OnAbilityEffect(const AbilityData* ability, const Card* caster, const Card* target) {
    if (!ability || !caster || !target)
        return;
    if (IsMine(target)) {
        FXTool::DoSnapFX(ability->target_fx, &Node());
        FXTool::DoAbilityProjectileFX(*ability, *caster, Node());
        AudioTool::Get().PlaySFX("ability_effect", ability->target_audio);
    }
    if (IsMine(caster) && ability->charge_target && caster->Data()->IsBoardCard())
        ChargeInto(BoardCard::Get(target->uid));
}

}  // namespace Vyrmane::FX
