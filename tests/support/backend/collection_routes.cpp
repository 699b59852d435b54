/*
 * Serves the requests by which players change what they own: cards, packs, coins, decks and
 * rewards. Each handler reads its arguments from the Call and edits the StubUser behind
 * `call.user` in place, so the next request sees the result. Trades share the helpers for
 * quantity, price and payment. A failed Require ends the handler, so checks come ahead of the
 * changes they protect. `CollectionRoutes` ties the handlers to their paths.
 */
#include <cmath>

#include "support/backend/stub_state.h"

namespace Vyrmane::Testing::Stub {
namespace {

// Refuses zero and negative amounts. Without that, buying -1 would pass the balance check in
// `Charge` and add coins.
int Quantity(const Call& call) {
    Require(call.Int("quantity") > 0, "数量不正确");
    return call.Int("quantity");
}

// The check multiplies in 64 bits, so a huge quantity cannot wrap round to a sum that looks
// affordable. Once it has passed, the plain product is no larger than the balance.
void Charge(StubUser& user, int price, int quantity) {
    Require(std::int64_t{price} * quantity <= user.coins, "金币不足");
    user.coins -= price * quantity;
}

// The price of one piece: a card cost of 100 and a variant factor of 3 give 300.
int BuyPrice(const State& state, const StubItem& card) {
    return state.Definition("cards", card.tid).at("cost").get<int>() *
           state.Definition("variants", card.variant).at("cost_factor").get<int>();
}

// Rounds the price of one card before multiplying. At 25 coins and a ratio of 0.5, one card gives
// 12.5, which the default rounding mode takes to the even 12, so three bring 36 and not 38.
void Sell(Call& call, const StubItem& card) {
    const float price = static_cast<float>(BuyPrice(call.state, card)) * call.state.sell_ratio;
    Require(call.user->CountCard(card.tid, card.variant) >= card.quantity, "卡牌数量不足");
    call.user->coins += static_cast<int>(std::lrint(price)) * card.quantity;
    // A negative quantity takes cards away; the count checked above keeps it from going below
    // zero.
    AddItems(call.user->cards, {card.tid, card.variant, -card.quantity});
}

StubItem TradedCard(const Call& call) {
    return {call.Text("card"), call.Text("variant"), Quantity(call)};
}

// Payment comes first, so a player who cannot afford the cards gets none.
Json BuyCard(Call& call) {
    const StubItem card = TradedCard(call);
    Charge(*call.user, BuyPrice(call.state, card), card.quantity);
    AddItems(call.user->cards, card);
    return Done();
}

Json SellCard(Call& call) {
    Sell(call, TradedCard(call));
    return Done();
}

// Sells what exceeds `keep` in each entry: with 5 held and `keep` at 2, 3 are sold. Zero sells
// them all.
Json SellDuplicates(Call& call) {
    const int keep = call.Int("keep");
    Require(keep >= 0, "数量不正确");
    const auto& catalogue = call.state.catalogue;
    // Loops over a copy, because `Sell` changes the player's own list during the loop.
    for (const StubItem& card : std::vector(call.user->cards)) {
        // `Sell` needs the definitions of both card and variant for a price, so entries lacking
        // either stay with the player.
        if (card.quantity > keep && catalogue.at("cards").contains(card.tid) &&
            catalogue.at("variants").contains(card.variant))
            Sell(call, {card.tid, card.variant, card.quantity - keep});
    }
    return Done();
}

// Packs have no variant; `OpenPack` takes them away with the same empty one.
Json BuyPack(Call& call) {
    const StubItem packs{call.Text("pack"), "", Quantity(call)};
    Charge(*call.user, call.state.Definition("packs", packs.tid).at("cost"), packs.quantity);
    AddItems(call.user->packs, packs);
    return Done();
}

/// The `tid` of one of the entries, by their weights; `fallback` when there are none.
std::string Draw(State& state, const Json& entries, const std::string& fallback) {
    std::vector<int> weights;
    for (const Json& entry : entries)
        weights.push_back(std::max(entry.at("value").get<int>(), 0));
    // True for an empty list and for weights that are all zero, neither of which the distribution
    // below can draw from.
    if (std::ranges::none_of(weights, std::identity()))
        return fallback;
    // Weights of 3 and 1 choose the first entry three times out of four on average.
    return entries.at(std::discrete_distribution<size_t>(weights.begin(), weights.end())(state.random))
        .at("tid");
}

// An empty `rarity` matches every card of the pack.
std::vector<std::string> CardsOfPack(const State& state, const Json& pack, const std::string& rarity = {}) {
    std::vector<std::string> ids;
    for (const auto& [tid, card] : state.catalogue.at("cards")) {
        if (Contains(card.at("packs"), pack.at("tid")) && (rarity.empty() || card.at("rarity") == rarity))
            ids.push_back(tid);
    }
    return ids;
}

// A fixed pack gives one each of its first cards in catalogue order, so a size of 5 with 3 cards
// gives 3. A random pack fills every slot and may repeat a card.
std::vector<StubItem> DrawCards(State& state, const Json& pack) {
    const std::vector<std::string> all = CardsOfPack(state, pack);
    Require(!all.empty(), "该卡包没有卡牌");
    const bool random = pack.at("random");
    const size_t size = pack.at("cards");
    std::vector<StubItem> drawn;
    for (size_t i = 0; i < (random ? size : std::min(size, all.size())); ++i) {
        if (!random) {
            drawn.push_back({all[i], state.DefaultVariant(), 1});
            continue;
        }
        // The first slot has its own rarity weights. A rarity without cards in this pack falls
        // back to all of them, which also keeps the modulo below from dividing by zero.
        auto ids = CardsOfPack(state, pack, Draw(state, pack.at(i == 0 ? "rarities_1st" : "rarities"), ""));
        if (ids.empty())
            ids = all;
        drawn.push_back(
            {ids[state.random() % ids.size()], Draw(state, pack.at("variants"), state.DefaultVariant()), 1});
    }
    return drawn;
}

Json OpenPack(Call& call) {
    const std::string tid = call.Text("pack");
    Require(call.user->CountPack(tid) > 0, "你没有这个卡包");
    // Draws before the pack is taken, so a pack without cards is refused and stays with the
    // player.
    const std::vector<StubItem> cards = DrawCards(call.state, call.state.Definition("packs", tid));
    AddItems(call.user->packs, {tid, "", -1});
    for (const StubItem& card : cards)
        AddItems(call.user->cards, card);
    return cards;
}

// Replaces the deck with the same id or appends a new one, then answers with the whole list.
Json SaveDeck(Call& call) {
    const StubDeck deck = call.body;
    Require(deck.tid == call.id, "The deck's id is not the one in the path");
    if (StubDeck* saved = FindIf(call.user->decks, [&](const StubDeck& old) { return old.tid == deck.tid; }))
        *saved = deck;
    else
        call.user->decks.push_back(deck);
    return call.user->decks;
}

Json DeleteDeck(Call& call) {
    // Nothing erased means that the player has no such deck, which is answered as not found.
    Require(std::erase_if(call.user->decks, [&](const StubDeck& deck) { return deck.tid == call.id; }) > 0,
            "找不到卡组", kNotFound);
    return Done();
}

Json GainReward(Call& call) {
    Require(call.id == call.user->id, "没有权限", kForbidden);
    const std::string tid = call.Text("reward");
    const Json& reward = call.state.Definition("rewards", tid);
    // A repeatable reward passes even when it is already on the player's list.
    Require(reward.at("repeat") == true || !Contains(call.user->rewards, tid), "奖励已经领取过了");
    AddOnce(call.user->rewards, tid);
    call.state.GiveGoods(*call.user, {.coins = reward.at("coins"),
                                      .xp = reward.at("xp"),
                                      .cards = reward.at("cards"),
                                      .packs = reward.at("packs")});
    for (const Json& deck : reward.at("decks"))
        call.state.GiveDeck(*call.user, deck);
    return Done();
}

}  // namespace

// Every route here asks for at least `kPlayer`, so `Dispatch` has set `call.user` and the handlers
// use it without a null check.
Routes CollectionRoutes() {
    constexpr int kPlayer = StubBackend::kPlayer;
    return {
        {"POST", "/users/cards/buy/", kPlayer, BuyCard},
        {"POST", "/users/cards/sell/", kPlayer, SellCard},
        {"POST", "/users/cards/sell/duplicate", kPlayer, SellDuplicates},
        {"POST", "/users/packs/buy/", kPlayer, BuyPack},
        {"POST", "/users/packs/open", kPlayer, OpenPack},
        {"POST", "/users/deck/*", kPlayer, SaveDeck},
        {"DELETE", "/users/deck/*", kPlayer, DeleteDeck},
        {"POST", "/users/rewards/gain/*", kPlayer, GainReward},
    };
}

}  // namespace Vyrmane::Testing::Stub
