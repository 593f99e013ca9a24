// The notification core: one front to the registries of mediators, proxies and commands. Main thread only.
#pragma once

#include <string_view>

#include "kernel/core/Controller.h"
#include "kernel/core/Model.h"
#include "kernel/core/View.h"

class Facade {
public:
    // The process's one core, which is never destroyed.
    static Facade& Instance();

    void RegisterMediator(std::shared_ptr<Mediator> mediator) { mView.RegisterMediator(std::move(mediator)); }
    std::shared_ptr<Mediator> RemoveMediator(const std::string& name) { return mView.RemoveMediator(name); }
    bool HasMediator(const std::string& name) const { return mView.HasMediator(name); }
    // Null when there is none; throws a CastError when it is of another kind.
    template <class T = Mediator>
    std::shared_ptr<T> RetrieveMediator(const std::string& name) const {
        return Cast<T>(mView.RetrieveMediator(name));
    }

    void RegisterProxy(std::shared_ptr<Proxy> proxy) { mModel.RegisterProxy(std::move(proxy)); }
    std::shared_ptr<Proxy> RemoveProxy(const std::string& name) { return mModel.RemoveProxy(name); }
    bool HasProxy(const std::string& name) const { return mModel.HasProxy(name); }
    template <class T = Proxy>
    std::shared_ptr<T> RetrieveProxy(const std::string& name) const {
        return Cast<T>(mModel.RetrieveProxy(name));
    }

    void RegisterCommand(const std::string& name, CommandKind kind) {
        mController.RegisterCommand(name, std::move(kind));
    }
    void RemoveCommand(const std::string& name) { mController.RemoveCommand(name); }
    bool HasCommand(const std::string& name) const { return mController.HasCommand(name); }

    // Every handler has run when these return; what one of them throws passes to the sender.
    void SendNotification(std::string_view name, const Body* body = nullptr,
                          std::string_view type = {}) const {
        NotifyObservers({std::string(name), body, std::string(type)});
    }
    void SendNotification(std::string_view name, const Body& body, std::string_view type = {}) const {
        SendNotification(name, &body, type);
    }
    void NotifyObservers(const Notification& notification) const { mView.NotifyObservers(notification); }

protected:
    Facade() = default;

private:
    template <class T, class Base>
    static std::shared_ptr<T> Cast(const std::shared_ptr<Base>& found) {
        const Base* held = found.get();
        if (held && !dynamic_cast<const T*>(held)) throw CastError(typeid(*held), typeid(T));
        return std::static_pointer_cast<T>(found);
    }

    Model mModel;
    View mView;
    Controller mController{mView};
};
