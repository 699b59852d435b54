/*
 * Looks up marked positions of the scene by type and index or by type and side, as Awake read them
 * from the authored properties.
 */
#include "battle/board/board_ref.h"

namespace Vyrmane::Client {

VYR_BEHAVIOUR(BoardRef);

// The argument's type picks the overload: 1 is an index, true a side.
BoardRef* BoardRef::Get(BoardRefType type, int index) {
    return FindFirst([&](const BoardRef& ref) { return ref.type == type && ref.index == index; });
}

BoardRef* BoardRef::Get(BoardRefType type, bool opponent) {
    return FindFirst([&](const BoardRef& ref) { return ref.type == type && ref.opponent == opponent; });
}

void BoardRef::Awake() {
    type = static_cast<BoardRefType>(Authored("ref_type", 0));
    index = Authored("ref_index", 0);
    opponent = Authored("opponent", false);
}

}  // namespace Vyrmane::Client
