#pragma once

#include <functional>
#include <string>

#include "menu/hub/signed_in_user.h"
#include "platform/result.h"
#include "platform/task.h"

// The two ways in which a screen changes the player's profile. A failure always has a text for the player,
// and leaves the profile as it was.

namespace Vyrmane::UI {

inline constexpr const char* kNoProfileError = "无法读取账号数据，请稍后重试";
inline constexpr const char* kRequestError = "请求失败，请稍后重试";
inline constexpr const char* kBadReplyError = "服务器的回复无法识别，请稍后重试";

/// After a change: loads the profile, and has the hub show it where there is one.
Task<> ReloadProfile();

/// Local accounts: edits the profile and saves it.
Task<Result<>> EditLocalProfile(std::function<void(UserData&)> edit);

/// Web accounts: sends the request and gives the body of the reply.
Task<Result<std::string>> RequestChange(std::string url, std::string json, std::string method = "POST");

}  // namespace Vyrmane::UI
