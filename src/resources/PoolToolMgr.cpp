#include "resources/PoolToolMgr.h"

#include <stdexcept>

std::shared_ptr<Pool> PoolToolMgr::PoolCreatePool(const std::string& sPoolName, const std::string& sPath,
                                                  float fTimeOut) {
    if (HasPool(sPoolName)) throw std::invalid_argument("there is a pool of this name already: " + sPoolName);

    const auto pool = std::make_shared<Pool>();
    const auto unregister = [](const std::string& name) { Ins().RemovePool(name); };
    pool->Init(sPoolName, sPath, unregister, fTimeOut);
    return _dicPools[sPoolName] = pool;
}

std::shared_ptr<Pool> PoolToolMgr::GetPool(const std::string& name) const {
    const auto found = _dicPools.find(name);
    return found == _dicPools.end() ? nullptr : found->second;
}
