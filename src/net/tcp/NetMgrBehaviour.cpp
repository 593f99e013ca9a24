/*
 * Builds the client when the component is created, steps it each frame before the subclass's own
 * update, and disconnects before the subclass cleans up.
 */
#include "net/tcp/NetMgrBehaviour.h"

#include "engine/Time.h"
#include "engine/io/Assets.h"
#include "util/LogMgr.h"

namespace Qv::Kernal {

void NetMgrBehaviour::Connect(const std::string& host, int port) {
    LogMgr::Ins().LogInfo(fmt::format("- > IP :{}   Port :{}", host, port));
    mNetMgr->Connect(host, port, this);
}

void NetMgrBehaviour::Created() {
    // Must precede OnInit, which may already register handlers.
    mNetMgr = std::make_unique<NetMgr>(GetNetType());
    OnInit();
}

void NetMgrBehaviour::Tick() {
    mNetMgr->OnUpdate(engine::Time::Delta());
    OnUpdate();
}

void NetMgrBehaviour::Destroyed() {
    Disconnect();
    OnCleanup();
    engine::Assets::Get().UnloadUnused();
}

}  // namespace Qv::Kernal
