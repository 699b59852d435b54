#include "support/backend/stub_state.h"

#include <chrono>

#include "platform/dates.h"
#include "platform/text.h"

namespace Vyrmane::Testing {
namespace {

// Reads the first matching entry, which is enough because AddItems keeps one entry for a pair of
// tid and variant.
int Count(const std::vector<StubItem>& items, const std::string& tid, const std::string& variant) {
    const auto* found =
        Stub::FindIf(items, [&](const StubItem& item) { return item.tid == tid && item.variant == variant; });
    return found ? found->quantity : 0;
}

}  // namespace

int StubUser::CountCard(const std::string& tid, const std::string& variant) const {
    return Count(cards, tid, variant);
}

int StubUser::CountPack(const std::string& tid) const {
    // Packs are stored with an empty variant, so the lookup has to ask for the same.
    return Count(packs, tid, "");
}

namespace Stub {

void Require(bool condition, const std::string& error, Status status) {
    if (!condition)
        throw Refusal(status, error);
}

bool Contains(const std::vector<std::string>& list, const std::string& text) {
    return std::ranges::find(list, text) != list.end();
}

void AddOnce(std::vector<std::string>& list, const std::string& text) {
    if (!Contains(list, text))
        list.push_back(text);
}

void AddItems(std::vector<StubItem>& items, const StubItem& added) {
    if (auto* owned = FindIf(items, [&](const StubItem& item) {
            return item.tid == added.tid && item.variant == added.variant;
        }))
        owned->quantity += added.quantity;
    else
        items.push_back(added);
    // An added quantity may be negative: 3 owned and -3 added leave 0, and the entry goes.
    std::erase_if(items, [](const StubItem& item) { return item.quantity <= 0; });
}

std::string FormatTime(std::int64_t time) {
    return Dates::FormatUtc(time, "yyyy-MM-ddTHH:mm:ss.fffZ");
}

std::int64_t State::Now() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() + clock_offset;
}

StubUser* State::FindUser(const std::string& name) {
    return FindIf(users, [&](const StubUser& user) { return Texts::EqualsIgnoreCase(user.username, name); });
}

StubUser* State::FindUserByEmail(const std::string& email) {
    return FindIf(users, [&](const StubUser& user) {
        // Accounts without an address must not match one another.
        return !email.empty() && Texts::EqualsIgnoreCase(user.email, email);
    });
}

StubUser& State::UserById(const std::string& id) {
    return Found(FindIf(users, [&](const StubUser& user) { return user.id == id; }), "用户");
}

StubUser& State::CreateUser(const std::string& name, const std::string& email, const std::string& password) {
    Require(!FindUser(name), "用户名已被注册");
    Require(!FindUserByEmail(email), "该邮箱已被注册");
    // Both checks come first, so a refused name leaves no half-made user behind. The list is a
    // deque, so growing it at the end keeps references to other users valid.
    StubUser& user = users.emplace_back();
    user.id = NewId("user-");
    user.username = name;
    user.email = email;
    user.password = password;
    user.coins = StubBackend::kStarterCoins;

    // The tid of a starter reward doubles as the tid of its deck; GiveDeck passes over one that
    // names no deck.
    for (const auto& [tid, reward] : catalogue.at("rewards")) {
        if (reward.at("group") == "starter_deck")
            GiveDeck(user, tid);
    }
    for (const auto& [tid, pack] : catalogue.at("packs"))
        AddItems(user.packs, {tid, "", 1});
    return user;
}

const Json& State::Definition(const std::string& kind, const std::string& tid) const {
    const auto& records = catalogue.at(kind);
    Require(records.contains(tid), "Not found in " + kind + ": " + tid, kNotFound);
    return records.at(tid);
}

std::string State::DefaultVariant() const {
    for (const auto& [tid, variant] : catalogue.at("variants")) {
        if (variant.at("is_default") == true)
            return tid;
    }
    return {};
}

void State::GiveDeck(StubUser& user, const std::string& tid) {
    if (!catalogue.at("decks").contains(tid))
        return;
    StubDeck deck = Definition("decks", tid);
    // The new tid keeps two copies of a deck apart: with last_id at 6, party_a becomes party_a_7.
    deck.tid = NewId(tid + "_");
    if (!deck.hero.tid.empty())
        AddItems(user.cards, deck.hero);
    // The catalogue may list a card twice; two entries of 1 become a single entry of 2.
    std::vector<StubItem> stacked;
    for (const StubItem& card : deck.cards) {
        AddItems(user.cards, card);
        AddItems(stacked, card);
    }
    deck.cards = std::move(stacked);
    user.decks.push_back(std::move(deck));
}

void State::GiveGoods(StubUser& user, const StubAttachment& goods) const {
    user.coins += goods.coins;
    user.xp += goods.xp;
    for (const std::string& tid : goods.cards)
        AddItems(user.cards, {tid, DefaultVariant(), 1});
    for (const std::string& tid : goods.packs)
        AddItems(user.packs, {tid, "", 1});
    for (const std::string& tid : goods.avatars)
        AddOnce(user.avatars, tid);
    for (const std::string& tid : goods.cardbacks)
        AddOnce(user.cardbacks, tid);
}

void State::Pay(StubOrder& order) {
    // A completed order is left alone, so paying twice credits the coins once.
    if (order.status == "completed")
        return;
    order.status = "completed";
    order.completed_at = FormatTime(Now());
    order.steam_transaction_id = NewId("payment-");
    UserById(order.user_id).coins += order.coins;
}

}  // namespace Stub
}  // namespace Vyrmane::Testing
