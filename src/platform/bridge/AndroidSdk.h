// The platform operations as named methods of the host.
#pragma once

#include "platform/bridge/IBaseSdk.h"

class AndroidSdk : public IBaseSdk {
public:
    // In the host's shared storage.
    static constexpr auto kGalleryFolder = "DCIM/Screenshots/Tarnelo";

    void Login() override;
    int GetBatteryElectric() override;
    int GetWifiStrength() override;
    void CopyClipBoard(const std::string& info) override;
    std::string GetTextFromClipboard() override;
    void OpenPhotoAlbum() override;
    // Without the permission there is no answer yet: the save runs again when the host reports the grant.
    void SavePhotoToLocal(const std::string& imgBytes) override;
    void GetAMapPosition() override;
    void ToastMsg(const std::string& msg) override;
    void InstallApk(const std::string& path) override;
    std::string GetUUID() override;
    bool CheckLiuHaibing() override;

    // Makes a saved picture visible in the gallery.
    void SendUpdatePhoto(const std::string& name);
};
