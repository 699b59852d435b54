#pragma once

#include "accounts/records/friend_records.h"
#include "ui/avatar_ui.h"
#include "ui/gauges.h"

namespace Vyrmane::UI {

/// A friend, or someone who asks to be one.
class FriendLine : public View {
public:
    void SetLine(const FriendData& data, bool online, bool is_request);
    void Hide() { SetActive(false); }
    const FriendData& GetFriend() const { return fdata; }
    /// An avatar id or a picture's URL.
    void SetAvatarImage(const std::string& value) { avatar->SetAvatarFromProfile(value); }
    void OnClick() { onClick.Raise(*this); }

    Event<FriendLine&> onClick;
    Event<FriendLine&> onClickAccept;
    Event<FriendLine&> onClickReject;
    Event<FriendLine&> onClickWatch;
    Event<FriendLine&> onClickChallenge;

protected:
    void Awake() override;

private:
    Text* username = nullptr;
    AvatarUI* avatar = nullptr;
    IconValue* online_img = nullptr;
    Button* accept_btn = nullptr;
    Button* reject_btn = nullptr;
    Button* watch_btn = nullptr;
    Button* challenge_btn = nullptr;
    FriendData fdata;
};

}  // namespace Vyrmane::UI
