/*
 * Sets a node's rotation once, when it starts: either to the board's angles, or towards the camera
 * with the board's turn about z. Without a board the angles are zero, and without a camera a node
 * meant to face it keeps its rotation.
 */
#include <glm/trigonometric.hpp>

#include "battle/board/game_board.h"
#include "battle/board/game_camera.h"

namespace Vyrmane::FX {

enum class FaceType { FaceCamera = 0, FaceCameraCenter = 5, FaceBoard = 10 };

/// Turns its node, once, as its `face_type` says; its top is the board's.
class FaceFX : public View {
protected:
    void Start() override {
        const auto type = static_cast<FaceType>(Authored("face_type", 0));
        const Camera* camera = Client::GameCamera::GetCamera();
        const Client::GameBoard* board = Client::GameBoard::Get();
        const Vec3 board_angles = board ? board->GetAngles() : Vec3(0);
        if (type == FaceType::FaceBoard) {
            Node().SetRotation(board_angles);
        } else if (camera) {
            const Vec2 off_axis =
                type == FaceType::FaceCameraCenter ? Node().GetWorldPosition() - camera->GetFocus() : Vec2(0);
            // A node as far off the axis as `kDistance` leans by 45 degrees; one on the axis does
            // not lean.
            const Vec2 lean = glm::degrees(glm::atan(off_axis / Camera::kDistance));
            Node().SetRotation({-lean.y, lean.x, board_angles.z});
        }
    }
};

VYR_BEHAVIOUR(FaceFX);

}  // namespace Vyrmane::FX
