/*
 * Loads JSON content into the catalogues in two passes. Declare creates records under their ids
 * and queues a filler for each, and Fill then runs the queue, when references can be looked up
 * regardless of file order. Sorting follows, since it needs the filled values, and CheckCatalogue
 * logs what is inconsistent without removing anything. The is_loaded flag is shared by the whole
 * process: once set, further loads go straight to the check until Unload clears it.
 */
#include "core/content/data_loader.h"

#include <functional>
#include <set>

#include "core/content/asset_data.h"
#include "core/content/card_data.h"
#include "core/content/content_reader.h"
#include "core/content/cosmetics.h"
#include "core/content/deck_data.h"
#include "core/content/gameplay_data.h"
#include "core/content/level_data.h"
#include "core/content/pack_data.h"
#include "platform/app.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/text.h"

namespace Vyrmane {
namespace {

constexpr std::string_view kNullDeckMessage = "Deck is null in Resources/GameplayData";

Handle<DataLoader> instance;
bool is_loaded = false;

/// One load. Every record is first created under its id and only then filled, so references may point
/// anywhere.
class ContentLoad {
public:
    void Declare(const ContentFile& file) {
        // The kind ends at the first slash or dot, so "cards.json" and "cards/fire.json" both
        // count as "cards".
        const std::string_view kind = std::string_view(file.path).substr(0, file.path.find_first_of("/."));
        if (kind == "network") {
            return;  // `NetworkData` reads it, since flags override it before any scene loads.
        }
        const auto root = ContentNode::Parse(file.path, file.text);
        if (!root) {
            return;
        }
        if (kind == "gameplay") {
            // Queued because gameplay settings refer to decks, which may be declared by a later
            // file. The captured node keeps its JSON document alive until then.
            fillers.emplace_back([node = *root] { FillGameplay(node); });
        } else if (kind == "assets") {
            // Read at once rather than queued, so a catalogue reference in here would find only
            // records declared by earlier files.
            ContentReader::Read(*root, AssetData::Edit());
        } else if (const Declarer declare = FindDeclarer(kind); !declare) {
            root->Fail("unknown kind of content");
        } else if (!root->IsArray()) {
            root->Fail("expected a list of records");
        } else {
            for (const ContentNode& node : root->Items()) {
                if (node.IsObject()) {
                    (this->*declare)(node);
                } else {
                    node.Fail("expected an object");
                }
            }
        }
    }

    void Fill() const {
        // Runs in queue order, which puts a record's own filler ahead of the report on its dropped
        // entries. A second run would append to the lists again, because reading a list adds to
        // what it holds.
        for (const auto& fill : fillers) {
            fill();
        }
    }

private:
    using Declarer = void (ContentLoad::*)(const ContentNode&);

    // Gives null for a kind that is not in the table.
    static Declarer FindDeclarer(std::string_view kind) {
        static constexpr std::pair<std::string_view, Declarer> kKinds[] = {
            {"cards", &ContentLoad::DeclareCard},
            {"abilities", &ContentLoad::DeclareAbility},
            {"decks", &ContentLoad::DeclareDeck},
            {"statuses", &ContentLoad::DeclareStatus},
            {"teams", &ContentLoad::DeclarePlain<TeamData>},
            {"rarities", &ContentLoad::DeclarePlain<RarityData>},
            {"traits", &ContentLoad::DeclarePlain<TraitData>},
            {"variants", &ContentLoad::DeclarePlain<VariantData>},
            {"packs", &ContentLoad::DeclarePlain<PackData>},
            {"levels", &ContentLoad::DeclarePlain<LevelData>},
            {"avatars", &ContentLoad::DeclarePlain<AvatarData>},
            {"cardbacks", &ContentLoad::DeclarePlain<CardbackData>},
            {"rewards", &ContentLoad::DeclarePlain<RewardData>},
        };
        for (const auto& [name, declarer] : kKinds) {
            if (name == kind) {
                return declarer;
            }
        }
        return nullptr;
    }

