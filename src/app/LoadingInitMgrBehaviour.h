// Sets the scene "Loading" up: hands the settings to the application data and adds the screen manager.
#pragma once

#include "kernel/InitMgrBehaviour.h"

class LoadingInitMgrBehaviour : public Qv::Kernal::InitMgrBehaviour {
protected:
    void OnInit() override;

private:
    void InitUIMgr();
};
