#pragma once

#include <string>

#include "accounts/user_data.h"
#include "platform/maths.h"

namespace Vyrmane::UI {

/// Such as "38%".
inline std::string FormatWinRate(const UserData& user) {
    const float rate =
        user.matches > 0 ? static_cast<float>(user.victories) * 100 / static_cast<float>(user.matches) : 0;
    return std::to_string(RoundToInt(rate)) + "%";
}

}  // namespace Vyrmane::UI
