/*
 * Computes and checks HMAC-SHA-256 through OpenSSL, with a failure reported as an empty result and
 * not as a digest of zeros.
 */
#include "platform/keyed_digest.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace Vyrmane {

std::optional<Digest> KeyedDigest(std::string_view key, std::string_view message) {
    Digest digest{};
    unsigned length = 0;
    const EVP_MD* sha256 = EVP_sha256();
    // HMAC returns null on failure, and the digest is passed on only when all 32 bytes were
    // written.
    if (!sha256 ||
        !HMAC(sha256, key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest.data(),
              &length) ||
        length != digest.size())
        return std::nullopt;
    return digest;
}

bool KeyedDigestWorks() {
    // The second test case of RFC 4231.
    constexpr Digest kExpected = {0x5b, 0xdc, 0xc1, 0x46, 0xbf, 0x60, 0x75, 0x4e, 0x6a, 0x04, 0x24,
                                  0x26, 0x08, 0x95, 0x75, 0xc7, 0x5a, 0x00, 0x3f, 0x08, 0x9d, 0x27,
                                  0x39, 0x83, 0x9d, 0xec, 0x58, 0xb9, 0x64, 0xec, 0x38, 0x43};
    // An empty result compares unequal, so a failed computation gives false too.
    return KeyedDigest("Jefe", "what do ya want for nothing?") == kExpected;
}

bool EqualInConstantTime(std::string_view a, std::string_view b) {
    // CRYPTO_memcmp reads the same number of bytes from both texts, so the sizes must match first.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace Vyrmane
