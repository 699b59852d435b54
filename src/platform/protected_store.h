#pragma once

#include <string>

#include "platform/preferences.h"

namespace Vyrmane {

/// Tokens and passwords. They go to the desktop's keyring; without one, or with a data folder of the user's
/// choosing (which should be self-contained), to a file there that only its owner can read.
class ProtectedStore {
public:
    ProtectedStore();
    static ProtectedStore& Get();

    /// Empty when there is no such secret.
    std::string GetString(const std::string& key);

    /// Both take effect at once and say whether they did.
    bool SetString(const std::string& key, const std::string& value);
    bool DeleteKey(const std::string& key);

private:
    KeyValueFile file;
    bool use_keyring;
};

}  // namespace Vyrmane
