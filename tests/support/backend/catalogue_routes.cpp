// The catalogue: filled by an administrator's uploads, or from the game's content files at the start.

#include <filesystem>
#include <fstream>
#include <set>

#include "support/backend/stub_state.h"

namespace Vyrmane::Testing::Stub {
namespace {

/// An example of each kind of upload, whose members and their types every upload must have.
const Json& Shapes() {
    // Parsed once, on first use. The values only stand for their types, and the one item in a list
    // is the pattern for all items of that list.
    static const Json shapes = Json::parse(R"({
        "cards": {"tid": "", "type": "", "team": "", "rarity": "", "mana": 0, "attack": 0, "hp": 0, "cost": 0,
                  "packs": [""]},
        "packs": {"tid": "", "cards": 0, "cost": 0, "random": true, "rarities_1st": [{"tid": "", "value": 0}],
                  "rarities": [{"tid": "", "value": 0}], "variants": [{"tid": "", "value": 0}]},
        "variants": {"tid": "", "cost_factor": 0, "is_default": true},
        "decks": {"tid": "", "title": "", "hero": {"tid": "", "variant": "", "quantity": 0},
                  "cards": [{"tid": "", "variant": "", "quantity": 0}]},
        "rewards": {"tid": "", "group": "", "coins": 0, "xp": 0, "packs": [""], "cards": [""], "decks": [""],
                    "repeat": true}
    })");
    return shapes;
}

// Compares recursively by JSON type. All numbers share one type name, so 1 and 0.5 both fit a 0.
// An empty array fits any array, a missing member makes `at` throw, and members that the shape
// does not know are let through.
void CheckShape(const Json& value, const Json& shape) {
    Require(std::string_view(value.type_name()) == shape.type_name(), "A member has the wrong type");
    if (shape.is_array()) {
        for (const Json& item : value)
            CheckShape(item, shape.front());
    } else if (shape.is_object()) {
        for (auto member = shape.begin(); member != shape.end(); ++member)
            CheckShape(value.at(member.key()), member.value());
    }
}

Json Upload(State& state, const std::string& kind, const Json& record) {
    CheckShape(record, Shapes().at(kind));
    const std::string tid = record.at("tid");
    Require(!tid.empty(), "Invalid id");
    // A record with the same tid is replaced, so uploading twice leaves one entry. The kind has to
    // be in the catalogue already, since `at` adds none.
    state.catalogue.at(kind)[tid] = record;
    return Done();
}

Json UploadCards(Call& call) {
    // The cards are stored one by one, so a bad card in the middle fails the request but leaves
    // those before it in place.
    for (const Json& card : call.body.at("cards"))
        Upload(call.state, "cards", card);
    return Done();
}

Json ReadFile(const std::filesystem::path& path) {
    return Json::parse(std::ifstream(path));
}

/// The records of KIND.json and of every file under KIND/.
std::vector<Json> ReadKind(const std::filesystem::path& folder, const std::string& kind) {
    // The set gives a fixed order whatever order the file system lists things in, which matters
    // because a later record replaces an earlier one with the same id.
    std::set<std::filesystem::path> files = {folder / (kind + ".json")};
    std::error_code no_such_folder;
    // With the error code, a missing folder yields an empty range instead of an exception.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder / kind, no_such_folder))
        files.insert(entry.path());
    std::vector<Json> records;
    for (const auto& file : files) {
        // Drops folders and other kinds of file, and also KIND.json itself when there is none, as
        // it was put in the set unseen.
        if (file.extension() != ".json" || !is_regular_file(file))
            continue;
        for (const Json& record : ReadFile(file))
            records.push_back(record);
    }
    return records;
}

Json List(const Json& record, const std::string& member) {
    // A member that is absent reads as an empty list, so callers can loop over it or pass it on
    // without a test.
    return record.value(member, Json::array());
}

Json Weights(const Json& entries, const char* id_member) {
    Json weights = Json::array();
    // Brings the content's entries into the shape of an upload: {"rarity": "rare", "probability":
    // 20} with the id member "rarity" becomes {"tid": "rare", "value": 20}.
    for (const Json& entry : entries)
        weights.push_back({{"tid", entry.at(id_member)}, {"value", entry.value("probability", 0)}});
    return weights;
}

/// A level's members carry the prefix "reward_".
Json Reward(const Json& record, const std::string& prefix, int default_amount, bool repeat) {
    // With the prefix "reward_" the coins come from "reward_coins", with an empty one from
    // "coins". The id and the group are read without a prefix in both cases.
    return {{"tid", record.at("id")},
            {"group", record.value("group", "")},
            {"coins", record.value(prefix + "coins", default_amount)},
            {"xp", record.value(prefix + "xp", default_amount)},
            {"packs", List(record, prefix + "packs")},
            {"cards", List(record, prefix + "cards")},
            {"decks", List(record, prefix + "decks")},
            {"repeat", repeat}};
}

void LoadCardsAndPacks(State& state, const std::string& folder) {
    for (const Json& variant : ReadKind(folder, "variants")) {
        Upload(state, "variants",
               {{"tid", variant.at("id")},
                {"cost_factor", variant.value("cost_factor", 1)},
                {"is_default", variant.value("is_default", false)}});
    }
    for (const Json& card : ReadKind(folder, "cards")) {
        // Cards count as not for deckbuilding unless they say otherwise, and are then left out.
        // The others are stored directly, because `Upload` would refuse records without members
        // such as "mana" and "attack".
        if (!card.value("deckbuilding", false))
            continue;
        // Only what trading and opening packs need.
        state.catalogue.at("cards")[card.at("id")] = {{"tid", card.at("id")},
                                                      {"rarity", card.value("rarity", "")},
                                                      {"cost", card.value("cost", 100)},
                                                      {"packs", List(card, "packs")}};
    }
    for (const Json& pack : ReadKind(folder, "packs")) {
        // Packs work the other way round: one that says nothing is available.
        if (!pack.value("available", true))
            continue;
        Upload(state, "packs",
               {{"tid", pack.at("id")},
                {"cards", pack.value("cards", 5)},
                {"cost", pack.value("cost", 100)},
                {"random", pack.value("type", "Random") == "Random"},
                {"rarities_1st", Weights(List(pack, "rarities_1st"), "rarity")},
                {"rarities", Weights(List(pack, "rarities"), "rarity")},
                {"variants", Weights(List(pack, "variants"), "variant")}});
    }
}

void LoadDecksAndRewards(State& state, const std::string& folder) {
    // `LoadContent` calls this after `LoadCardsAndPacks`, so the variants are in the catalogue
    // when the default one is asked for.
    const std::string variant = state.DefaultVariant();
    for (const Json& record : ReadKind(folder, "decks")) {
        StubDeck deck{record.at("id"), record.value("title", ""), {record.value("hero", ""), variant, 1}, {}};
        // Each mention of a card becomes an entry of quantity 1, so a card listed twice gives two
        // entries.
        for (const Json& card : List(record, "cards"))
            deck.cards.push_back({card, variant, 1});
        Upload(state, "decks", deck);
    }
    // A level gives 100 coins and 100 xp unless it says otherwise, and only once. A plain reward
    // gives nothing that it does not name, and can be repeated by default. Both share one table,
    // so a reward with a level's id would replace it.
    for (const Json& level : ReadKind(folder, "levels"))
        Upload(state, "rewards", Reward(level, "reward_", 100, false));
    for (const Json& reward : ReadKind(folder, "rewards"))
        Upload(state, "rewards", Reward(reward, "", 0, reward.value("repeat", true)));
}

}  // namespace

