// Hands out copies of one template and takes them back. It neither parents, shows nor hides them.
#pragma once

#include <functional>
#include <list>
#include <memory>
#include <string>

#include "engine/scene/Template.h"

// One copy of a pool.
class PoolObj {
public:
    engine::Ref<engine::Node> Obj;
    // Real time of the last hand-out; the idle time counts from there, not from the return.
    float FLastUseTimer = 0;

    bool BIsUse() const { return _isUse; }
    void SetBIsUse(bool inUse);

private:
    bool _isUse = false;
};

// Must be owned by a shared_ptr, as PoolToolMgr makes it.
class Pool : public engine::Object, public std::enable_shared_from_this<Pool> {
public:
    using NodeRef = engine::Ref<engine::Node>;
    using SpawnEvent = std::function<void(NodeRef)>;
    using UnSpawnEvent = std::function<void(NodeRef)>;
    using ClearAction = std::function<void(const std::string& poolName)>;

    void Init(std::string poolName, std::string sPath, ClearAction clearAction, float fTimeOut);

    // Throws when a new copy is needed and the pool has no template.
    NodeRef Spawn();
    // False, with a warning, for a node that is not of this pool.
    bool UnSpawn(const NodeRef& object);
    void UnSpawnAll();
    // Destroys every copy. The pool still works afterwards, but is no longer registered or swept.
    void ClearPool();

    // Each replaces the one listener.
    void AddListenerSpawnEvent(SpawnEvent listener) { spawnEvent = std::move(listener); }
    void AddListenerUnSpawnEvent(UnSpawnEvent listener) { unSpawnEvent = std::move(listener); }

    NodeRef CreateItem(bool inUse);
    bool DestroyItem(const PoolObj* entry);
    // Valid until the entry is destroyed.
    PoolObj* GetPoolObj(const NodeRef& object);
    // In use and idle.
    int nPoolCount() const { return static_cast<int>(_list.size()); }

private:
    void StartTimer();
    void Sweep();

    std::string sPoolName;
    std::string mPath;
    std::list<PoolObj> _list;
    std::shared_ptr<engine::Template> templateObj;
    ClearAction action;
    SpawnEvent spawnEvent;
    UnSpawnEvent unSpawnEvent;
    float FMaxTimeOut = 0;
    bool mCleared = false;
};
