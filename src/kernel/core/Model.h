// The registry of proxies.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "kernel/core/Proxy.h"

class Model {
public:
    // Throws std::invalid_argument for a name that is taken.
    void RegisterProxy(std::shared_ptr<Proxy> proxy);
    std::shared_ptr<Proxy> RetrieveProxy(const std::string& name) const;
    std::shared_ptr<Proxy> RemoveProxy(const std::string& name);
    bool HasProxy(const std::string& name) const { return m_proxyMap.contains(name); }

private:
    std::map<std::string, std::shared_ptr<Proxy>> m_proxyMap;
};
