// Logs the player in again whenever the connection to the login server comes up.
#pragma once

#include "kernel/DarvekMediator.h"

class NetConnectMediator : public DarvekMediator {
public:
    static constexpr auto NAME = "NetConnectMediator";

    NetConnectMediator() : DarvekMediator(NAME) {}

protected:
    void OnSendNetRegister() override;
    void OnLocalRegister() override;
};
