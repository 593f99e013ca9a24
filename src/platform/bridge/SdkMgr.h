// The game's one way to the native platform. It keeps the callback of each request that is answered later,
// until the next request of that kind replaces it. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"
#include "platform/bridge/IBaseSdk.h"
#include "util/Singleton.h"

namespace engine {
class Texture;
}

enum class NetworkType { NETWORK_NONETWORK = 0, NETWORK_WIFI = 1, NETWORK_MOBILE = 2 };

struct NetworkInfo {
    NetworkType networkType = NetworkType::NETWORK_NONETWORK;
    int wifiStrength = 0;
};

class SdkMgr : public Singleton<SdkMgr> {
public:
    using TextAction = std::function<void(const std::string&)>;
    using PictureAction = std::function<void(std::shared_ptr<engine::Texture>)>;

    SdkMgr();

    // There is nothing to set up.
    void Init() {}
    void Login();
    int GetBatteryElectric() { return mSdk->GetBatteryElectric(); }
    int GetWIFIStrength() { return mSdk->GetWifiStrength(); }
    NetworkType GetNetworkInfo() const;
    void CopyClipBoard(const std::string& info) { mSdk->CopyClipBoard(info); }
    std::string GetTextFromClipboard() { return mSdk->GetTextFromClipboard(); }
    void ToastMsg(const std::string& msg) { mSdk->ToastMsg(msg); }
    void InstallApk(const std::string& path) { mSdk->InstallApk(path); }
    std::string GetUUID() { return mSdk->GetUUID(); }
    bool CheckLiuHaibing() { return mSdk->CheckLiuHaibing(); }
    void SmsVerification(std::string_view phoneNumber, std::string_view verificationCode,
                         const std::function<void(bool)>& onStatuHandler);

    // `act` is not called for a picture that cannot be loaded.
    void OpenPhotoAlbum(PictureAction act);
    // `act` gets the saved file's path, or the empty text on failure.
    void SavePhotoToLocal(std::string imgBytes, TextAction act);
    void GetAMapPosition(TextAction act);

    // The platform's answers.
    void OnScelectionPhoto(const std::optional<std::string>& imagePath);
    void OnGetAMapPosition(const std::string& position);
    void OnSavePhotoToLocal(const std::string& statu);
    void OnRequestWritePermission(const std::string& statu);
    void OnGetUUID(const std::string& uuid);

    // Writes the part of the screen that `GetScreenshotRect` names to a PNG file in the cache folder, between
    // the events StartScreenShoot and FinishScreenShoot.
    static engine::Routine CaptureScreen(engine::Ref<engine::Node> screenshotRectTransform,
                                         TextAction ScreenshotCall);
    // Centred on the screen, and possibly larger than it.
    static engine::Rect GetScreenshotRect(const engine::Ref<engine::Node>& screenshotRectTransform);
    // Saves in the folder under the present time. Answers the file's path, or the empty text on failure.
    static std::string ChatPictureSaveLocal(std::string_view imgBytes, const std::string& path);

    // Hears a device id that the host sends of its own accord.
    TextAction mUuidAction;

private:
    static engine::Routine LoadImage(std::string imagePath, PictureAction onHandler);

    std::unique_ptr<IBaseSdk> mSdk;
    PictureAction mSCelectionHandler;
    TextAction mGetAMapPosition;
    TextAction mSavePhotoToLocalHandler;
    // The last picture to be saved, for when the permission comes.
    std::optional<std::string> mImgBytes;
};
