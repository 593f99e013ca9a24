/*
 * Passes the platform requests on to the host by method name, with Call where nothing comes back
 * and Ask where the caller needs the answer at once. The names are plain texts that the compiler
 * cannot check, so they must match the host's own. Saving a picture is the exception: the file is
 * written here, the host is told to refresh its gallery, and SdkMgr receives the outcome.
 */
#include "platform/bridge/AndroidSdk.h"

#include <fmt/format.h>

#include "engine/Console.h"
#include "engine/io/Host.h"
#include "platform/bridge/SdkMgr.h"
#include "platform/capture/PictureFiles.h"
#include "toolkit/TipsMediator.h"
#include "util/LogMgr.h"

using engine::Host;

namespace {

std::filesystem::path MakeGalleryFolder() {
    const std::filesystem::path folder = Host::Get().SharedStorage() / AndroidSdk::kGalleryFolder;
    if (std::filesystem::exists(folder)) {
        LogMgr::Ins().LogInfo("路径存在:  " + folder.string());
    } else {
        LogMgr::Ins().LogInfo("路径不存在:  " + folder.string() + "     创建改文件夹");
        // Creates missing parent folders as well.
        std::filesystem::create_directories(folder);
    }
    return folder;
}

}  // namespace

void AndroidSdk::Login() { Host::Get().Call("VXLogin"); }

int AndroidSdk::GetBatteryElectric() { return Host::Get().Ask<int>("getBatteryElectric"); }

int AndroidSdk::GetWifiStrength() { return Host::Get().Ask<int>("getWifiStrength"); }

void AndroidSdk::CopyClipBoard(const std::string& info) { Host::Get().Call("CopyClipBoard", {info}); }

std::string AndroidSdk::GetTextFromClipboard() {
    return Host::Get().Ask<std::string>("GetTextFromClipboard");
}

void AndroidSdk::OpenPhotoAlbum() { Host::Get().Call("OpenGallery"); }

void AndroidSdk::SavePhotoToLocal(const std::string& imgBytes) {
    const std::filesystem::path folder = MakeGalleryFolder();
    std::string path;
    try {
        const bool permitted = Host::Get().Ask<bool>("RequestWritePermission");
        LogMgr::Ins().LogInfo(fmt::to_string(permitted));
        // Leaves before the report at the end, so SdkMgr is not told of a failure.
        if (!permitted) return TipsMediator::Show("您没有开启权限");
        path = PictureFiles::SaveNew(folder, PictureFiles::GalleryStamp(), imgBytes);
        // Comes after the file is written, since the host is given its path.
        SendUpdatePhoto(path);
    } catch (const std::exception& failure) {
        engine::Console::Error(failure.what());
        // An empty path reports the failure. It may be set already, when the file was written but
        // the refresh threw.
        path.clear();
    }
    SdkMgr::Ins().OnSavePhotoToLocal(path);
}

void AndroidSdk::GetAMapPosition() { Host::Get().Call("GetAMapPosition"); }

void AndroidSdk::ToastMsg(const std::string& msg) { Host::Get().Call("ToastMsg", {msg}); }

void AndroidSdk::InstallApk(const std::string& path) {
    LogMgr::Ins().LogInfo("InstallApk Android");
    Host::Get().Call("InstallApk", {path});
}

std::string AndroidSdk::GetUUID() { return Host::Get().Ask<std::string>("GetUniquePsuedoID"); }

bool AndroidSdk::CheckLiuHaibing() { return Host::Get().Ask<bool>("CheckLiuHaibing"); }

void AndroidSdk::SendUpdatePhoto(const std::string& name) { Host::Get().Call("RefreshPhoto", {name}); }
