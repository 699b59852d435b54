/*
 * Scores the playing of a card by its title. The title picks a scorer, which weighs the target,
 * the bearer or the number of cards on a board; a title without an entry gets the flat default.
 * The search drops negative scores, so the constants in the scorers act as thresholds for the
 * play.
 */
#include "ai/ai_heuristic_play_card.h"

#include <string_view>
#include <unordered_map>

namespace Vyrmane::AI::AIHeuristicPlayCard {
namespace {

constexpr int kDefaultScore = 200;
constexpr int kSecondEquipmentPenalty = 999;

/// What a scorer looks at. A negative score keeps the play out of the search, so the number that each
/// subtracts sets the least that the card is spent on.
struct Play {
    const Game& game;
    const AIAction& action;
    int ai_player_id;

    const Card* Target() const { return game.GetCard(action.target_uid); }
    const Card* Bearer() const { return game.GetSlotCard(action.slot); }
    int EquipmentPenalty() const {
        // Looks at the equipment of the bearer's whole seat, not just at what this card bears.
        // `Bearer()` is dereferenced unchecked, so callers must test it first.
        return game.GetOwner(*Bearer()).cards_equip.empty() ? 0 : kSecondEquipmentPenalty;
    }
};

/// Worth playing on 3 or more: points of attack, or cards on a board.
int FromThreeUp(int count) {
    // A count of 2 gives -10 and is dropped, while 3 gives 40.
    return 50 * count - 110;
}

int CountBoard(const Player* player) {
    return player ? static_cast<int>(player->cards_board.size()) : 0;
}

bool IsTargetBadlyHurt(const Play& play) {
    if (!play.action.target_uid.empty()) {
        const Card* card = play.Target();
        // The division rounds down: with a maximum of 15 the half is 7, so 6 hp counts as badly
        // hurt and 7 does not.
        return card && card->GetHP() < card->GetHPMax() / 2;
    }
    const Player* player = play.game.GetPlayer(play.action.target_player_id);
    return player && player->hp < player->hp_max / 2;
}

int HealScore(const Play& play) {
    return IsTargetBadlyHurt(play) ? 100 : -30;
}

int CalculateBerserkScore(const Play& play) {
    const Card* target = play.Target();
    return FromThreeUp(target ? target->GetAttack() : 0);
}

int CalculateBowScore(const Play& play) {
    const Card* bearer = play.Bearer();
    // Without other equipment, a bearer with 3 attack gives 20 and one with 2 gives -10. An empty
    // slot gives -70.
    return (bearer ? 30 * bearer->GetAttack() - play.EquipmentPenalty() : 0) - 70;
}

int DefenseEquip(const Play& play) {
    const Card* bearer = play.Bearer();
    return (bearer ? 10 * bearer->GetHP() - play.EquipmentPenalty() : 0) - 130;
}

/// The back row is where attacks cannot reach.
int CalculateControlCardScore(const Play& play) {
    const Card* target = play.Target();
    // Outside the back row a target needs 2 attack to reach 0, which still passes; in it, 0 attack
    // already gives 90.
    return target ? 5 * target->GetAttack() + (target->slot.y == Slot::y_max ? 90 : -10) : kDefaultScore;
}

int CalculateAoEScore(const Play& play) {
    return FromThreeUp(CountBoard(play.game.GetOpponentPlayer(play.ai_player_id)));
}

int CalculateHeavenMendScore(const Play& play) {
    return FromThreeUp(CountBoard(play.game.GetPlayer(play.ai_player_id)));
}

const std::unordered_map<std::string_view, int (*)(const Play&)> kScorersByTitle = {
    {"女娲石", HealScore},
    {"磨刃", CalculateBerserkScore},
    {"狂暴", CalculateBerserkScore},
    {"穿云弓", CalculateBowScore},
    {"七星剑", CalculateBowScore},
    {"回复戒指", DefenseEquip},
    {"黄金甲", DefenseEquip},
    {"缠绕", CalculateControlCardScore},
    {"蝶梦", CalculateControlCardScore},
    {"横扫千军", CalculateAoEScore},
    {"女娲补天", CalculateHeavenMendScore},
    {"时代变了", CalculateHeavenMendScore},
};

}  // namespace

int CalculateCardScore(const Game& game, const Card* card, const AIAction& action, int ai_player_id) {
    // A null card takes the `end()` path too, and so gets the default score.
    const auto scorer = card ? kScorersByTitle.find(card->Data()->title) : kScorersByTitle.end();
    return scorer == kScorersByTitle.end() ? kDefaultScore : scorer->second({game, action, ai_player_id});
}

}  // namespace Vyrmane::AI::AIHeuristicPlayCard
