/*
 * Shows a portrait from an AvatarData, a downloaded picture or a sprite name. current_url holds
 * the address last asked for; SetAvatar and Hide clear it, which makes a download still under way
 * drop its result.
 */
#include "ui/avatar_ui.h"

#include "accounts/web/web_tool.h"

namespace Vyrmane::UI {

VYR_BEHAVIOUR(AvatarUI);

void AvatarUI::Awake() {
    avatar_img = Require<Image>("avatar_img");
    default_icon = avatar_img->GetSprite();
    if (Button* button = Find<Button>())
        button->onClick.Add(this, [this] { onClick.Raise(avatar); });
}

void AvatarUI::SetAvatar(const AvatarData* value) {
    avatar = value;
    current_url.clear();
    avatar_img->SetActive(true);
    avatar_img->SetSprite(avatar ? avatar->avatar : default_icon);
}

Task<> AvatarUI::SetAvatarFromUrl(std::string url) {
    // Once a picture has replaced the default, repeating its address does nothing; after a failed
    // load it tries again.
    if (!url.empty() && url == current_url && avatar_img->GetSprite() != default_icon)
        co_return;
    SetDefaultAvatar();
    if (url.empty())
        co_return;

    // Set after SetDefaultAvatar, which clears it.
    current_url = url;
    const auto file = co_await WebTool::LoadTexture(url);
    // If B was requested while A was loading, A finds B here and gives up.
    if (!file || current_url != url)
        co_return;
    if (const auto picture = Texture::Decode(*file))
        avatar_img->SetTexture(*picture);
}

bool AvatarUI::IsAddress(std::string_view address_or_id) {
    return address_or_id.starts_with("http://") || address_or_id.starts_with("https://");
}

void AvatarUI::SetAvatarFromProfile(const std::string& address_or_id) {
    if (!IsAddress(address_or_id))
        SetAvatar(AvatarData::Get(address_or_id));
    else if (address_or_id != current_url)
        SetAvatarFromUrl(address_or_id);
}

void AvatarUI::SetImage(std::string_view sprite) {
    avatar_img->SetSprite(sprite);
}

void AvatarUI::Hide() {
    avatar = nullptr;
    current_url.clear();
    avatar_img->SetActive(false);
}

}  // namespace Vyrmane::UI
