// What the game can ask of the platform that it runs on. Answers that come later reach `SdkMgr`.
#pragma once

#include <string>

enum class WxSceneSession { SCENE_SESSION = 0, SCENE_TIMELINE = 1, SCENE_FAVORITE = 2 };

class IBaseSdk {
public:
    virtual ~IBaseSdk() = default;

    // With WeChat.
    virtual void Login() = 0;
    virtual int GetBatteryElectric() = 0;
    virtual int GetWifiStrength() = 0;
    virtual void CopyClipBoard(const std::string& info) = 0;
    virtual std::string GetTextFromClipboard() = 0;
    virtual void OpenPhotoAlbum() = 0;
    virtual void SavePhotoToLocal(const std::string& imgBytes) = 0;
    virtual void GetAMapPosition() = 0;
    virtual void ToastMsg(const std::string& msg) = 0;
    virtual void InstallApk(const std::string& path) = 0;
    virtual std::string GetUUID() = 0;
    // Whether the screen has a notch.
    virtual bool CheckLiuHaibing() = 0;
};
