#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/instances.h"
#include "ui/avatar_ui.h"

namespace Vyrmane {
class Card;
class Player;
}  // namespace Vyrmane

namespace Vyrmane::UI {

class IconBar;
class SecretIconUI;

/// One seat's panel: name, portrait, hp, mana, secrets, and a light while it is that seat's turn.
class PlayerUI : public View, public Family<PlayerUI> {
public:
    /// Null when the scene has no such panel.
    static PlayerUI* Get(bool opponent);

    /// Null while the client is not ready.
    Player* GetPlayer() const;

    /// Shows the portrait as defeated, for the rest of the scene.
    void Kill();

    /// Keeps the hp shown as it is for `duration` seconds, until the effect that deals `damage` has landed.
    void DelayDamage(int damage, float duration = 1);
    bool IsDamagedDelayed() const { return delayed_damage_timer > 0; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void RefreshHP(const Player& player);
    void RefreshMana(const Player& player);
    void RefreshSecrets(const Player& player);
    void OnClickAvatar();
    void OnSecretTrigger(const Card* secret, const Card* triggerer);

    bool is_opponent = false;
    Text* pname = nullptr;
    AvatarUI* avatar = nullptr;
    Text* hp_txt = nullptr;
    Text* hp_max_txt = nullptr;
    Text* mana_txt = nullptr;
    Text* mana_max_txt = nullptr;
    IconBar* mana_bar = nullptr;
    std::vector<SecretIconUI*> secrets;

    bool killed = false;
    float secrets_timer = 0;
    float delayed_damage_timer = 0;
    int prev_hp = 0;  ///< The hp that is shown.
    std::optional<std::string> current_avatar;
};

}  // namespace Vyrmane::UI
