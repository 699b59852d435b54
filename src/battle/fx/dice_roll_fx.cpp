/*
 * Tumbles a die for `roll_duration` seconds, then turns it smoothly to the rolled face and
 * destroys the object after a rest. Update runs both phases on one timer, which Tumble sets back
 * to zero as it ends the roll. Draw derives the pose of each face from the one shared rotation, so
 * the faces stay joined as a cube.
 */
#include "battle/fx/dice_roll_fx.h"

#include <array>

#include "audio/audio_tool.h"
#include "platform/clock.h"

namespace Vyrmane::FX {
namespace {

constexpr Vec3 kSpinGain{5, 7, 0};
/// Times a second that the die turns by its spin; fixed, so that it tumbles alike at any frame rate.
constexpr float kTumbleRate = 8;
constexpr float kRestSeconds = 1;
constexpr Vec3 kToViewer{0, 0, -1};

/// The rotation that shows each face, from 1 to 6. Opposite faces add up to 7.
const std::array<glm::quat, 6>& FaceRotations() {
    static const auto turn = [](float x, float y) { return glm::quat(glm::radians(Vec3(x, y, 0))); };
    static const std::array rotations{turn(0, 0),   turn(90, 0),  turn(0, 90),
                                      turn(0, -90), turn(-90, 0), turn(0, 180)};
    return rotations;
}

}  // namespace

VYR_BEHAVIOUR(DiceRollFX);

void DiceRollFX::Awake() {
    faces = Require("dice")->GetChildren();
    // Keeps Draw from indexing past the six rotations when the node has more children.
    faces.resize(std::min(faces.size(), FaceRotations().size()));
    roll_speed = Authored("roll_speed", roll_speed);
    roll_duration = Authored("roll_duration", roll_duration);
    Draw();
}

void DiceRollFX::Start() {
    AudioTool::Get().PlaySFX("dice", Authored("start_audio", ""));
}

void DiceRollFX::Update() {
    const float delta = Clock::DeltaTime();
    timer += delta;
    // `value` is read only after the tumble, so it may be set at any time before. At 0.016 s a
    // frame and the default speed of 20, each frame covers 0.32 of the turn that is left.
    if (!ended)
        Tumble(delta);
    else if (timer > kRestSeconds)
        GetObject().Destroy();
    else if (value >= 1 && value <= std::ssize(FaceRotations()))
        rotation = glm::slerp(rotation, FaceRotations()[static_cast<size_t>(value - 1)],
                              Clamp01(roll_speed * delta));
    Draw();
}

void DiceRollFX::Tumble(float delta) {
    if (timer < roll_duration) {
        spin += kSpinGain * delta;
        // The spin grows as the die rolls: after 1 s it is (5, 7, 0), which at speed 20 means 5 *
        // 20 * 8 = 800 degrees a second about x.
        rotation *= glm::quat(glm::radians(spin * roll_speed * kTumbleRate * delta));
        return;
    }
    ended = true;
    timer = 0;
    AudioTool::Get().PlaySFX("dice", Authored("end_audio", ""));
}

void DiceRollFX::Draw() const {
    for (size_t i = 0; i < faces.size(); ++i) {
        // Undoes the face's own rotation. When the die rests at the rotation for 3, face 3 has the
        // identity pose and a `facing` of 1, face 4 has -1 and the other four about 0.
        const glm::quat pose = rotation * glm::inverse(FaceRotations()[i]);
        const auto set = [&](const char* x, const char* y, Vec3 axis) {
            const Vec3 seen = pose * axis;
            faces[i]->Set(x, seen.x);
            faces[i]->Set(y, seen.y);
        };
        set("right_x", "right_y", {1, 0, 0});
        set("up_x", "up_y", {0, 1, 0});
        set("out_x", "out_y", kToViewer);
        const float facing = glm::dot(pose * kToViewer, kToViewer);
        faces[i]->Set("facing", facing);
        faces[i]->SetActive(facing > 0);
    }
}

}  // namespace Vyrmane::FX
