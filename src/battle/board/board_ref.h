#pragma once

#include "display/view.h"
#include "platform/instances.h"

namespace Vyrmane::Client {

enum class BoardRefType { None = 0, PackCard = 4 };

/// A named position of the scene. Authored: `ref_type` (the number), `ref_index` and `opponent`.
class BoardRef : public View, public Family<BoardRef> {
public:
    static BoardRef* Get(BoardRefType type, int index);
    static BoardRef* Get(BoardRefType type, bool opponent);

protected:
    void Awake() override;

private:
    BoardRefType type = BoardRefType::None;
    int index = 0;
    bool opponent = false;
};

}  // namespace Vyrmane::Client
