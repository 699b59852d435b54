#pragma once

#include "battle/overlay/hoverable.h"
#include "platform/instances.h"

namespace Vyrmane {
class Card;
class Player;
}  // namespace Vyrmane

namespace Vyrmane::UI {

/// The button of one seat's hero power.
class HeroUI : public Hoverable, public Family<HeroUI> {
public:
    void OnClickPower();

    bool IsFocus() const { return IsHover(); }
    int GetPlayerID() const;
    /// These two are null while the client is not ready, and the card also for a seat without a hero.
    Player* GetPlayer() const;
    Card* GetCard() const;

    static HeroUI* GetFocus();
    static HeroUI* Get(bool opponent);
    static HeroUI* Get(int player_id);

protected:
    void Awake() override;
    void Update() override;

private:
    bool opponent = false;
    Widget* power = nullptr;
    Image* power_image = nullptr;
    Text* power_title = nullptr;
    Text* power_desc = nullptr;
};

}  // namespace Vyrmane::UI
