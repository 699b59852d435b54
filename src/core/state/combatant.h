#pragma once

#include <string_view>
#include <vector>

#include "core/content/card_attributes.h"
#include "core/content/enums.h"
#include "platform/record.h"
#include "tools/game_tool.h"

namespace Vyrmane {

/// Cloning for an entry that is a plain value.
template <class Entry>
struct ValueCloning {
    static Entry CloneNew(const Entry& source) { return source; }
    static void Clone(const Entry& source, Entry& dest) { dest = source; }
    static void CloneList(const std::vector<Entry>& source, std::vector<Entry>& dest) {
        GameTool::CloneListRef(source, dest);
    }
};

struct CardStatus : ValueCloning<CardStatus> {
    StatusType type = StatusType::None;
    int value = 0;
    int duration = 1;  ///< Turn ends left, unless permanent.
    bool permanent = true;
    VYR_RECORD(CardStatus, type, value, duration, permanent)

    CardStatus() = default;
    /// A duration of 0 is permanent.
    CardStatus(StatusType status_type, int amount, int turn_ends)
        : type(status_type), value(amount), duration(turn_ends), permanent(turn_ends == 0) {}

    /// Null when the content does not describe this status.
    const StatusData* Data() const { return StatusData::Get(type); }
};

/// A trait argument: its definition or its id. Null, or an id that no trait has, names nothing.
struct TraitKey {
    const TraitData* trait;

    TraitKey(const TraitData* definition) : trait(definition) {}
    TraitKey(std::string_view id) : trait(TraitData::Get(id)) {}
    TraitKey(const std::string& id) : trait(TraitData::Get(id)) {}
    TraitKey(const char* id) : trait(TraitData::Get(id)) {}
};

struct CardTrait : ValueCloning<CardTrait> {
    DefinitionId<TraitData> id;
    int value = 0;
    VYR_RECORD(CardTrait, id, value)

    CardTrait() = default;
    CardTrait(TraitKey key, int amount) : id(key.trait), value(amount) {}

    const TraitData* Data() const { return id; }
};

/// What cards and players have in common: traits and statuses. Each comes as a lasting list and as an ongoing
/// list, which the rules engine wipes and refills after every change. Queries look at both.
class Combatant {
public:
    std::vector<CardTrait> traits;
    std::vector<CardTrait> ongoing_traits;
    std::vector<CardStatus> status;
    std::vector<CardStatus> ongoing_status;

    virtual ~Combatant() = default;

    const CardTrait* GetTrait(TraitKey key) const { return Find(traits, key); }
    const CardTrait* GetOngoingTrait(TraitKey key) const { return Find(ongoing_traits, key); }
    virtual int GetTraitValue(TraitKey key) const {
        return ValueOf(GetTrait(key)) + ValueOf(GetOngoingTrait(key));
    }
    std::vector<CardTrait> GetAllTraits() const;
    void SetTrait(TraitKey key, int value);
    void AddTrait(TraitKey key, int value);
    void AddOngoingTrait(TraitKey key, int value);
    void RemoveTrait(TraitKey key);
    /// For the decoder: drops the traits that this build's content does not define.
    void ForgetUnknownTraits();

    const CardStatus* GetStatus(StatusType type) const { return Find(status, type); }
    const CardStatus* GetOngoingStatus(StatusType type) const { return Find(ongoing_status, type); }
    bool HasStatus(StatusType type) const { return GetStatus(type) || GetOngoingStatus(type); }
    virtual int GetStatusValue(StatusType type) const {
        return ValueOf(GetStatus(type)) + ValueOf(GetOngoingStatus(type));
    }
    std::vector<CardStatus> GetAllStatus() const;
    /// Stacks on a status of the same type: values add up and the longer duration holds. 0 is permanent.
    void AddStatus(StatusType type, int value, int duration);
    void AddStatus(const StatusData* definition, int value, int duration);
    void AddOngoingStatus(StatusType type, int value);
    void RemoveStatus(StatusType type);

    /// Counts one turn end off every status that is not permanent.
    virtual void ReduceStatusDurations();
    virtual void ClearOngoing() {
        ongoing_status.clear();
        ongoing_traits.clear();
    }

protected:
    Combatant() = default;
    Combatant(Combatant&&) = default;
    Combatant& operator=(Combatant&&) = default;

private:
    static bool Matches(const CardTrait& entry, TraitKey key) { return entry.Data() == key.trait; }
    static bool Matches(const CardStatus& entry, StatusType type) { return entry.type == type; }

    template <class List, class Key>
    static auto Find(List& list, Key key) -> decltype(list.data()) {
        for (auto& entry : list) {
            if (Matches(entry, key)) {
                return &entry;
            }
        }
        return nullptr;
    }

    template <class Entry>
    static int ValueOf(const Entry* entry) {
        return entry ? entry->value : 0;
    }

    static void AddToTrait(std::vector<CardTrait>& list, TraitKey key, int value);
};

}  // namespace Vyrmane
