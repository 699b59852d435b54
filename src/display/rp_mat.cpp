#include "display/view.h"
#include "tools/game_tool.h"

namespace Vyrmane {

/// Gives the picture that it sits on the authored material `mat_urp`, where shaders can be drawn.
class RPMat : public View {
    void Start() override {
        if (Image* image = Find<Image>(); image && GameTool::IsURP())
            image->Set("material", Authored("mat_urp", ""));
    }
};
VYR_BEHAVIOUR(RPMat);

}  // namespace Vyrmane
