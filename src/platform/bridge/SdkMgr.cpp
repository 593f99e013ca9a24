/*
 * Sends requests to the native platform and passes its later answers back to the game. A request
 * that is answered later first stores its callback and then calls the platform; the matching On
 * method hands the answer to the callback stored at that moment. Callbacks stay stored after an
 * answer, so a repeated answer calls the same one again. A chosen photo takes one more step, a
 * routine that loads the file before its callback runs.
 */
#include "platform/bridge/SdkMgr.h"

#include "engine/io/Host.h"
#include "engine/io/WebRequest.h"
#include "net/http/SMSVerificationMgr.h"
#include "platform/bridge/AndroidSdk.h"
#include "util/LogMgr.h"
#include "util/SimpleRoutineMgr.h"

using namespace engine;

namespace {

// By value: the callback may make the next request, which replaces the stored one.
void Answer(SdkMgr::TextAction action, const std::string& text) {
    // An answer can come when no callback is set, and calling an empty std::function throws.
    if (action) action(text);
}

}  // namespace

// Every host takes calls by name, the desktop's too.
SdkMgr::SdkMgr() : mSdk(std::make_unique<AndroidSdk>()) {}

void SdkMgr::Login() {
    LogMgr::Ins().LogInfo("请求微信登录");
    mSdk->Login();
}

NetworkType SdkMgr::GetNetworkInfo() const {
    switch (Host::Get().GetReachability()) {
        case Reachability::CarrierData: return NetworkType::NETWORK_MOBILE;
        case Reachability::LocalNetwork: return NetworkType::NETWORK_WIFI;
        // Leaves the switch for the return below, which also covers a value outside the three
        // cases.
        case Reachability::None: break;
    }
    return NetworkType::NETWORK_NONETWORK;
}

void SdkMgr::SmsVerification(std::string_view phoneNumber, std::string_view verificationCode,
                             const std::function<void(bool)>& onStatuHandler) {
    SMSVerificationMgr::Ins().SendSmsVerification(phoneNumber, verificationCode, onStatuHandler);
}

void SdkMgr::OpenPhotoAlbum(PictureAction act) {
    mSCelectionHandler = std::move(act);
    mSdk->OpenPhotoAlbum();
}

// The bytes are kept as well as sent, so that OnRequestWritePermission can send them again once
// writing is allowed.
void SdkMgr::SavePhotoToLocal(std::string imgBytes, TextAction act) {
    mSavePhotoToLocalHandler = std::move(act);
    mImgBytes = std::move(imgBytes);
    mSdk->SavePhotoToLocal(*mImgBytes);
}

void SdkMgr::GetAMapPosition(TextAction act) {
    mGetAMapPosition = std::move(act);
    mSdk->GetAMapPosition();
}

void SdkMgr::OnScelectionPhoto(const std::optional<std::string>& imagePath) {
    if (!imagePath) return LogMgr::Ins().LogWarn("选择的图片为空");
    // The routine gets its own copy of the callback, so a new OpenPhotoAlbum during the load does
    // not redirect this picture.
    SimpleRoutineMgr::Ins().StartRoutine(LoadImage(*imagePath, mSCelectionHandler));
}

void SdkMgr::OnGetAMapPosition(const std::string& position) {
    // Where the player is belongs to the player.
    LogMgr::Ins().LogInfo("高德地图获取位置：" + LogMgr::Masked(position));
    Answer(mGetAMapPosition, position);
}

void SdkMgr::OnSavePhotoToLocal(const std::string& statu) { Answer(mSavePhotoToLocalHandler, statu); }

void SdkMgr::OnRequestWritePermission(const std::string& statu) {
    // A grant with no picture handed in before does nothing. After a grant the answer still
    // arrives through OnSavePhotoToLocal.
    if (statu == "true" && mImgBytes) mSdk->SavePhotoToLocal(*mImgBytes);
}

void SdkMgr::OnGetUUID(const std::string& uuid) { Answer(mUuidAction, uuid); }

// Both parameters are taken by value because the routine goes on after its caller has returned,
// when references could dangle. "DCIM/a.png" and "/DCIM/a.png" both become "/DCIM/a.png".
Routine SdkMgr::LoadImage(std::string imagePath, PictureAction onHandler) {
    // Hosts give the path with or without its leading slash.
    const auto request = WebRequest::ReadLocal(std::filesystem::path("/") / imagePath);
    while (!request->IsDone()) co_await NextFrame();

    if (const auto texture = request->ToTexture()) {
        LogMgr::Ins().LogInfo("加载图片成功");
        if (onHandler) onHandler(texture);
    } else {
        // A file can be read and still not be a picture, so the log tells the two cases apart.
        LogMgr::Ins().LogError(request->Failed() ? request->Error() : "Not a picture: " + imagePath);
    }
}
