// A tester's pop-up that moves the login connection to another server at once, for this run only. Its four
// editable rows start with the presets of the settings.
#pragma once

#include "platform/DimmingPopUIView.h"

class IpSwitcherUIView : public DimmingPopUIView {
public:
    IpSwitcherUIView(int viewId, engine::Ref<engine::Node> viewRoot, engine::Ref<UIMgrBehaviour> behaviour);

    void OnRegControlEvent() override;
};
