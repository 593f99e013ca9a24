// Desktop substitutes for the platform operations, which call none of the host's named methods.
#pragma once

#include "platform/bridge/IBaseSdk.h"

class DefaultSdk : public IBaseSdk {
public:
    // The payment page, from the settings.
    static const std::string& alipayWebUrl();

    // Goes straight to the login server.
    void Login() override;
    int GetBatteryElectric() override { return 0; }
    int GetWifiStrength() override { return 0; }
    void CopyClipBoard(const std::string& info) override;
    std::string GetTextFromClipboard() override;
    void OpenPhotoAlbum() override;
    void SavePhotoToLocal(const std::string&) override {}
    // Answers at once, with no position.
    void GetAMapPosition() override;
    void ToastMsg(const std::string&) override {}
    // Always throws.
    void InstallApk(const std::string& path) override;
    // The present time in milliseconds.
    std::string GetUUID() override;
    bool CheckLiuHaibing() override { return false; }

    void WeChatShareImage(const std::string& path, const std::string& title, const std::string& desc,
                          WxSceneSession scene);
    void WeChatShareUrl(const std::string& /*url*/, const std::string& /*title*/,
                        const std::string& /*description*/, WxSceneSession) {}
    void WeChatShareText(const std::string& /*content*/, const std::string& /*description*/, WxSceneSession) {
    }
    void Alipay(const std::string& /*info*/) {}
    void WeChatpay(const std::string& info);
};
