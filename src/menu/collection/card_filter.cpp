/*
 * Picks the cards that the collection shows and puts them in order. `Select` settles on one
 * variant, filters the cards and asks the profile for the number of copies. Two stable sorts
 * follow, and the second keeps the chosen order wherever its own keys are equal.
 */
#include "menu/collection/card_filter.h"

#include <algorithm>
#include <tuple>

#include "menu/collection/card_prices.h"
#include "platform/text.h"

namespace Vyrmane::UI {
namespace {

bool ComesBefore(const CardData& a, const CardData& b, CardSort sort) {
    switch (sort) {
        case CardSort::Title:
            return Texts::Compare(a.title, b.title) < 0;
        case CardSort::Attack:
            // The stronger card comes first and hp decides a tie: 5/3 before 5/2, and both before
            // 4/9.
            return std::tie(a.attack, a.hp) > std::tie(b.attack, b.hp);
        case CardSort::Hp:
            return std::tie(a.hp, a.attack) > std::tie(b.hp, b.attack);
        case CardSort::Mana:
            // The lowest mana comes first, and equal mana goes by title.
            return a.mana != b.mana ? a.mana < b.mana : ComesBefore(a, b, CardSort::Title);
    }
    return false;
}

bool HasRank(const CardData& card, const std::array<bool, 4>& ranks) {
    if (std::ranges::none_of(ranks, std::identity()))
        return true;
    // A card without a rarity has rank 0 and fails once any rank is on. The range is checked
    // before the index, where rank 4 reads `ranks[3]`.
    const int rank = card.rarity ? card.rarity->rank : 0;
    return rank >= 1 && rank <= std::ssize(ranks) && ranks[rank - 1];
}

// `lowered` must already be in lower case, as the title and the text are lowered to match it.
bool Mentions(const CardData& card, const std::string& lowered) {
    const auto holds = [&](const std::string& text) { return text.find(lowered) != std::string::npos; };
    return holds(card.id) || holds(Texts::ToLower(card.title)) || holds(Texts::ToLower(card.text));
}

}  // namespace

void SortCards(std::vector<CardDataQ>& cards, CardSort sort) {
    std::ranges::stable_sort(cards, [sort](const CardDataQ& a, const CardDataQ& b) {
        return ComesBefore(*a.card, *b.card, sort);
    });
}

std::vector<CardDataQ> CardFilter::Select(const UserData& profile) const {
    // Foil falls back to the default variant when there is no special one.
    const VariantData* variant =
        foil && VariantData::GetSpecial() ? VariantData::GetSpecial() : VariantData::GetDefault();
    if (!variant)
        return {};
    const bool searching = !Texts::IsBlank(search);
    const std::string lowered = Texts::ToLower(search);

    std::vector<CardDataQ> kept;
    for (const CardData* card : CardData::GetAllDeckbuilding()) {
        if (!card->IsCharacter() || (team && card->team != team) || !HasRank(*card, ranks) ||
            (searching && !Mentions(*card, lowered)))
            continue;
        const int quantity = profile.GetCardQuantity(card, variant);
        // With only `not_owned` on, `owned` is false, so a card with 0 copies gives false == false
        // and is kept.
        if (owned == not_owned || owned == (quantity > 0))
            kept.push_back({card, variant, quantity});
    }

    SortCards(kept, sort);
    // Owned cards share the key (false, 0) and so keep the chosen order. The others follow by
    // price, (true, 20) before (true, 50).
    std::ranges::stable_sort(kept, {}, [](const CardDataQ& entry) {
        const bool missing = entry.quantity <= 0;
        return std::pair(missing, missing ? GetBuyPrice(*entry.card, *entry.variant) : 0);
    });
    return kept;
}

}  // namespace Vyrmane::UI