    // Kind is the catalogue that lists the record, T the type that is built and filled. They
    // differ for puzzle decks, which stand among the ordinary decks but have more fields to read.
    template <class T, class Kind = T>
    T& Create(const ContentNode& node, std::string id) {
        const auto definition = std::make_shared<T>();
        // The id has to be set here, since ReadFields skips that member. A record with an empty id
        // is logged but still added.
        definition->id = std::move(id);
        if (definition->id.empty()) {
            Log::Error("{} id is empty", node.Place());
        }
        Catalogue<Kind>::Add(definition);
        // The filler shares ownership of the record, so the returned reference stays valid at
        // least as long as the queue.
        fillers.emplace_back([node, definition] { ContentReader::Read(node, *definition); });
        return *definition;
    }

    template <class T>
    void DeclarePlain(const ContentNode& node) {
        Create<T>(node, node.TextOf("id"));
    }

    void DeclareCard(const ContentNode& node) {
        const CardData& card = Create<CardData>(node, node.TextOf("id"));
        // Queued after the card's own filler from Create; run earlier, it would find empty lists
        // and report each entry as dropped.
        fillers.emplace_back([node, &card] {
            ReportDropped(node, "traits", card.traits, Log::Level::Error, card.id + " has null trait");
            ReportDropped(node, "abilities", card.abilities, Log::Level::Error,
                          card.id + " has null ability");
        });
        // Declared now rather than during filling, so that the card's reference to an inline
        // ability finds it by id.
        DeclareInlineAbilities(node, "abilities");
    }

    void DeclareAbility(const ContentNode& node) {
        const AbilityData& ability = Create<AbilityData>(node, node.TextOf("id"));
        fillers.emplace_back([node, &ability] {
            ReportDropped(node, "chain_abilities", ability.chain_abilities, Log::Level::Error,
                          ability.id + " has null chain ability");
        });
        // Recurses through DeclareAbility, so chains may be nested inside one another.
        DeclareInlineAbilities(node, "chain_abilities");
    }

    void DeclareInlineAbilities(const ContentNode& node, std::string_view field) {
        for (const ContentNode& entry : node.ItemsOf(field)) {
            // Other entries are references by id to abilities declared elsewhere and need no
            // record here.
            if (entry.IsObject()) {
                DeclareAbility(entry);
            }
        }
    }

    void DeclareDeck(const ContentNode& node) {
        const std::string name = node.TextOf("class");
        if (name == DeckPuzzleData::kTypeName) {
            Create<DeckPuzzleData, DeckData>(node, node.TextOf("id"));
            return;
        }
        // An unknown class is reported, but the deck is still loaded as an ordinary one. A missing
        // class means an ordinary deck without any message.
        if (!name.empty() && name != DeckData::kTypeName) {
            node.Fail("unknown class '" + name + "'");
        }
        DeclarePlain<DeckData>(node);
    }

    void DeclareStatus(const ContentNode& node) {
        const std::string effect = node.TextOf("effect");
        // The effect name doubles as the record's id: a status with the effect "Armor" is
        // catalogued as "Armor". Without a valid name no record is created.
        if (ParseEnum<StatusType>(effect)) {
            Create<StatusData>(node, effect);
        } else {
            node.Fail("needs the name of a status in 'effect', not '" + effect + "'");
        }
    }

    static void FillGameplay(const ContentNode& node) {
        GameplayData& gameplay = GameplayData::Edit();
        ContentReader::Read(node, gameplay);
        ReportDropped(node, "ai_decks", gameplay.ai_decks, Log::Level::Info, kNullDeckMessage);
        ReportDropped(node, "free_decks", gameplay.free_decks, Log::Level::Info, kNullDeckMessage);
        ReportDropped(node, "starter_decks", gameplay.starter_decks, Log::Level::Info, kNullDeckMessage);
    }

    /// Logs `message` once for each authored entry that did not make it into `loaded`.
    template <class List>
    static void ReportDropped(const ContentNode& node, std::string_view field, const List& loaded,
                              Log::Level level, std::string_view message) {
        // Works because the reader appends usable entries only. With four authored and two loaded,
        // count goes through 4 and 3, giving two messages. These come on top of the reader's own
        // error for the entry.
        for (size_t count = node.ItemsOf(field).size(); count > loaded.size(); --count) {
            Log::Write(level, message);
        }
    }

