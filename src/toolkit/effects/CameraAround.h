// Swings its node round a target as the pointer is dragged anywhere, and lets the swing run out afterwards.
#pragma once

#include "engine/Math.h"
#include "engine/scene/Component.h"

class CameraAround : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

protected:
    void Tick() override;

private:
    void cameraRotate();
    void RotateAround(engine::Vec3 axis, float degrees) const;

    engine::Ref<engine::Node> target;
    // Degrees a step, for each unit of a pointer axis.
    float speed = 6;

    float tempSpeed = 0;
    // The pointer's axes in the last step of the drag.
    float tempX = 0, tempY = 0;
    float mUnsteppedSeconds = 0;
};
