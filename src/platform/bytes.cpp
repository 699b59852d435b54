#include "platform/bytes.h"

#include <algorithm>

namespace Vyrmane {

bool ByteWriter::Grow(size_t count) {
    ok = ok && count <= limit - size;
    // After a failure no room is left, so that no later, smaller write can succeed.
    buffer.resize(ok ? std::min(limit, std::max(size + count, buffer.size() * 2)) : size);
    return ok;
}

}  // namespace Vyrmane
