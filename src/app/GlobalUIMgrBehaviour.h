// The manager of the screens that every scene shares: the modal mask, the toasts and the spinner.
#pragma once

#include "kernel/UIMgrBehaviour.h"

class GlobalUIMgrBehaviour : public UIMgrBehaviour {
public:
    // Stops game time while the game is not shown.
    static void OnHideGame(bool isGameShown);

    // The services that tell the device's public address and where an address lies; empty unless set.
    static const std::string& AddressEchoUrl();
    static std::string GeolocationUrl(std::string_view ip);

protected:
    void OnInit() override;
    void RegProxys() override;
    void RegAysnMediators() override;
    void InitUIViews() override;
    void RegMediators() override;
    void InitFinish() override;
    void OnStart() override;
};
