// Hides its node for a while: at the start, and again each time it is enabled after it has appeared.
#pragma once

#include "engine/scene/Component.h"

class Delay : public engine::Component {
public:
    // Once started: hides the node at the end of the frame, to appear again after the delay.
    engine::Routine InvokeDelayFunc();

    void Describe(engine::Fields& fields) override;

protected:
    void Started() override;
    void Enabled() override;

private:
    void DelayFunc();
    void InvokeDelayFunc1();

    // Below zero, the node never appears.
    float delayTime = 0;
    // It has appeared, so the next enabling is someone else's.
    bool m_bFlag = false;
    engine::RoutineHandle mPending;
};
