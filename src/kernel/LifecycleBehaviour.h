// Relays the first frame in which its node is active to an object that is no component, such as a screen.
#pragma once

#include "engine/scene/Component.h"

namespace Qv::Kernal {

class ILifecycle : public engine::Object {
public:
    virtual void OnStart() = 0;
};

class LifecycleBehaviour : public engine::Component {
public:
    engine::Ref<ILifecycle> TrackingObj;

protected:
    void Started() override {
        if (TrackingObj) TrackingObj->OnStart();
    }
};

}  // namespace Qv::Kernal
