// Receives the host's messages, which it addresses to the node "GlobalMgr": a method's name and one text.
#pragma once

#include "engine/io/Host.h"
#include "engine/scene/Component.h"

class SdkCallbackMgrBehaviour : public engine::Component, public engine::HostListener {
public:
    bool OnHostMessage(std::string_view method, const std::optional<std::string>& argument) override;

    // "open id|union id|sex|nickname|picture's URL". Anything else shows a toast and changes nothing.
    static void WxLogin(const std::string& content);
    static void AppleBuySucced(const std::string& receipt);
    static void ShowTip(const std::string& text);
    static void GetTakeImagePath(const std::optional<std::string>& path);
    static void OnGetAMapPosition(const std::string& position);
    static void OnSavePhotoToLocalAlpum(const std::string& outcome);
    // "true" when the permission was granted.
    static void OnWriteExternalStorage(const std::string& granted);
    static void OnGetUUID(const std::string& uuid);
    static void AndroidDebug(const std::string& text);

private:
    void Created() override;
};
