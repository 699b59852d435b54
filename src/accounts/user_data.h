#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/state/user_deck_data.h"
#include "platform/record.h"

namespace Vyrmane {

/// A player's profile, as the backend sends it and as a local account's file keeps it. Pointers to its
/// entries last until their list next changes.
struct UserData {
    /// The lowest `permission_level` of an administrator.
    static constexpr int kAdminPermission = 10;

    std::string id;
    std::string username;
    std::string email;
    std::string avatar;  ///< An avatar id or a picture's URL.
    std::string cardback;
    int permission_level = 1;
    int validation_level = 1;  ///< 0 until the e-mail address is confirmed.
    int coins = 10000;
    int xp = 0;
    int elo = 1000;
    int matches = 0;
    int victories = 0;
    int defeats = 0;
    std::vector<UserCardData> cards;  ///< One entry per card and variant.
    std::vector<UserCardData> packs;
    std::vector<UserDeckData> decks;
    std::vector<std::string> rewards;  ///< Those already gained.
    std::vector<std::string> avatars;
    std::vector<std::string> cardbacks;
    std::vector<std::string> friends;
    VYR_RECORD(UserData, id, username, email, avatar, cardback, permission_level, validation_level, coins, xp,
               elo, matches, victories, defeats, cards, packs, decks, rewards, avatars, cardbacks, friends)

    int GetLevel() const;
    const std::string& GetAvatar() const { return avatar; }
    const std::string& GetCardback() const { return cardback; }
    std::string GetCoinsString() const { return std::to_string(coins); }

    const UserDeckData* GetDeck(std::string_view tid) const;
    const UserCardData* GetCard(std::string_view tid, std::string_view variant) const;
    const UserCardData* GetPack(std::string_view tid) const;

    /// 0 when either definition is null.
    int GetCardQuantity(const CardData* card, const VariantData* variant) const;
    /// With `default_variant`, an entry that names no variant matches too. The first match counts alone.
    int GetCardQuantity(std::string_view tid, std::string_view variant, bool default_variant = false) const;
    int GetPackQuantity(std::string_view tid) const;
    /// The number of card ids held in at least one copy, in any variant. Entries stay when their last copy
    /// is sold, so an entry alone does not count.
    int CountUniqueCards() const;
    /// The number of card entries in that variant.
    int CountCardType(const VariantData* variant) const;

    bool HasCard(std::string_view tid, std::string_view variant, int quantity = 1) const;
    bool HasPack(std::string_view tid, int quantity = 1) const;
    bool HasReward(std::string_view reward_id) const;
    bool HasFriend(std::string_view name) const;

    /// Each entry of the deck is checked on its own, and the hero is not checked.
    bool HasDeckCards(const UserDeckData& deck) const;
    /// Only web accounts have to own the deck's cards.
    bool IsDeckValid(const UserDeckData& deck) const;

    /// Replaces the saved deck of the same id, or adds it.
    void SetDeck(UserDeckData deck);
    /// Adds the deck, and one copy of a card for each of its entries.
    void AddDeck(UserDeckData deck);
    /// A negative quantity takes copies away; the entry stays.
    void AddCard(const std::string& tid, const std::string& variant, int quantity);
    void AddPack(const std::string& tid, int quantity);
    void AddReward(const std::string& tid);
    void AddFriend(const std::string& name);
    void RemoveFriend(std::string_view name);
};

}  // namespace Vyrmane
