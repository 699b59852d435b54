#pragma once

#include <string>
#include <vector>

#include "accounts/user_data.h"
#include "core/content/pack_data.h"
#include "display/view.h"
#include "platform/instances.h"
#include "platform/task.h"

namespace Vyrmane::UI {

/// Runs the scene in which packs are opened.
class OpenPackMenu : public View, public Single<OpenPackMenu> {
public:
    void OpenPack(std::string_view pack_id);
    /// The cards show only once they are safely the player's.
    Task<> OpenPack(const PackData* pack);

    /// Deals the entries face down. `before` is the profile without them.
    void RevealCards(const PackData& pack, const std::vector<UserCardData>& entries, const UserData& before);
    void StopReveal();
    bool IsRevealing() const { return revealing; }

    void OnClickBack();

protected:
    void Awake() override;
    void Update() override;

private:
    /// The name by which the scene picks its hint and its lighting.
    const char* GetStage() const;

    Widget* table = nullptr;
    Text* error = nullptr;
    Task<> opening;
    bool revealing = false;
};

}  // namespace Vyrmane::UI
