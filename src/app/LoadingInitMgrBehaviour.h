// Sets the scene "Loading" up: hands the settings to the application data and adds the screen manager.
#pragma once

#include "kernel/InitMgrBehaviour.h"

class LoadingInitMgrBehaviour : public Qv::Kernal::InitMgrBehaviour {
public:
    // Neither is part of the start-up. The first asks the host to start its usage analytics, unless there
    // is no key for them; no crash-report service is attached.
    static void StartAnalytics();
    static void StartCrashReports() {}

protected:
    void OnInit() override;

private:
    void InitUIMgr();
};
