#include "toolkit/effects/Rotate.h"

#include <cmath>

#include "engine/Time.h"
#include "engine/scene/Fields.h"

using namespace engine;

namespace {

constexpr float kRotateDegreesPerSecond = 100;
constexpr float kFullTurn = 360;

}  // namespace

void Rotate::Started() { angle = GetNode()->Angles(); }

void Rotate::Tick() {
    angle.y = std::fmod(angle.y + kRotateDegreesPerSecond * Time::Delta(), kFullTurn);
    GetNode()->SetAngles(angle);
}

void TurnClockwise::Describe(Fields& fields) { fields("degreesPerSecond", mDegreesPerSecond); }

void TurnClockwise::Tick() {
    const Ref<Node> node = GetNode();
    node->SetRotation(std::fmod(node->Rotation() - mDegreesPerSecond * Time::RealDelta(), kFullTurn));
}
