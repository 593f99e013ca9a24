#include "resources/Pool.h"

#include <algorithm>
#include <vector>

#include "engine/Time.h"
#include "resources/SimpleResMgr.h"
#include "util/LogMgr.h"
#include "util/TimerCountHelper.h"

using namespace engine;

namespace {

constexpr float kSweepSeconds = 5;

}  // namespace

void PoolObj::SetBIsUse(bool inUse) {
    _isUse = inUse;
    if (inUse) FLastUseTimer = static_cast<float>(Time::Real());
}

void Pool::Init(std::string poolName, std::string sPath, ClearAction clearAction, float fTimeOut) {
    sPoolName = std::move(poolName);
    mPath = std::move(sPath);
    templateObj = SimpleResMgr::Ins().Load<Template>(mPath);
    action = std::move(clearAction);
    FMaxTimeOut = fTimeOut;
    StartTimer();
}

Ref<Node> Pool::Spawn() {
    NodeRef object;
    const auto idle = std::find_if_not(_list.begin(), _list.end(), std::mem_fn(&PoolObj::BIsUse));
    if (idle != _list.end()) {
        idle->SetBIsUse(true);
        object = idle->Obj;
    }
    if (!object) object = CreateItem(true);
    if (spawnEvent) spawnEvent(object);
    return object;
}

bool Pool::UnSpawn(const NodeRef& object) {
    PoolObj* entry = GetPoolObj(object);
    if (!entry) {
        LogMgr::Ins().LogWarn((object ? object->Name() : "") + "Not Have !!!!!!!!");
        return false;
    }
    entry->SetBIsUse(false);
    if (unSpawnEvent) unSpawnEvent(object);
    return true;
}

void Pool::UnSpawnAll() {
    // The listener may change the list.
    std::vector<NodeRef> lent;
    for (const PoolObj& entry : _list) {
        if (entry.BIsUse() && entry.Obj) lent.push_back(entry.Obj);
    }
    for (const NodeRef& object : lent) UnSpawn(object);
}

void Pool::ClearPool() {
    // The registry may be the only owner.
    const auto self = shared_from_this();
    // By a second clear, the name may belong to a new pool.
    if (!std::exchange(mCleared, true)) {
        if (action) action(sPoolName);
        TimerCountHelper::Cancel(sPoolName);
    }
    while (!_list.empty()) DestroyItem(&_list.front());
}

Ref<Node> Pool::CreateItem(bool inUse) {
    if (!templateObj) throw std::runtime_error("there is no such template: " + mPath);

    const NodeRef copy = templateObj->Instantiate();
    copy->SetName(copy->Name() + "(Clone)");
    PoolObj& entry = _list.emplace_back();
    entry.Obj = copy;
    entry.SetBIsUse(inUse);
    return copy;
}

bool Pool::DestroyItem(const PoolObj* entry) {
    const auto found = std::find_if(_list.begin(), _list.end(), [&](auto& held) { return &held == entry; });
    if (found == _list.end()) return false;

    const NodeRef copy = found->Obj;
    _list.erase(found);
    if (copy) copy->Destroy();
    return true;
}

PoolObj* Pool::GetPoolObj(const NodeRef& object) {
    if (!object) return nullptr;
    const auto found =
        std::find_if(_list.begin(), _list.end(), [&](auto& held) { return held.Obj == object; });
    return found == _list.end() ? nullptr : &*found;
}

void Pool::StartTimer() { TimerCountHelper::In(sPoolName, kSweepSeconds, {this, &Pool::Sweep}); }

void Pool::Sweep() {
    std::vector<const PoolObj*> expired;
    for (const PoolObj& entry : _list) {
        if (!entry.BIsUse() && Time::Real() - entry.FLastUseTimer >= FMaxTimeOut) expired.push_back(&entry);
    }
    for (const PoolObj* entry : expired) DestroyItem(entry);
    StartTimer();
}
