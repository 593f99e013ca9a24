// The base of the components that set a scene up: each does its work when it is created, and then removes
// itself. What it added stays.
#pragma once

#include "engine/scene/Node.h"

namespace Qv::Kernal {

class InitMgrBehaviour : public engine::Component {
protected:
    virtual void OnInit() {}
    // Marks what must survive scene changes.
    virtual void DontDestroyObj() {}
    virtual void OnCleanup() {}

private:
    void Created() final {
        OnInit();
        DontDestroyObj();
        Destroy();
    }
    void Destroyed() final { OnCleanup(); }
};

}  // namespace Qv::Kernal
