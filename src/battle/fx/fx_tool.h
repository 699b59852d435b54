#pragma once

#include <string>
#include <string_view>

#include "display/view.h"
#include "platform/instances.h"
#include "platform/task.h"

namespace Vyrmane {
class Card;
struct AbilityData;
}  // namespace Vyrmane

namespace Vyrmane::FX {

/// Where a scene's effects are drawn. Without one they go into the `World`.
class FXLayer : public View, public Single<FXLayer> {};

/// Makes effects from the templates in `templates/fx/`. An empty or unknown name, or a missing object, makes
/// nothing and gives null. Positions are in world units.
namespace FXTool {

inline constexpr float kLifeSeconds = 5;

/// In degrees: effects lie flat on the board, upright.
inline Vec3 GetFXRotation() {
    return Vec3(0);
}

Widget* DoFX(std::string_view name, Vec2 position, float duration = kLifeSeconds);
/// Stays until the scene ends.
Widget* DoLastingFX(std::string_view name, Vec2 position);
/// A child of `parent`, at its centre, for as long as that lives.
Widget* DoChildFX(std::string_view name, Widget& parent);
/// Follows `target`, and ends with it.
Widget* DoSnapFX(std::string_view name, Widget* target, Vec2 offset = Vec2(0));
Widget* DoProjectileFX(std::string_view name, Widget* source, Widget* target, int damage);

/// The ability's projectile, from the caster's view or, for a card that has none, from its owner's zone.
Widget* DoAbilityProjectileFX(const AbilityData& ability, const Card& caster, Widget& target);
/// The floating number over `target`, once the hit has been seen.
Task<> DoDamageFX(Widget& target, int damage);

/// A card's own template or sound, or the shared one where it names none.
inline const std::string& OrDefault(const std::string& own, const std::string& shared) {
    return own.empty() ? shared : own;
}

}  // namespace FXTool
}  // namespace Vyrmane::FX
