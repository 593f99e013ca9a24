// A piece of behaviour or looks that a node owns.
#pragma once

#include <functional>
#include <memory>

#include "engine/Ref.h"
#include "engine/scene/Routine.h"

namespace engine {

class Fields;
class Graphic;
class Node;
struct DrawState;

class Component : public Object {
public:
    using Factory = std::unique_ptr<Component> (*)();

    // Not yet set in the constructor.
    Ref<Node> GetNode() const;

    bool IsEnabled() const { return mEnabled; }
    void SetEnabled(bool enabled);
    // Enabled, on a node that is active in the hierarchy.
    bool IsRunning() const { return mRunning; }

    // Takes the component off its node at once. Safe from inside its own hooks.
    void Destroy();

    // Runs the routine up to its first wait. It stops when the node is deactivated or the component
    // destroyed; on an inactive node nothing starts.
    RoutineHandle StartRoutine(Routine routine);
    // Does nothing for a routine of another host.
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Calls after seconds of game time. They run on an inactive node too and end with the component,
    // so they may hold its `this`.
    RoutineHandle CallLater(float delay, std::function<void()> call);
    RoutineHandle CallRepeatedly(float delay, float interval, std::function<void()> call);

    // Lists the authored fields: templates set them and copies of the node take them over.
    virtual void Describe(Fields&) {}

    // For drawing: changes what the node and everything below it inherit.
    virtual void Inherit(DrawState&) const {}
    virtual Graphic* AsGraphic() { return nullptr; }

protected:
    // Once, when the component joins the scene, whether or not its node is active. The rest of a
    // copied tree exists by then, with its authored fields set.
    virtual void Created() {}
    virtual void Enabled() {}
    // Once, before its first tick.
    virtual void Started() {}
    virtual void Disabled() {}
    // Once; Refs to the component and its node still hold during the call.
    virtual void Destroyed() {}

    // Asks for the next frame to be drawn, if the node is showing.
    void Redraw() const;
    // Sets a field that affects the picture.
    template <class T>
    bool Change(T& field, const T& value) {
        if (field == value) return false;
        field = value;
        Redraw();
        return true;
    }

private:
    friend class Node;
    friend class Scene;

    // Every frame while running; Time::Delta() is its length. Private so that no override calls it:
    // reaching it tells the scene to stop asking.
    virtual void Tick() { mTicks = false; }
    // After the tweens, in frames in which something changed.
    virtual void Layout() { mLaysOut = false; }

    RoutineHandle Schedule(Routine calls);
    // Runs a hook; what it throws is logged with the component and its node.
    void Hear(void (Component::*hook)(), const char* hookName);
    void Create();
    void RefreshRunning();
    void Dismantle();

    Node* mNode = nullptr;
    Factory mFactory = nullptr;
    bool mEnabled = true;
    bool mCreating = false;
    bool mCreated = false;
    bool mRunning = false;
    bool mStarted = false;
    bool mDying = false;
    bool mTicks = true;
    bool mLaysOut = true;
    bool mListed = false;
    bool mHostsRoutines = false;
};

template <class T>
std::unique_ptr<Component> MakeComponent() {
    return std::make_unique<T>();
}

}  // namespace engine
