#pragma once

#include <string>

#include "core/content/cosmetics.h"
#include "display/view.h"
#include "platform/task.h"

namespace Vyrmane::UI {

/// A player's portrait: an `Avatar`.
class AvatarUI : public View {
public:
    /// Null shows the default.
    void SetAvatar(const AvatarData* value);
    /// Shows the default until the picture arrives. Only the latest request is ever shown.
    Task<> SetAvatarFromUrl(std::string url);
    /// Shows a profile's `avatar`, which is an http(s) address or the id of an `AvatarData`.
    void SetAvatarFromProfile(const std::string& address_or_id);
    static bool IsAddress(std::string_view address_or_id);
    void SetDefaultAvatar() { SetAvatar(nullptr); }
    void SetImage(std::string_view sprite);
    void Hide();

    const AvatarData* GetAvatar() const { return avatar; }

    Event<const AvatarData*> onClick;  ///< Also with null.

protected:
    void Awake() override;

private:
    Image* avatar_img = nullptr;
    std::string default_icon;
    const AvatarData* avatar = nullptr;
    std::string current_url;
};

}  // namespace Vyrmane::UI
