#pragma once

#include <cstddef>

namespace Vyrmane {

/// How often this thread has called `operator new`.
size_t CountAllocations();

}  // namespace Vyrmane
