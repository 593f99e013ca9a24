#include "toolkit/UICameraHelper.h"

#include "engine/render/Screen.h"

using namespace engine;

void UICameraHelper::Created() {
    if (IsNotchedIPhone && IsNotchedIPhone()) FitCamera();
}

float UICameraHelper::ScreenRate() { return Screen::Get().Size().y / Screen::Get().Size().x; }

void UICameraHelper::FitCamera() {
    Screen& screen = Screen::Get();
    if (DevelopRate <= ScreenRate()) {
        screen.SetViewport({0, (1 - cameraRectHeightRate()) / 2, 1, cameraRectHeightRate()});
    } else {
        screen.SetViewport({(1 - cameraRectWidthRate) / 2, 0, cameraRectWidthRate, 1});
    }
}
