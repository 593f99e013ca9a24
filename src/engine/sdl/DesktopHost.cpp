/*
 * Reports whether some network link is usable, and passes clipboard text and web addresses to the
 * desktop through SDL; a failed copy or launch ends in `sdl::Fail`.
 */
#include "engine/sdl/DesktopHost.h"

#include "engine/Console.h"
#include "engine/io/Network.h"
#include "engine/io/Url.h"
#include "engine/sdl/Sdl.h"

namespace engine {

Reachability DesktopHost::GetReachability() const {
    for (const NetworkInterface& link : ListNetworkInterfaces()) {
        if (!link.hardwareAddress.empty() && !link.addresses.empty()) return Reachability::LocalNetwork;
    }
    return Reachability::None;
}

std::string DesktopHost::ClipboardText() const {
    const sdl::Owned<char> text(SDL_GetClipboardText());
    // A clipboard that cannot be read gives an empty string, not a failure.
    return text ? text.get() : "";
}

void DesktopHost::SetClipboardText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) sdl::Fail("copy to the clipboard");
}

void DesktopHost::OpenUrl(const std::string& url) {
    const auto address = Url::Parse(url);
    // A string that does not parse is only logged.
    if (!address) return Console::Error("not a web address: " + url);
    if (SDL_OpenURL(address->text.c_str()) != 0) sdl::Fail("open the browser");
}

}  // namespace engine
