/*
 * Turns nodes into the values that need more than a plain type check: 16-bit numbers, colours, and
 * the polymorphic conditions, filters and effects. For the last three, Family compares the
 * authored class name with a fixed list of types, creates the match and lets ReadFields fill it.
 * ReadFields in turn relies on TakeMember to tick off the keys it uses and on ReportFields to
 * judge what is left over or missing.
 */
#include "core/content/content_reader.h"

#include <array>
#include <charconv>
#include <utility>

#include "core/abilities/card_effects.h"
#include "core/abilities/conditions.h"
#include "core/abilities/filters.h"
#include "core/abilities/stat_effects.h"

namespace Vyrmane {
namespace {

/// The building blocks of one family that content can name.
template <class Base, class... Blocks>
struct Family {
    static bool Read(const ContentNode& node, std::shared_ptr<const Base>& block) {
        // A block may be written as an object with a "class" member or as the bare class name. The
        // bare form has no keys, so such a block keeps its default field values.
        std::string name = node.TextOf("class");
        if (node.IsText()) {
            node.Read(name);
        }
        // The fold stops at the first type whose name matches. A type has to be in the family's
        // list to be usable from content.
        const bool known = (ReadIfNamed<Blocks>(name, node, block) || ...);
        return known ? block != nullptr : node.Fail("unknown class '" + name + "'");
    }

    template <class Block>
    static bool ReadIfNamed(std::string_view name, const ContentNode& node,
                            std::shared_ptr<const Base>& block) {
        if (name != Block::kTypeName) {
            return false;
        }
        auto created = std::make_unique<Block>();
        // A block that lacks its required field is discarded, yet the function still returns true:
        // the name was known, so the caller must not log an unknown class on top of the field
        // error.
        if (ContentReader::ReadFields(node, *created)) {
            block = std::unique_ptr<const Base>(std::move(created));
        }
        return true;
    }
};

using Conditions =
    Family<ConditionData, ConditionCardData, ConditionCardPile, ConditionCardType, ConditionCount,
           ConditionDamaged, ConditionDeckbuilding, ConditionEquipped, ConditionExhaust, ConditionOnce,
           ConditionOwner, ConditionOwnerAI, ConditionPlayerStat, ConditionRolled, ConditionSelectedValue,
           ConditionSelf, ConditionSlotDist, ConditionSlotEmpty, ConditionSlotRange, ConditionSlotValue,
           ConditionStat, ConditionStatus, ConditionTarget, ConditionTrait, ConditionTurn>;

using Filters =
    Family<FilterData, FilterFirst, FilterLast, FilterRandom, FilterHighestStat, FilterLowestStat>;

using Effects =
    Family<EffectData, EffectAddStat, EffectAddStatCount, EffectAddStatRoll, EffectSetStat, EffectResetStat,
           EffectAddAttackCount, EffectExhaust, EffectHeal, EffectDamage, EffectMana, EffectAddAbility,
           EffectRemoveAbility, EffectAddTrait, EffectSetTrait, EffectRemoveTrait, EffectClearStatus,
           EffectRoll, EffectSelectedValue, EffectRepeat, EffectAttack, EffectAttackRedirect,
           EffectChangeOwner, EffectClearTemp, EffectCreate, EffectDestroy, EffectDestroyEquip, EffectDiscard,
           EffectDraw, EffectPlay, EffectSendPile, EffectShuffle, EffectSummon, EffectTransform>;

/// The channels of "#rrggbb" or "#rrggbbaa"; none for any other text.
std::vector<float> ParseHexChannels(std::string_view text) {
    // One '#' plus pairs of digits gives an odd length, so "#fff" is refused here. The number of
    // pairs is left to the caller, which accepts three or four channels.
    if (!text.starts_with('#') || text.size() % 2 == 0) {
        return {};
    }
    std::vector<float> channels;
    for (const char* digits = text.data() + 1; digits != text.data() + text.size(); digits += 2) {
        uint8_t level = 0;
        // Both characters must be consumed, otherwise "f" followed by a non-digit would pass as
        // 15. "#ff8000" gives 1, about 0.502 and 0.
        if (std::from_chars(digits, digits + 2, level, 16).ptr != digits + 2) {
            return {};
        }
        channels.push_back(static_cast<float>(level) / UINT8_MAX);
    }
    return channels;
}

}  // namespace

bool ContentReader::Read(const ContentNode& node, uint16_t& value) {
    int number = 0;
    if (!node.Read(number)) {
        return false;
    }
    // Checked before the cast, which would wrap 70000 to 4464. On failure the old value stays.
    if (!std::in_range<uint16_t>(number)) {
        return node.Fail("expected a number from 0 to 65535");
    }
    value = static_cast<uint16_t>(number);
    return true;
}

bool ContentReader::Read(const ContentNode& node, ColorData& color) {
    std::vector<float> channels;
    // The type is asked first so that an array is not logged as a bad text. Array numbers are
    // taken as they stand, without division by 255.
    if (std::string text; node.IsText() && node.Read(text)) {
        channels = ParseHexChannels(text);
    } else if (node.IsArray()) {
        Read(node, channels);
    }
    if (channels.size() != 3 && channels.size() != 4) {
        return node.Fail("expected a colour");
    }
    // A colour without alpha becomes opaque: [1, 0.5, 0] turns into (1, 0.5, 0, 1).
    channels.resize(4, 1);
    color = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

bool ContentReader::Read(const ContentNode& node, std::shared_ptr<const ConditionData>& condition) {
    return Conditions::Read(node, condition);
}

bool ContentReader::Read(const ContentNode& node, std::shared_ptr<const FilterData>& filter) {
    return Filters::Read(node, filter);
}

bool ContentReader::Read(const ContentNode& node, std::shared_ptr<const EffectData>& effect) {
    return Effects::Read(node, effect);
}

std::optional<ContentNode> ContentReader::TakeMember(const ContentNode& node, std::string_view name,
                                                     std::vector<std::string>& unread_keys) {
    // Erasing the key marks it as recognised, even if its value later proves unusable. What
    // remains after the last field is unknown to the record.
    return std::erase(unread_keys, name) > 0 ? node.Member(name) : std::nullopt;
}

bool ContentReader::ReportFields(const ContentNode& node, const std::vector<std::string>& unknown,
                                 std::string_view missing) {
    // Unknown fields are only logged; the result depends on the required field alone. One that was
    // present but unreadable still counts as missing here.
    for (const std::string& key : unknown) {
        node.Fail("unknown field '" + key + "'");
    }
    return missing.empty() || node.Fail("needs the field '" + std::string(missing) + "'");
}

}  // namespace Vyrmane
