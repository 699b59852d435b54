#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/abilities/ability_data.h"
#include "core/content/card_attributes.h"
#include "core/content/content_node.h"
#include "core/content/enum_names.h"
#include "platform/record.h"

namespace Vyrmane {

/// Fills values from content nodes by their C++ type. Each `Read` logs what is wrong, keeps what it can, and
/// returns whether the value is usable.
struct ContentReader {
    template <class T>
        requires requires(const ContentNode& node, T& value) { node.Read(value); }
    static bool Read(const ContentNode& node, T& value) {
        return node.Read(value);
    }

    static bool Read(const ContentNode& node, uint16_t& value);
    static bool Read(const ContentNode& node, ColorData& color);
    static bool Read(const ContentNode& node, std::shared_ptr<const ConditionData>& condition);
    static bool Read(const ContentNode& node, std::shared_ptr<const FilterData>& filter);
    static bool Read(const ContentNode& node, std::shared_ptr<const EffectData>& effect);

    template <class Enum>
        requires std::is_enum_v<Enum>
    static bool Read(const ContentNode& node, Enum& value) {
        std::string name;
        if (!node.Read(name)) {
            return false;
        }
        const auto parsed = ParseEnum<Enum>(name);
        value = parsed.value_or(value);
        return parsed || node.Fail("unknown name '" + name + "'");
    }

    /// A reference by id. An ability that is written in place is already in the catalogue.
    template <class T>
    static bool Read(const ContentNode& node, const T*& reference) {
        std::string id = node.TextOf("id");
        if (!(std::is_same_v<T, AbilityData> && node.IsObject()) && !node.Read(id)) {
            return false;
        }
        reference = Catalogue<T>::Find(id);
        return reference || node.Fail("unknown " + std::string(T::kTypeName) + " '" + id + "'");
    }

    template <class T>
    static bool Read(const ContentNode& node, std::vector<T>& list) {
        for (const ContentNode& item : node.Items()) {
            if (T entry{}; Read(item, entry)) {
                list.push_back(std::move(entry));
            }
        }
        return node.IsArray() || node.Fail("expected a list");
    }

    template <Record T>
    static bool Read(const ContentNode& node, T& record) {
        return node.IsObject() ? ReadFields(node, record) : node.Fail("expected an object");
    }

    /// A record is unusable without the field that its `kRequired` names. The members "id" and "class" are
    /// read when the record is created, not here.
    template <Record T>
    static bool ReadFields(const ContentNode& node, T& record) {
        std::string_view missing;
        if constexpr (requires { T::kRequired; }) {
            missing = T::kRequired;
        }
        std::vector<std::string> unknown = node.Keys();
        if (std::is_polymorphic_v<T>) {
            std::erase(unknown, "class");
        }
        ForEachField(record, [&](std::string_view name, auto& value) {
            const auto member = TakeMember(node, name, unknown);
            if (member && name != "id" && Read(*member, value) && name == missing) {
                missing = {};
            }
        });
        return ReportFields(node, unknown, missing);
    }

private:
    static std::optional<ContentNode> TakeMember(const ContentNode& node, std::string_view name,
                                                 std::vector<std::string>& unread_keys);
    static bool ReportFields(const ContentNode& node, const std::vector<std::string>& unknown,
                             std::string_view missing);
};

}  // namespace Vyrmane
