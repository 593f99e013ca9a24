// The title on its own, for trying out a screen manager: it logs its set-up and its start.
#pragma once

#include "kernel/UIView.h"
#include "util/LogMgr.h"

class PlinkoraUIView : public UIView {
public:
    using UIView::UIView;

    void OnControlInit() override { LogMgr::Ins().LogRed("@@@@@@@PLINKORA"); }
    void OnStart() override { LogMgr::Ins().LogRed("@@@@@@@Start"); }
};
