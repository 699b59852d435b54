#include "menu/social/friend_line.h"

namespace Vyrmane::UI {

VYR_BEHAVIOUR(FriendLine);

void FriendLine::Awake() {
    username = Require<Text>("username");
    online_img = Require<IconValue>("online_img");
    avatar = Require<AvatarUI>("avatar");
    BindButton({}, this, &FriendLine::OnClick);
    accept_btn = BindButton("accept", this, [this] { onClickAccept.Raise(*this); });
    reject_btn = BindButton("reject", this, [this] { onClickReject.Raise(*this); });
    watch_btn = BindButton("watch", this, [this] { onClickWatch.Raise(*this); });
    challenge_btn = BindButton("challenge", this, [this] { onClickChallenge.Raise(*this); });
}

void FriendLine::SetLine(const FriendData& data, bool online, bool is_request) {
    fdata = data;
    username->SetText(data.username);
    SetAvatarImage(data.avatar);
    online_img->value = online ? 1 : 0;
    online_img->Refresh();
    watch_btn->SetActive(online && !is_request);
    challenge_btn->SetActive(online && !is_request);
    accept_btn->SetActive(is_request);
    reject_btn->SetActive(is_request);
    SetActive(true);
}

}  // namespace Vyrmane::UI
