// The proxy of the game's TCP client. It handles no message yet.
#pragma once

#include "net/tcp/DarvekNetProxy.h"
#include "net/tcp/GameNetMgr.h"

class NetConnectProxy : public DarvekNetProxy {
public:
    static constexpr auto NAME = "NetConnectProxy";

    NetConnectProxy() : DarvekNetProxy(NAME, Qv::Kernal::GameNetMgr::Ins()) {}
};
