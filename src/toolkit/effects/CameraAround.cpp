#include "toolkit/effects/CameraAround.h"

#include <algorithm>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/euler_angles.hpp>
#include <glm/gtx/transform.hpp>

#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"

using namespace engine;

namespace {

// The swing advances in fixed steps, so that it is the same at any frame rate.
constexpr float kStepSeconds = 0.02f;
constexpr float kSpeedLostPerStep = 0.05f;
constexpr Vec3 kUp{0, 1, 0};

float Decayed(float speed) { return std::max(speed - kSpeedLostPerStep, 0.0f); }

Vec3 PlaceOf(const Node& node) { return {node.WorldPosition(), node.Depth()}; }

glm::mat4 OrientationOf(const Node& node) {
    const Vec3 radians = glm::radians(node.Angles());
    return glm::eulerAngleYXZ(radians.y, radians.x, radians.z);
}

}  // namespace

void CameraAround::Describe(Fields& fields) {
    fields("target", target);
    fields("speed", speed);
    fields("_text", _text);
    fields("MaxR", MaxR);
    fields("MinR", MinR);
    fields("StartPos", StartPos);
    fields("StartRot", StartRot);
    fields("_Coincide", _Coincide);
}

void CameraAround::Tick() {
    for (mUnsteppedSeconds += Time::Delta(); mUnsteppedSeconds >= kStepSeconds;
         mUnsteppedSeconds -= kStepSeconds) {
        cameraRotate();
    }
}

void CameraAround::cameraRotate() {
    const Input& input = Input::Get();
    const Vec2 axes = input.PointerAxes();
    if (input.IsPointerHeld() && !input.PointerWentDown()) {
        onDrag = true;
        tempSpeedX = tempSpeedY = speed;
        tempX = axes.x;
        tempY = -axes.y;
    }
    if (axes.x == 0) onDrag = false;
    if (!onDrag) {
        tempSpeedX = Decayed(tempSpeedX);
        tempSpeedY = Decayed(tempSpeedY);
    }

    RotateAround(kUp, tempX * tempSpeedX);
    const Vec3 right = OrientationOf(*GetNode())[0];
    RotateAround(right, tempY * tempSpeedY);
}

void CameraAround::RotateAround(Vec3 axis, float degrees) const {
    if (degrees == 0) return;
    Node& node = *GetNode();
    const glm::mat4 turn = glm::rotate(glm::radians(degrees), axis);

    const Vec3 centre = PlaceOf(*target);
    const Vec3 place = centre + glm::mat3(turn) * (PlaceOf(node) - centre);
    node.SetWorldPosition(place);
    node.SetDepth(place.z);

    Vec3 radians;
    glm::extractEulerAngleYXZ(turn * OrientationOf(node), radians.y, radians.x, radians.z);
    node.SetAngles(glm::degrees(radians));
}
