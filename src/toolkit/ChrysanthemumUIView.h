// The waiting spinner: appears after a delay, and gives up by itself after a time-out.
#pragma once

#include <string>

#include "engine/ui/Text.h"
#include "kernel/UIView.h"

class ChrysanthemumUIView : public UIView {
public:
    using UIView::UIView;

    void OnControlInit() override;
    // A request without its parameters would never time out, and would shut out every later one.
    bool IsCanShow(const Body* body) override;
    void OnShowBefore() override;
    void OnShow(const Body* body) override;
    void OnHide(const Body* body) override;
    void OnRemove() override;

    // Does nothing unless the key is that of the request in force.
    void Hide(const std::string& key) const;

private:
    void Appear(const Body& request);
    void TimeOut(const Body& request);
    void StopRoutine1() { std::exchange(mRoutine1, {}).Stop(); }
    void StopRoutine2() { std::exchange(mRoutine2, {}).Stop(); }
    void StopRoutines();

    std::string sKey;
    // The delay, and the time-out.
    engine::RoutineHandle mRoutine1, mRoutine2;
    engine::Ref<engine::Text> _txtContent;
};
