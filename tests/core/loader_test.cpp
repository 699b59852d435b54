/*
 * Checks the content loader from two sides. Tests on the fixture content look records up and
 * compare them with what the fixture must have produced, while the plain tests empty the
 * catalogue, load files of their own and read the result back. The catalogue is shared by the
 * whole process, so what a plain test loads last stays there until something unloads it. A
 * rejected record shows only in the log, which is why those tests search the captured text for a
 * message.
 */
#include "core/abilities/stat_effects.h"
#include "core/content/cosmetics.h"
#include "core/content/data_loader.h"
#include "core/content/level_data.h"
#include "core/content/network_data.h"
#include "core/content/pack_data.h"
#include "match_test.h"
#include "platform/files.h"

namespace Vyrmane::Testing {
namespace {

using Content = FixtureTest;

// Empties the catalogue first, so that ids which the table of mistakes uses again and again, such
// as "x", meet no record of the case before.
void Reload(const std::vector<ContentFile>& files) {
    DataLoader::Unload();
    DataLoader::LoadFiles(files);
}

TEST_F(Content, ReferencesDefaultsAndInlineBlocksLoad) {
    const CardData* archer = CardData::Get("archer");
    ASSERT_TRUE(archer);
    EXPECT_EQ(archer->team, TeamData::Get("red"));
    EXPECT_EQ(archer->team->color.g, 0);
    EXPECT_EQ(archer->team->color.a, 1);
    EXPECT_EQ(archer->cost, 100);
    EXPECT_EQ(archer->GetTypeId(), "character");
    EXPECT_EQ(archer->GetAbilitiesDesc(), "<b>射击:</b> 弓手造成2点伤害\n");
    EXPECT_EQ(archer->GetAbility(AbilityTrigger::Activate), AbilityData::Get("shoot"));
    EXPECT_TRUE(AbilityData::Get("shoot")->HasEffect<EffectDamage>());
    EXPECT_EQ(AbilityData::Get("shoot")->GetDamage(), 2);
    EXPECT_EQ(StatusData::Get(StatusType::反击)->GetDesc(3), "反击 3");
    EXPECT_EQ(DeckPuzzleData::Get("puzzle")->board_cards.at(0).slot.y, 2);
    // A deck called "shared" does exist, but it is no puzzle, so the lookup by the narrower type
    // finds nothing.
    EXPECT_FALSE(DeckPuzzleData::Get("shared"));
    EXPECT_EQ(LevelData::GetAll().front()->id, "first");
    // Variants answer an unknown id with a substitute: the record "plain" comes back instead of
    // null.
    EXPECT_EQ(VariantData::Get("no such variant")->id, "plain");
    EXPECT_EQ(AvatarData::Get("")->id, "文昌星君");
    // Exactly one fixture card is outside the standard pack. A new fixture card must join that
    // pack, or the 1 has to change.
    EXPECT_EQ(CardData::GetAll(PackData::Get("standard")).size(), CardData::GetAll().size() - 1);
}

TEST_F(Content, ALaterLoaderLeavesTheCatalogueAlone) {
    // The list holds pointers, so the comparison below asks for the very same records in the same
    // order, not for new ones with equal contents.
    const std::vector<const CardData*> before = CardData::GetAll();
    TestApp app;
    DataLoader& loader = SceneObject::Create("DataLoader").Add<DataLoader>();
    EXPECT_EQ(DataLoader::Get(), &loader);
    EXPECT_EQ(CardData::GetAll(), before);
    EXPECT_EQ(GameplayData::Get().share_deck->id, "shared");
}

TEST_F(Content, SettingsFallBackToTheConfiguredServerAndArena) {
    TestApp app;
    NetworkData::Get().url = "example.test";
    GameSettings settings;
    EXPECT_EQ(settings.GetUrl(), "example.test");
    EXPECT_EQ(settings.GetScene(), "Game");
    settings.level = "first";
    // A level with the id "first" exists, so naming it is not enough: with the other settings at
    // their defaults there is still no level.
    EXPECT_FALSE(settings.GetLevel());
    // The url was written into the shared record, and a restart must not carry that change over.
    app.Restart();
    EXPECT_NE(NetworkData::Get().url, "example.test");
}

TEST_F(Content, ASavedDeckNeedsAnIdATitleAndEnoughCards) {
    UserDeckData deck(*DeckData::Get("party_a"));
    EXPECT_EQ(deck.cards.front(), UserCardData("soldier", "plain"));
    EXPECT_TRUE(deck.IsValid());
    // Quantities count, not entries: with one entry at 0 the list is as long as before, yet the
    // deck is too small. The quantity goes back to 1 before the title is tried, so that only one
    // thing is wrong at a time.
    deck.cards.back().quantity = 0;
    EXPECT_FALSE(deck.IsValid());
    deck.cards.back().quantity = 1;
    // A plain blank and U+3000, the ideographic space. Trimming ASCII blanks alone would leave a
    // title that looks filled in.
    deck.title = " \u3000";
    EXPECT_FALSE(deck.IsValid());
}

TEST(Loader, ReadsNestedFoldersAndSortsForDisplay) {
    LogCapture log;
    TempDir folder;
    ASSERT_TRUE(Files::CreateDirectory(folder.Path() + "/packs/extra"));
    ASSERT_TRUE(Files::Write(folder.Path() + "/packs.json",
                             AsBytes(R"([{"id": "a", "sort_order": 1}, {"id": "C"}])")));
    // The name more.json says nothing about the kind of its records, so the kind must come from
    // the folder "packs" further up.
    ASSERT_TRUE(Files::Write(folder.Path() + "/packs/extra/more.json", AsBytes(R"([{"id": "b"}])")));
    DataLoader::Unload();
    DataLoader::LoadFolder(folder.Path());
    std::string order;
    for (const PackData* pack : PackData::GetAll()) {
        order += pack->id;
    }
    // "b" and "C" give no sort_order and come before "a" with its 1. Between those two "b" is
    // first, although plain byte order would put 'C' (67) before 'b' (98).
    EXPECT_EQ(order, "bCa");
    EXPECT_TRUE(log.Contains("No default variant data found"));
}

TEST(Loader, ReportsEachMistakeWithItsPlaceAndGoesOn) {
    Log::SetConsoleEnabled(false);
    // Each row pairs one faulty file with a piece of text that the log must contain. The place is
    // an index such as [0] while the record has no id, and the id once there is one. The hp of
    // 4294967296 is 2 to the power of 32, which would wrap to 0 in 32 bits and so has to be
    // reported.
    const struct {
        ContentFile file;
        const char* message;
    } cases[] = {
        {{"cards.json", "[{"}, "cards.json: malformed JSON"},
        {{"cards.json", "{}"}, "cards.json: expected a list of records"},
        {{"cards.json", "[7]"}, "cards.json[0]: expected an object"},
        {{"crads.json", "[]"}, "crads.json: unknown kind"},
        {{"cards.json", "[{}]"}, "cards.json[0] id is empty"},
        {{"cards.json", R"([{"id": "x"}, {"id": "x"}])"}, "Dupplicate Card ID: x"},
        {{"cards.json", R"([{"id": "x"}])"}, "x team is null"},
        {{"cards.json", R"([{"id": "x", "atack": 1}])"}, "cards.json[x]: unknown field 'atack'"},
        {{"cards.json", R"([{"id": "x", "hp": "3"}])"}, "cards.json[x].hp: expected a whole number"},
        {{"cards.json", R"([{"id": "x", "hp": 4294967296}])"}, "cards.json[x].hp: expected a whole number"},
        {{"cards.json", R"([{"id": "x", "type": "Beast"}])"}, "cards.json[x].type: unknown name 'Beast'"},
        {{"cards.json", R"([{"id": "x", "team": "y"}])"}, "cards.json[x].team: unknown TeamData 'y'"},
        {{"cards.json", R"([{"id": "x", "traits": [null]}])"}, "x has null trait"},
        {{"cards.json", R"([{"id": "x", "abilities": ["y"]}])"}, "x has null ability"},
        {{"abilities.json", R"([{"id": "x", "chain_abilities": ["y"]}])"}, "x has null chain ability"},
        {{"abilities.json", R"([{"id": "x", "effects": ["ConditionOnce"]}])"},
         "[x].effects[0]: unknown class"},
        {{"abilities.json", R"([{"id": "x", "effects": ["EffectAddTrait"]}])"},
         "[x].effects[0]: needs the field 'trait'"},
        {{"abilities.json", R"([{"id": "x", "effects": [{"class": "EffectRepeat", "ability": "y"}]}])"},
         "needs the field 'ability'"},
        {{"statuses.json", R"([{"effect": "Dizzy"}])"}, "statuses.json[0]: needs the name of a status"},
        {{"teams.json", R"([{"id": "x", "color": "#12345g"}])"}, "teams.json[x].color: expected a colour"},
        {{"gameplay.json", R"({"ai_decks": ["x"], "share_deck": "sound"})"},
         "Deck is null in Resources/GameplayData"},
    };
    for (const auto& [file, message] : cases) {
        LogCapture log;
        // The good deck comes after the faulty file, so finding it shows that loading went on.
        Reload({file, {"decks.json", R"([{"id": "sound"}])"}});
        EXPECT_TRUE(log.Contains(message)) << message << " is not in:\n" << log.Problems();
        EXPECT_TRUE(DeckData::Get("sound")) << file.text;
        // Every effect and chained ability in the table is a faulty one, so both lists must end up
        // empty. A null left in them would be dereferenced by code that walks the entries.
        for (const AbilityData* ability : AbilityData::GetAll()) {
            EXPECT_TRUE(ability->effects.empty() && ability->chain_abilities.empty()) << file.text;
        }
    }
}

}  // namespace
}  // namespace Vyrmane::Testing
