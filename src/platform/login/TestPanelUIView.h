// A tester's pop-up for trying accounts. So far its buttons only click.
#pragma once

#include "platform/DimmingPopUIView.h"

class TestPanelUIView : public DimmingPopUIView {
public:
    using DimmingPopUIView::DimmingPopUIView;

    void OnRegControlEvent() override;
};