    std::vector<std::function<void()>> fillers;
};

// Lower sort_order comes first and equal ones are ordered by id, so the result does not hinge on
// file order. Must run after Fill, as sort_order is still at its default before that.
template <class T>
void SortForDisplay() {
    Catalogue<T>::Sort([](const T* a, const T* b) {
        return a->sort_order != b->sort_order ? a->sort_order < b->sort_order
                                              : Texts::Compare(a->id, b->id) < 0;
    });
}

template <class T>
void CheckUniqueIds(std::string_view kind) {
    std::set<std::string_view> seen;
    for (const T* definition : T::GetAll()) {
        // Logs each repeat but not the first holder, so three records with one id give two
        // messages. The views point into the records, which outlive this local set.
        if (!seen.insert(definition->id).second) {
            Log::Error("Dupplicate {} ID: {}", kind, definition->id);
        }
    }
}

void CheckCatalogue() {
    CheckUniqueIds<CardData>("Card");
    for (const CardData* card : CardData::GetAll()) {
        if (!card->team) {
            Log::Error("{} team is null", card->id);
        }
        if (!card->rarity) {
            Log::Error("{} rarity is null", card->id);
        }
    }
    CheckUniqueIds<AbilityData>("Ability");
    if (!GameplayData::Get().share_deck) {
        Log::Write(Log::Level::Info, kNullDeckMessage);
    }
    CheckUniqueIds<DeckData>("Deck");
    if (!VariantData::GetDefault()) {
        Log::Error("No default variant data found, make sure you have a default VariantData");
    }
}

void CollectFiles(const std::string& folder, const std::string& prefix, std::vector<ContentFile>& files) {
    for (const std::string& name : Files::List(folder)) {
        const std::string path = Files::Join(folder, name);
        // A listed name that Exists denies is taken for a folder and searched in turn. The prefix
        // grows along, so paths stay relative to the content folder, as Declare expects.
        if (!Files::Exists(path)) {
            CollectFiles(path, prefix + name + "/", files);
        } else if (name.ends_with(".json")) {
            if (auto text = Files::Read(path)) {
                files.push_back({prefix + name, std::move(*text)});
            } else {
                Log::Error("{}{}: {}", prefix, name, text.error);
            }
        }
    }
}

template <class... Kinds>
void ClearCatalogues() {
    (Catalogue<Kinds>::Clear(), ...);
}

}  // namespace

VYR_BEHAVIOUR(DataLoader);

DataLoader* DataLoader::Get() {
    return instance.Get();
}

void DataLoader::Awake() {
    instance = this;
    LoadData();
}

void DataLoader::LoadData() {
    LoadFolder(AssetPath("content"));
}

void DataLoader::LoadFolder(const std::string& folder) {
    std::vector<ContentFile> files;
    // Once content is loaded the disk is left alone; the empty list is harmless because LoadFiles
    // then skips to the check.
    if (!is_loaded) {
        CollectFiles(folder, "", files);
    }
    LoadFiles(files);
}

void DataLoader::LoadFiles(const std::vector<ContentFile>& files) {
    if (!is_loaded) {
        ContentLoad load;
        for (const ContentFile& file : files) {
            load.Declare(file);
        }
        // Must wait until the last file is declared, or references to later files would be logged
        // as unknown.
        load.Fill();
        SortForDisplay<PackData>();
        SortForDisplay<CardbackData>();
        SortForDisplay<AvatarData>();
        Catalogue<LevelData>::Sort(
            [](const LevelData* a, const LevelData* b) { return a->level < b->level; });
        // A load that found no files does not count, so a later call can try again. Files with
        // mistakes do count.
        is_loaded = !files.empty();
    }
    CheckCatalogue();
}

void DataLoader::Unload() {
    // Assigning fresh values drops the pointers to decks and empties the lists, to which the next
    // load would otherwise append.
    GameplayData::Edit() = {};
    AssetData::Edit() = {};
    // Has to name each catalogue that the declarers fill; a kind left out would keep its old
    // records beside the next load's.
    ClearCatalogues<CardData, AbilityData, TeamData, RarityData, TraitData, VariantData, PackData, LevelData,
                    DeckData, StatusData, AvatarData, CardbackData, RewardData>();
    is_loaded = false;
}

}  // namespace Vyrmane
