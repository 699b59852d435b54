/*
 * Turns a seat's action history into lines of picture and tooltip. TurnHistoryBar walks its lines
 * every frame and gives each the entry at the same index, or hides it; TurnHistoryLine then builds
 * its sentence from the card's title and DescribeDeed. Lines keep only the acting card's uid,
 * which GetHoverCard resolves on demand.
 */
#include "battle/overlay/turn_history.h"

#include "battle/board/match_state.h"
#include "core/state/game_action.h"

namespace Vyrmane::UI {
namespace {

/// What follows the acting card's title; empty when the entry names something unknown.
std::string DescribeDeed(const Game& game, const ActionHistory& entry) {
    // May be null, for an action without a target or a target that is gone; an attack on a card
    // then has no wording, while an ability merely loses its aim.
    const Card* target = game.GetCard(entry.target_uid);
    switch (entry.type) {
        case GameAction::PlayCard:
            return " 部署";
        case GameAction::Move:
            return " 移动";
        case GameAction::Attack:
            return target ? " 攻击了 " + target->Data()->title : "";
        case GameAction::AttackPlayer: {
            const Player* player = game.GetPlayer(entry.target_id);
            return player ? " 攻击了玩家 " + player->username : "";
        }
        case GameAction::CastAbility: {
            const AbilityData* ability = AbilityData::Get(entry.ability_id);
            if (!ability)
                return "";
            // An ability X aimed at card Y reads " 对 Y 释放了 X"; in other target modes it is just "
            // 释放了 X", even if the entry has a target.
            const bool aimed = target && ability->target == AbilityTarget::SelectTarget;
            return (aimed ? " 对 " + target->Data()->title : "") + " 释放了 " + ability->title;
        }
        case GameAction::SecretTriggered:
            return " 被触发";
        default:
            return "";
    }
}

}  // namespace

VYR_BEHAVIOUR(TurnHistoryLine);
VYR_BEHAVIOUR(TurnHistoryBar);

void TurnHistoryLine::Awake() {
    hover = Require<HoverTargetUI>();
    card_img = Require<Image>("card_img");
}

void TurnHistoryLine::SetLine(const ActionHistory& entry) {
    card_uid = entry.card_uid;
    const CardData* definition = CardData::Get(entry.card_id);
    if (!definition || !Client::KnownCard(card_uid))
        return;
    const std::string deed = DescribeDeed(*Client::KnownGame(), entry);
    if (deed.empty())
        return;
    card_img->SetSprite(definition->art_board);
    hover->text = definition->title + deed;
    // The line may have been hidden while the history was shorter.
    SetActive(true);
}

void TurnHistoryLine::Hide() {
    card_uid.clear();
    SetActive(false);
}

Card* TurnHistoryLine::GetHoverCard() {
    // A hovered line whose card is no longer known does not match, so the caller gets null rather
    // than a stale card.
    const auto* line = FindFirst([](const TurnHistoryLine& each) {
        return each.hover->IsHover() && Client::KnownCard(each.card_uid);
    });
    return line ? Client::KnownCard(line->card_uid) : nullptr;
}

void TurnHistoryBar::Awake() {
    is_opponent = Authored("is_opponent", false);
    history_lines = FindAll<TurnHistoryLine>();
}

void TurnHistoryBar::Update() {
    const Player* player = Client::ReadyPlayer(is_opponent);
    if (!player)
        return;
    // With four lines, six entries show only the first four, and two entries hide the last two
    // lines.
    for (size_t i = 0; i < history_lines.size(); ++i) {
        if (i < player->history_list.size())
            history_lines[i]->SetLine(player->history_list[i]);
        else
            history_lines[i]->Hide();
    }
}

}  // namespace Vyrmane::UI
