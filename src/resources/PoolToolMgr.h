// The registry of the pools, by name.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "resources/Pool.h"
#include "util/Singleton.h"

class PoolToolMgr : public Singleton<PoolToolMgr> {
public:
    // Copies that stay idle for `fTimeOut` seconds are destroyed. Throws when the name is taken.
    std::shared_ptr<Pool> PoolCreatePool(const std::string& sPoolName, const std::string& sPath,
                                         float fTimeOut);
    std::shared_ptr<Pool> GetPool(const std::string& name) const;
    bool HasPool(const std::string& name) const { return _dicPools.contains(name); }
    // Only unregisters; Pool::ClearPool also destroys the copies.
    void RemovePool(const std::string& name) { _dicPools.erase(name); }

private:
    std::map<std::string, std::shared_ptr<Pool>> _dicPools;
};
