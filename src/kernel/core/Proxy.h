// A named service that is at work for as long as it is registered.
#pragma once

#include <string>

#include "kernel/core/Notifier.h"

class Proxy : public Notifier {
public:
    static constexpr auto NAME = "Proxy";

    explicit Proxy(std::string name = NAME) : mProxyName(std::move(name)) {}

    const std::string& ProxyName() const { return mProxyName; }

    virtual void OnRegister() {}
    virtual void OnRemove() {}

private:
    std::string mProxyName;
};
