#pragma once

#include <openssl/evp.h>

namespace Vyrmane::Testing {

/// While it lives, no digest of this process can be computed, as under a configuration of the library that
/// offers none.
class BrokenDigests {
public:
    BrokenDigests() { EVP_set_default_properties(nullptr, "provider=none"); }
    BrokenDigests(const BrokenDigests&) = delete;
    BrokenDigests& operator=(const BrokenDigests&) = delete;
    ~BrokenDigests() { EVP_set_default_properties(nullptr, ""); }
};

}  // namespace Vyrmane::Testing
