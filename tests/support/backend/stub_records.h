#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the stand-in backend knows, for tests to seed and inspect. These are deliberately not the game's
// records: a member that the game names wrongly must not be wrong on both sides.
namespace Vyrmane::Testing {

/// Copies of a card, or of a pack.
struct StubItem {
    std::string tid;
    std::string variant;
    int quantity = 1;
};

struct StubDeck {
    std::string tid;
    std::string title;
    StubItem hero;
    std::vector<StubItem> cards;
};

struct StubUser {
    std::string id;
    std::string username;
    std::string email;
    std::string password;
    std::string steam_id;
    std::string reset_code;  ///< What the last request for a password reset would have mailed.
    std::string avatar;
    std::string cardback;
    int permission_level = 1;
    int validation_level = 1;
    int coins = 0;
    int xp = 0;
    int elo = 1000;
    int matches = 0;
    int victories = 0;
    int defeats = 0;
    std::int64_t last_online = 0;  ///< Unix milliseconds; every request with the user's token sets it.
    std::vector<StubItem> cards;
    std::vector<StubItem> packs;
    std::vector<StubDeck> decks;
    std::vector<std::string> rewards;
    std::vector<std::string> avatars;
    std::vector<std::string> cardbacks;
    std::vector<std::string> friends;
    std::vector<std::string> friend_requests;  ///< Names of those who wait for this user's answer.

    int CountCard(const std::string& tid, const std::string& variant) const;
    int CountPack(const std::string& tid) const;
};

struct StubAttachment {
    int coins = 0;
    int xp = 0;
    std::vector<std::string> cards = {};
    std::vector<std::string> packs = {};
    std::vector<std::string> avatars = {};
    std::vector<std::string> cardbacks = {};
};

struct StubMail {
    std::string id = {};
    std::string receiver_id = {};
    std::string sender = "系统";
    std::string title = {};
    std::string content = {};
    StubAttachment attachment = {};
    bool is_read = false;
    bool is_claimed = false;
    std::string create_time = {};
    std::string expire_time = {};
};

struct StubProduct {
    std::string tid;
    std::string name;
    std::string description;
    int coins = 0;
    double price = 0;
    std::string currency = "CNY";
    bool active = true;
    int order = 0;
    std::string steam_item_id = {};
};

struct StubOrder {
    std::string tid;
    std::string user_id;
    std::string username;
    std::string product_tid;
    int coins = 0;
    double price = 0;
    std::string currency;
    std::string status = "pending";
    std::string payment_method = "steam";
    std::string steam_order_id;
    std::string steam_transaction_id;
    std::string error_message;
    std::string created_at;
    std::string completed_at;
};

/// What a player earned in a match.
struct StubMatchReward {
    std::string username;
    int coins = 0;
    int xp = 0;
    int elo = 0;
};

struct StubMatch {
    std::string tid;
    std::vector<std::string> players;
    std::string mode;
    bool ranked = false;
    bool completed = false;
    std::string winner;
    std::vector<StubMatchReward> rewards;
};

/// A request as it arrived.
struct StubRequest {
    std::string method;
    std::string target;  ///< Path and query, not decoded.
    std::string authorization;
    std::string content_type;
    std::string body;
    int status = 0;  ///< Of the answer; 0 while the request is stalled.
};

}  // namespace Vyrmane::Testing
