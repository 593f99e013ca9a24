// The platform operations on iOS, whose host offers none of them: only a picture's save does anything.
#pragma once

#include "platform/bridge/IBaseSdk.h"

class IOSSdk : public IBaseSdk {
public:
    // The map service's key, from the settings.
    static const std::string& IosAmapKey();

    void Login() override {}
    int GetBatteryElectric() override { return 0; }
    int GetWifiStrength() override { return kAssumedWifiStrength; }
    void CopyClipBoard(const std::string&) override {}
    std::string GetTextFromClipboard() override { return {}; }
    void OpenPhotoAlbum() override {}
    // Into the data folder, with no answer.
    void SavePhotoToLocal(const std::string& imgBytes) override;
    void GetAMapPosition() override {}
    void ToastMsg(const std::string&) override {}
    // Always throws.
    void InstallApk(const std::string& path) override;
    std::string GetUUID() override { return {}; }
    bool CheckLiuHaibing() override { return false; }

    void WeChatShareImage(const std::string& /*path*/, const std::string& /*title*/,
                          const std::string& /*desc*/, WxSceneSession) {}
    void WeChatShareUrl(const std::string& /*url*/, const std::string& /*title*/,
                        const std::string& /*description*/, WxSceneSession) {}
    void WeChatShareText(const std::string& /*content*/, const std::string& /*description*/, WxSceneSession) {
    }

private:
    static constexpr int kAssumedWifiStrength = 3;
};
