/*
 * Creates effect widgets from named templates; the functions differ in where the effect sits and
 * how long it lasts. They build on one another: Create instantiates, DoLastingFX places the result
 * on the effect layer, DoFX adds a time limit, and the snap and projectile effects attach a SnapFX
 * or a Projectile. A null from Create is passed up through them, so a caller need only test the
 * result.
 */
#include "battle/fx/fx_tool.h"

#include "battle/board/board_card.h"
#include "battle/board/board_slot_player.h"
#include "battle/fx/damage_fx.h"
#include "battle/fx/moving_fx.h"
#include "core/content/asset_data.h"
#include "core/state/card.h"
#include "platform/log.h"

namespace Vyrmane::FX {

VYR_BEHAVIOUR(FXLayer);
VYR_BEHAVIOUR(DamageFX);

namespace {

constexpr float kDamageDelaySeconds = 0.5F;

Widget* Create(std::string_view name, Widget* parent) {
    // Content without an effect leaves the name empty, so this passes silently, while a name that
    // has no template is logged.
    if (name.empty())
        return nullptr;
    const std::string path = "fx/" + std::string(name);
    if (!TemplateExists(path)) {
        Log::Warning("There is no effect template \"{}\"", name);
        return nullptr;
    }
    return &Instantiate(path, parent);
}

Widget* GetFXSource(const Card& caster) {
    const View* view = nullptr;
    if (caster.Data()->IsBoardCard())
        view = Client::BoardCard::Get(caster.uid);
    else
        view = Client::BoardSlotPlayer::Get(caster.player_id);
    // Null when the caster has no view to start from; DoProjectileFX then makes nothing.
    return view ? &view->Node() : nullptr;
}

}  // namespace

Widget* FXTool::DoLastingFX(std::string_view name, Vec2 position) {
    Widget* effect = Create(name, FXLayer::Get() ? &FXLayer::Get()->Node() : nullptr);
    if (effect) {
        effect->SetWorldPosition(position);
        effect->SetRotation(GetFXRotation());
    }
    return effect;
}

Widget* FXTool::DoFX(std::string_view name, Vec2 position, float duration) {
    Widget* effect = DoLastingFX(name, position);
    if (effect)
        effect->GetObject().DestroyAfter(duration);
    return effect;
}

Widget* FXTool::DoChildFX(std::string_view name, Widget& parent) {
    Widget* effect = Create(name, &parent);
    if (effect)
        effect->SetPosition(Vec2(0));
    return effect;
}

Widget* FXTool::DoSnapFX(std::string_view name, Widget* target, Vec2 offset) {
    // DoFX also sets its default limit of 5 s, so the effect ends by then even if the target lives
    // on.
    Widget* effect = target ? DoFX(name, target->GetWorldPosition() + offset) : nullptr;
    if (effect) {
        auto& snap = effect->GetObject().Add<SnapFX>();
        snap.target = target;
        snap.offset = offset;
    }
    return effect;
}

Widget* FXTool::DoProjectileFX(std::string_view name, Widget* source, Widget* target, int damage) {
    Widget* effect = source && target ? DoLastingFX(name, source->GetWorldPosition()) : nullptr;
    if (!effect)
        return nullptr;
    // A Projectile that the template brings keeps its authored settings; otherwise one with the
    // defaults is added.
    auto* authored = effect->GetObject().Find<Projectile>();
    Projectile& projectile = authored ? *authored : effect->GetObject().Add<Projectile>();
    projectile.SetSource(*source);
    projectile.SetTarget(*target);
    projectile.damage = damage;
    projectile.DelayDamage();
    return effect;
}

Widget* FXTool::DoAbilityProjectileFX(const AbilityData& ability, const Card& caster, Widget& target) {
    return DoProjectileFX(ability.projectile_fx, GetFXSource(caster), &target, ability.GetDamage());
}

Task<> FXTool::DoDamageFX(Widget& target, int damage) {
    if (damage <= 0)
        co_return;
    // The routine ends with `target`, which owns it.
    co_await Seconds(kDamageDelaySeconds);
    // The position is read after the wait, so the number appears where the target is now, not
    // where it was when hit.
    const Widget* effect = DoFX(AssetData::Get().damage_fx, target.GetWorldPosition());
    if (auto* number = effect ? effect->GetObject().Find<DamageFX>() : nullptr)
        number->SetValue(damage);
}

}  // namespace Vyrmane::FX
