#pragma once

#include <deque>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/backend/stub_backend.h"

// The inside of the stand-in backend. Tests include stub_backend.h only.
namespace Vyrmane::Testing {

// Reading any of these fails on a missing member. A user's secrets are not in its list.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(StubItem, tid, variant, quantity)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(StubDeck, tid, title, hero, cards)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(StubUser, id, username, email, avatar, cardback, permission_level,
                                   validation_level, coins, xp, elo, matches, victories, defeats, cards,
                                   packs, decks, rewards, avatars, cardbacks, friends)

namespace Stub {

using Json = nlohmann::json;

enum Status { kOk = 200, kBadRequest = 400, kUnauthorized = 401, kForbidden = 403, kNotFound = 404 };

/// Thrown by a route to end its request with an error reply.
struct Refusal : std::runtime_error {
    Refusal(Status status, const std::string& error) : std::runtime_error(error), status(status) {}
    Status status;
};

void Require(bool condition, const std::string& error, Status status = kBadRequest);

/// The first item that passes `test`, or null.
template <class List, class Test>
auto* FindIf(List& list, Test test) {
    const auto found = std::find_if(list.begin(), list.end(), test);
    return found == list.end() ? nullptr : &*found;
}

template <class T>
T& Found(T* item, const std::string& what) {
    Require(item != nullptr, "找不到" + what, kNotFound);
    return *item;
}

bool Contains(const std::vector<std::string>& list, const std::string& text);
void AddOnce(std::vector<std::string>& list, const std::string& text);
/// An entry that runs out is removed.
void AddItems(std::vector<StubItem>& items, const StubItem& added);

struct Session {
    std::string user_id;
    std::string access_token;
    std::string refresh_token;
    std::int64_t expiry = 0;
};

struct State {
    std::int64_t Now() const;
    std::string NewId(const std::string& prefix) { return prefix + std::to_string(++last_id); }

    /// Names and addresses match in any case.
    StubUser* FindUser(const std::string& name);
    StubUser* FindUserByEmail(const std::string& email);
    StubUser& UserById(const std::string& id);
    StubUser& CreateUser(const std::string& name, const std::string& email, const std::string& password);

    /// A record of the catalogue, in the form in which it was uploaded.
    const Json& Definition(const std::string& kind, const std::string& tid) const;
    std::string DefaultVariant() const;
    void GiveDeck(StubUser& user, const std::string& tid);
    void GiveGoods(StubUser& user, const StubAttachment& goods) const;
    void Pay(StubOrder& order);

    std::string url;
    std::deque<StubUser> users;
    std::vector<Session> sessions;
    std::vector<StubMail> mails;
    std::vector<StubProduct> products;
    std::vector<StubOrder> orders;
    std::vector<StubMatch> matches;
    std::map<std::string, std::map<std::string, Json>> catalogue = {
        {"cards", {}}, {"packs", {}}, {"variants", {}}, {"decks", {}}, {"rewards", {}}};
    float sell_ratio = 0.8F;
    std::string payment_mode = "web";
    int token_seconds = 3600;
    std::int64_t clock_offset = 0;
    int last_id = 0;
    std::mt19937 random;  ///< Its seed is fixed, so that packs open alike in every run.
};

/// One request, as its route sees it.
struct Call {
    State& state;
    StubUser* user;  ///< Null only on a route that is open to anyone.
    std::string id;  ///< The decoded last segment of a path that ends in "*".
    std::string target;
    Json body;

    /// Each refuses the request when the member is missing or of another type.
    std::string Text(const char* member) const { return body.at(member).get<std::string>(); }
    int Int(const char* member) const { return body.at(member).get<int>(); }
};

inline constexpr int kAnyone = -1;

struct Route {
    std::string method;
    std::string path;
    int permission;
    std::function<Json(Call&)> serve;
};

using Routes = std::vector<Route>;

/// The reply of a route that has nothing to say.
inline Json Done() {
    return Json::object();
}

std::string FormatTime(std::int64_t time);

Routes AccountRoutes();
Routes CollectionRoutes();
Routes ServiceRoutes();
Routes CatalogueRoutes();

void LoadContent(State& state, const std::string& folder);

}  // namespace Stub
}  // namespace Vyrmane::Testing
