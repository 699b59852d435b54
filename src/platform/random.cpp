/*
 * Joins two 32-bit draws of `std::random_device` into 64 bits, which also seed a default `Random`.
 */
#include "platform/random.h"

#include <random>

namespace Vyrmane {

std::uint64_t SecureRandomUInt64() {
    std::random_device device;
    return (std::uint64_t{device()} << 32) | device();
}

Random::Random() : state(SecureRandomUInt64()) {}

}  // namespace Vyrmane
