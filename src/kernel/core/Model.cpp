/*
 * Keeps proxies by name and runs their hooks as they enter and leave the map.
 */
#include "kernel/core/Model.h"

void Model::RegisterProxy(std::shared_ptr<Proxy> proxy) {
    if (!m_proxyMap.try_emplace(proxy->ProxyName(), proxy).second) {
        throw std::invalid_argument("ProxyName=" + proxy->ProxyName() + " Already Register!");
    }
    // Already in the map here, so the hook can retrieve its own proxy.
    proxy->OnRegister();
}

std::shared_ptr<Proxy> Model::RetrieveProxy(const std::string& name) const {
    const auto entry = m_proxyMap.find(name);
    return entry == m_proxyMap.end() ? nullptr : entry->second;
}

std::shared_ptr<Proxy> Model::RemoveProxy(const std::string& name) {
    const auto entry = m_proxyMap.extract(name);
    if (!entry) return nullptr;
    // The extracted node keeps the proxy alive, though lookups by name no longer find it.
    entry.mapped()->OnRemove();
    return entry.mapped();
}
