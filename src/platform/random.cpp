#include "platform/random.h"

#include <random>

namespace Vyrmane {

Random::Random() {
    std::random_device device;
    state = (std::uint64_t{device()} << 32) | device();
}

}  // namespace Vyrmane
