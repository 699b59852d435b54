/*
 * Edits the trait and status lists that cards and players share. Adding first looks for an entry
 * with the same key and raises its value, so repeated additions gather in one entry. Lasting and
 * ongoing lists are edited by separate methods, and the turn-end countdown touches lasting
 * statuses only.
 */
#include "core/state/combatant.h"

#include <algorithm>

namespace Vyrmane {
namespace {

template <class Entry>
std::vector<Entry> Joined(std::vector<Entry> first, const std::vector<Entry>& second) {
    // `first` is a copy, so the combatant's own list is unchanged. A key found in both lists
    // appears twice, with its values not summed.
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

}  // namespace

std::vector<CardTrait> Combatant::GetAllTraits() const {
    return Joined(traits, ongoing_traits);
}

void Combatant::AddToTrait(std::vector<CardTrait>& list, TraitKey key, int value) {
    if (CardTrait* entry = Find(list, key)) {
        entry->value += value;
    } else if (key.trait) {
        list.emplace_back(key, value);
    }
}

void Combatant::SetTrait(TraitKey key, int value) {
    if (CardTrait* entry = Find(traits, key)) {
        entry->value = value;
    } else {
        AddTrait(key, value);
    }
}

void Combatant::AddTrait(TraitKey key, int value) {
    AddToTrait(traits, key, value);
}

void Combatant::AddOngoingTrait(TraitKey key, int value) {
    AddToTrait(ongoing_traits, key, value);
}

void Combatant::RemoveTrait(TraitKey key) {
    std::erase_if(traits, [key](const CardTrait& entry) { return Matches(entry, key); });
}

void Combatant::ForgetUnknownTraits() {
    const auto is_unknown = [](const CardTrait& entry) { return !entry.Data(); };
    std::erase_if(traits, is_unknown);
    std::erase_if(ongoing_traits, is_unknown);
}

std::vector<CardStatus> Combatant::GetAllStatus() const {
    return Joined(status, ongoing_status);
}

void Combatant::AddStatus(StatusType type, int value, int duration) {
    if (CardStatus* entry = Find(status, type)) {
        entry->value += value;
        // Adding 1 for 1 turn end to 2 for 3 turn ends gives 3 for 3.
        entry->duration = std::max(entry->duration, duration);
        // Once permanent, an entry stays so whatever duration is added later.
        entry->permanent = entry->permanent || duration == 0;
    } else if (type != StatusType::None) {
        status.emplace_back(type, value, duration);
    }
}

void Combatant::AddStatus(const StatusData* definition, int value, int duration) {
    if (definition) {
        AddStatus(definition->effect, value, duration);
    }
}

void Combatant::AddOngoingStatus(StatusType type, int value) {
    if (CardStatus* entry = Find(ongoing_status, type)) {
        entry->value += value;
    } else if (type != StatusType::None) {
        // Duration 0 marks the entry permanent; ongoing entries leave through ClearOngoing
        // instead.
        ongoing_status.emplace_back(type, value, 0);
    }
}

void Combatant::RemoveStatus(StatusType type) {
    std::erase_if(status, [type](const CardStatus& entry) { return entry.type == type; });
}

void Combatant::ReduceStatusDurations() {
    for (CardStatus& entry : status) {
        if (!entry.permanent) {
            --entry.duration;
        }
    }
    // A duration of 1 therefore ends on the first call. The permanent flag has to be tested too,
    // since permanent entries may hold duration 0.
    std::erase_if(status, [](const CardStatus& entry) { return !entry.permanent && entry.duration <= 0; });
}

}  // namespace Vyrmane
