/*
 * Holds the iOS operations with a body of their own: a save writes a new file without passing on
 * its name, and installing throws.
 */
#include "platform/bridge/IOSSdk.h"

#include "config/Settings.h"
#include "engine/Engine.h"
#include "platform/capture/PictureFiles.h"

const std::string& IOSSdk::IosAmapKey() { return Settings::Ins().services.mapKey; }

void IOSSdk::SavePhotoToLocal(const std::string& imgBytes) {
    PictureFiles::SaveNew(engine::Engine::Get().GetFolders().persistent, PictureFiles::GalleryStamp(),
                          imgBytes);
}

void IOSSdk::InstallApk(const std::string&) {
    throw std::logic_error("InstallApk is not implemented on iOS");
}
