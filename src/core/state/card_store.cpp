#include "core/state/card_store.h"

#include <utility>

namespace Vyrmane {

Card& CardStore::Recycle(bool is_character) {
    size_t spare = count_;
    while (spare < cards_.size() && (cards_[spare]->AsCharacter() != nullptr) != is_character) {
        ++spare;
    }
    if (spare == cards_.size()) {
        cards_.push_back(is_character ? std::make_unique<CardCharacter>() : std::make_unique<Card>());
    }
    std::swap(cards_[count_], cards_[spare]);
    Card& card = *cards_[count_];
    card.store_index_ = static_cast<uint32_t>(count_++);
    return card;
}

Card& CardStore::Add(bool is_character) {
    static const CardCharacter kBlank;
    Card& card = Recycle(is_character);
    Card::Clone(kBlank, card);
    return card;
}

bool CardStore::Owns(const Card& card) const {
    return card.store_index_ < count_ && cards_[card.store_index_].get() == &card;
}

void CardStore::CloneFrom(const CardStore& source) {
    count_ = 0;
    for (const auto& original : source.All()) {
        Card::Clone(*original, Recycle(original->AsCharacter() != nullptr));
    }
}

}  // namespace Vyrmane
