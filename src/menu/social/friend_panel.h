#pragma once

#include <string>

#include "menu/row_pool.h"
#include "menu/social/friend_line.h"
#include "platform/instances.h"
#include "ui/tab_button.h"

namespace Vyrmane::UI {

/// The player's friends and the requests that wait for an answer. Only web accounts have any.
class FriendPanel : public UIPanel, public Single<FriendPanel> {
public:
    void Show(bool instant = false) override;
    Task<> RefreshPanel();

    void SetFriends(const FriendResponse& reply);
    void SetRequests(const FriendResponse& reply);

    /// Sends a request, or accepts one.
    void AddFriend(const std::string& name);
    /// Ends a friendship, or rejects a request.
    void RemoveFriend(const std::string& name);

    /// Both take the name that was typed.
    void OnClickAddFriend() { UseTypedName(&FriendPanel::AddFriend); }
    void OnClickRemoveFriend() { UseTypedName(&FriendPanel::RemoveFriend); }
    void OnClickBack() { Hide(); }

protected:
    void Awake() override;

private:
    void ConnectLine(FriendLine& line);
    void OnClickFriendAccept(FriendLine& line) { AddFriend(line.GetFriend().username); }
    void OnClickFriendReject(FriendLine& line) { RemoveFriend(line.GetFriend().username); }
    static void OnClickFriendWatch(FriendLine& line);
    static void OnClickFriendChallenge(FriendLine& line);
    void SetLines(const FriendResponse& reply, bool requests);
    void UseTypedName(void (FriendPanel::*operation)(const std::string&));
    Task<> Post(std::string path, std::string name);

    RowPool<FriendLine> friend_lines;
    InputField* friend_input = nullptr;
    TabButton* friends_tab = nullptr;
    TabButton* requests_tab = nullptr;
    Widget* test_msg = nullptr;
    Widget* controls = nullptr;
    Widget* empty = nullptr;
    Text* error = nullptr;
    int online_duration = 0;  ///< Minutes since a friend was last seen, within which they count as online.
};

}  // namespace Vyrmane::UI
