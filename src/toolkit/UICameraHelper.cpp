#include "toolkit/UICameraHelper.h"

#include "engine/render/Screen.h"

using namespace engine;

void UICameraHelper::Created() {
    if (IsNotchedIPhone && IsNotchedIPhone()) FitCamera();
}

void UICameraHelper::FitCamera() {
    Screen& screen = Screen::Get();
    const float screenRate = screen.Size().y / screen.Size().x;
    if (DevelopRate <= screenRate) {
        const float cameraRectHeightRate = DevelopRate / screenRate;
        screen.SetViewport({0, (1 - cameraRectHeightRate) / 2, 1, cameraRectHeightRate});
    } else {
        screen.SetViewport({(1 - cameraRectWidthRate) / 2, 0, cameraRectWidthRate, 1});
    }
}
