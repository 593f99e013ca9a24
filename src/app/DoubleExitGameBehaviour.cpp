/*
 * Each tick looks for the back key first and then ages a pending press, so the frame of the press
 * already counts towards Interval.
 */
#include "app/DoubleExitGameBehaviour.h"

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "platform/bridge/SdkMgr.h"
#include "util/LogMgr.h"
#include "util/TimerCountHelper.h"

using namespace engine;

void DoubleExitGameBehaviour::Describe(Fields& fields) { fields("Interval", Interval); }

void DoubleExitGameBehaviour::Tick() {
    if (Input::Get().BackWentDown()) OnBackKey();
    if (!fading) return;
    startFadingTimep += Time::Delta();
    // With Interval 1 and frames of 0.25 s, the fourth tick reaches exactly 1 and still waits; the
    // fifth ends the wait.
    if (startFadingTimep > Interval) {
        startFadingTimep = 0;
        fading = false;
    }
}

void DoubleExitGameBehaviour::OnBackKey() {
    constexpr float kHintDelay = 0.4f;

    LogMgr::Ins().LogInfo("点击了退出键！！！！！！！！！！！！！！！！！");
    // Has to test the flag before the next line sets it, or a single press would quit.
    if (fading) Engine::Get().Quit();
    fading = true;
    TimerCountHelper::In(kHintDelay, {this, [] { SdkMgr::Ins().ToastMsg("再次点击退出游戏!"); }});
}
