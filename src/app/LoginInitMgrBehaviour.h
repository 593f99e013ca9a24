// Sets the scene "Login" up, in which the player stays from the first screen on.
#pragma once

#include "kernel/InitMgrBehaviour.h"

class LoginInitMgrBehaviour : public Qv::Kernal::InitMgrBehaviour {
protected:
    void OnInit() override { InitUIMgr(); }

private:
    void InitUIMgr();
};
