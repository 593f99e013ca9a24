/*
 * Stands in for the platform on a desktop. Clipboard and file choice use the host's own functions,
 * login becomes a notification to the server, and sharing or paying through WeChat only logs an
 * error. Where other platforms answer later, SdkMgr is called here before the request returns, so
 * whoever waits for the answer must be ready beforehand.
 */
#include "platform/bridge/DefaultSdk.h"

#include "config/NetNotificationConstants.h"
#include "config/Settings.h"
#include "engine/Console.h"
#include "engine/io/Host.h"
#include "kernel/DarvekFacade.h"
#include "platform/bridge/SdkMgr.h"
#include "util/EpochClock.h"
#include "util/LogMgr.h"

using engine::Host;

const std::string& DefaultSdk::alipayWebUrl() { return Settings::Ins().services.paymentPageUrl; }

void DefaultSdk::Login() {
    DarvekFacade::Ins().SendNotification(SendNetNotificationConstants::SEND_LOGIN_LOGIN);
}

void DefaultSdk::CopyClipBoard(const std::string& info) { Host::Get().SetClipboardText(info); }

std::string DefaultSdk::GetTextFromClipboard() { return Host::Get().ClipboardText(); }

void DefaultSdk::OpenPhotoAlbum() {
    const auto file = Host::Get().PickFile({.description = "(*.jpg*.png*.jpeg*.bmp)",
                                            .patterns = {"*.jpg", "*.png", "*.jpeg", "*.bmp"},
                                            .startFolder = "F:\\",
                                            .defaultSuffix = "JPG"});
    // Without a chosen file SdkMgr hears nothing.
    if (!file) return;
    SdkMgr::Ins().OnScelectionPhoto(file->string());
    engine::Console::Info("Selected file with full path: " + file->string());
}

void DefaultSdk::GetAMapPosition() { SdkMgr::Ins().OnGetAMapPosition({}); }

void DefaultSdk::InstallApk(const std::string&) {
    throw std::logic_error("InstallApk is not implemented on the desktop");
}

// Follows the clock, so it differs between runs and must not serve as a lasting identity.
std::string DefaultSdk::GetUUID() { return std::to_string(EpochClock::GetTimeStamp()); }

void DefaultSdk::WeChatShareImage(const std::string&, const std::string&, const std::string&,
                                  WxSceneSession) {
    LogMgr::Ins().LogError("编辑状态下 无法分享");
}

void DefaultSdk::WeChatpay(const std::string&) { LogMgr::Ins().LogError("编辑状态下 微信无法支付"); }
