// A proxy whose message handlers stand on a TCP client for as long as it is registered.
#pragma once

#include <map>
#include <string>

#include "kernel/core/Proxy.h"
#include "net/tcp/NetMgrBehaviour.h"

class DarvekNetProxy : public Proxy {
public:
    using NetMsgHandler = Qv::Kernal::NetMsgHandler;

    DarvekNetProxy(std::string name, engine::Ref<Qv::Kernal::NetMgrBehaviour> net)
        : Proxy(std::move(name)), mNet(std::move(net)) {}

    // These only collect: what comes after the registration is never installed. A second handler for a
    // command throws std::invalid_argument.
    void RegNetMsgHandler(int nCmdMain, int nCmdSub, NetMsgHandler handler) {
        Collect({nullptr, nCmdMain, nCmdSub, std::move(handler)});
    }
    template <class M>
    void RegNetMsgHandler(int nCmdMain, int nCmdSub, NetMsgHandler handler) {
        Collect({Qv::Kernal::MessageTypeOf<M>(), nCmdMain, nCmdSub, std::move(handler)});
    }

    void OnRegister() override;
    void OnRemove() override;

private:
    struct MsgWarpper {
        Qv::Kernal::MessageType HandlerType;
        int NCmdMain;
        int NCmdSub;
        NetMsgHandler Handler;
    };

    void Collect(const MsgWarpper& record);

    engine::Ref<Qv::Kernal::NetMgrBehaviour> mNet;
    std::map<int, MsgWarpper> mNetHandlers;
};
