/*
 * Checks that a graph decoded from arbitrary bytes, or from a damaged copy of a sound stream, can
 * be encoded and decoded again, and aborts if not.
 */
#include <cstdlib>

#include "platform/nrbf.h"
#include "support/platform/fuzzing.h"
#include "support/platform/sample_graph.h"

using namespace Vyrmane;

namespace {

/// Whatever is accepted can be written and read again.
void Check(ByteView stream) {
    Testing::Garden first;
    Testing::Garden second;
    if (Nrbf::Decode(stream, first) && !Nrbf::Decode(Nrbf::Encode(first), second))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    static const Bytes sound = Nrbf::Encode(Testing::MakeGarden());
    Check({data, size});
    // Damage to a sound stream gets past the early checks that stop most arbitrary bytes.
    Check(Testing::Damaged(sound, {data, size}));
    return 0;
}
