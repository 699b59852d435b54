#pragma once

#include <string>
#include <vector>

#include "battle/hand/card_motion.h"
#include "platform/instances.h"

namespace Vyrmane {
struct CardbackData;
}

namespace Vyrmane::Client {

/// One card of the opponent's hand, seen from behind and upside down.
class HandCardBack : public View, public Family<HandCardBack> {
public:
    /// Keeps its picture for a card back that has none.
    void SetCardback(const CardbackData* cardback);
    void SetCardSpriteZRotation(float degrees) { card_sprite->SetAngle(degrees); }
    Widget& GetRect() const { return Node(); }

protected:
    void Awake() override;

private:
    Image* card_sprite = nullptr;
};

/// Shows as many card backs as the opponent holds cards.
class OpponentHand : public View {
protected:
    void Awake() override;
    void Update() override;

private:
    std::string card_prefab;
    CardFan fan;
    std::vector<HandCardBack*> cards;
};

}  // namespace Vyrmane::Client
