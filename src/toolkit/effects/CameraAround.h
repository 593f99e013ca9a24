// Swings its node round a target as the pointer is dragged anywhere, and lets the swing run out afterwards.
#pragma once

#include "engine/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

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

    // It outlasts the release until the pointer rests, and only then does the swing run out.
    bool onDrag = false;
    float tempSpeedX = 0, tempSpeedY = 0;
    // The pointer's axes in the last step of the drag.
    float tempX = 0, tempY = 0;
    float mUnsteppedSeconds = 0;

    // A template may set these, but the swing does not heed them.
    engine::Ref<engine::Text> _text;
    float MaxR = 0, MinR = 0;
    engine::Vec3 StartPos{0, 0, -40}, StartRot{0, 0, 0};
    bool _Coincide = false;
};
