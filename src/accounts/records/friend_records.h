#pragma once

#include <string>
#include <vector>

#include "platform/record.h"

namespace Vyrmane {

/// Sends or accepts a request; on the path for removal, ends a friendship or declines a request.
struct FriendAddRequest {
    std::string username = {};
    VYR_RECORD(FriendAddRequest, username)
};

struct FriendData {
    std::string username;
    std::string avatar;  ///< An avatar id or a picture's URL.
    std::string last_online_time;
    VYR_RECORD(FriendData, username, avatar, last_online_time)
};

struct FriendResponse {
    std::string username;
    std::string server_time;
    std::vector<FriendData> friends;
    std::vector<FriendData> friends_requests;  ///< Those that wait for this user's answer.
    VYR_RECORD(FriendResponse, username, server_time, friends, friends_requests)
};

}  // namespace Vyrmane
