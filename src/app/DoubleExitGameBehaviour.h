// Quits the application when the back key is pressed twice in a short time.
#pragma once

#include "engine/scene/Component.h"

class DoubleExitGameBehaviour : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    // Seconds after a first press in which a second one quits.
    float Interval = 1;

private:
    void Tick() override;
    void OnBackKey();

    // A first press is pending, since this many seconds.
    bool fading = false;
    float startFadingTimep = 0;
};
