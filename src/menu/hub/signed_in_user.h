#pragma once

#include <memory>
#include <string>

#include "accounts/authenticator.h"

namespace Vyrmane::UI {

/// Empty when nobody is signed in.
inline std::string SignedInName() {
    return Authenticator::Get() ? Authenticator::Get()->GetUsername() : "";
}

/// Null until a profile has been loaded.
inline std::shared_ptr<UserData> SignedInProfile() {
    return Authenticator::Get() ? Authenticator::Get()->GetUserData() : nullptr;
}

}  // namespace Vyrmane::UI
