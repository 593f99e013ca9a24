// Two steady turns: about the vertical axis, and in the plane of the screen.
#pragma once

#include "engine/Math.h"
#include "engine/scene/Component.h"

class Rotate : public engine::Component {
protected:
    void Started() override;
    void Tick() override;

private:
    engine::Vec3 angle{0, 0, 0};
};

// Goes on while the game is paused.
class TurnClockwise : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

protected:
    void Tick() override;

private:
    float mDegreesPerSecond = 360;
};