Routes CatalogueRoutes() {
    Routes routes = {{"POST", "/cards/add/list", StubBackend::kAdmin, UploadCards}};
    for (const std::string kind : {"cards", "packs", "variants", "decks", "rewards"}) {
        // The lambdas capture `kind` by value, since they are called long after this loop has
        // ended.
        routes.push_back({"POST", "/" + kind + "/add", StubBackend::kAdmin,
                          [kind](Call& call) { return Upload(call.state, kind, call.body); }});
        routes.push_back({"DELETE", "/" + kind, StubBackend::kAdmin, [kind](Call& call) {
                              // Empties the whole kind but keeps its entry in the catalogue, which
                              // `Upload` needs for the next record.
                              call.state.catalogue.at(kind).clear();
                              return Done();
                          }});
    }
    return routes;
}

void LoadContent(State& state, const std::string& folder) {
    Require(std::filesystem::is_directory(folder), "No such content folder: " + folder);
    LoadCardsAndPacks(state, folder);
    LoadDecksAndRewards(state, folder);

    const std::string gameplay_file = folder + "/gameplay.json";
    // Without the file, an empty object stands in: the sell ratio stays as it was and there are no
    // starter decks.
    const Json gameplay = std::filesystem::exists(gameplay_file) ? ReadFile(gameplay_file) : Json::object();
    state.sell_ratio = gameplay.value("sell_ratio", state.sell_ratio);
    for (const Json& deck : List(gameplay, "starter_decks")) {
        // Each starter deck becomes a reward under the deck's own id that holds just this deck,
        // with no coins or xp, and that cannot be repeated.
        const Json starter = {{"id", deck}, {"group", "starter_deck"}, {"decks", Json::array({deck})}};
        Upload(state, "rewards", Reward(starter, "", 0, false));
    }
}

}  // namespace Vyrmane::Testing::Stub
