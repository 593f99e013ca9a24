// The host of a desktop with a window: the system's clipboard, its browser and its network interfaces.
#pragma once

#include "engine/io/Host.h"

namespace engine {

class DesktopHost : public Host {
public:
    Reachability GetReachability() const override;
    std::string ClipboardText() const override;
    void SetClipboardText(const std::string& text) override;
    // Only a web address: it may come from a server, and the desktop would open files and programs too.
    void OpenUrl(const std::string& url) override;
};

}  // namespace engine
