// Narrows the picture of a landscape scene on a phone with a notch.
#pragma once

#include <functional>

#include "engine/scene/Component.h"

class UICameraHelper : public engine::Component {
public:
    static constexpr float DevelopWidth = 1560;
    static constexpr float DevelopHeigh = 720;
    static constexpr float DevelopRate = DevelopHeigh / DevelopWidth;
    static constexpr float cameraRectWidthRate = 0.925f;
    // Like `DevelopRate`, height over width.
    static float ScreenRate();
    static float cameraRectHeightRate() { return DevelopRate / ScreenRate(); }

    // Whether the device is an iPhone with a notch, which only the native bridge knows. Unset means no.
    static inline std::function<bool()> IsNotchedIPhone;

    // Leaves bands above and below on a screen as tall as the design or taller, else left and right.
    static void FitCamera();

protected:
    void Created() override;
};
