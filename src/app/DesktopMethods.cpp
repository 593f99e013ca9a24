/*
 * Registers handlers with the host under the names by which callers ask for them, and returns
 * before the first one on any platform but the desktop.
 */
#include "app/DesktopMethods.h"

#include "engine/io/Host.h"
#include "toolkit/TipsMediator.h"

using namespace engine;

namespace {

// Adapts a plain text function to the host's signature: the first argument must hold a string, and
// the answer is a default HostValue.
Host::Method TakingText(void (*action)(const std::string&)) {
    return [action](const HostArguments& arguments) {
        action(std::get<std::string>(arguments.at(0)));
        return HostValue();
    };
}

}  // namespace

void OfferDesktopMethods() {
    Host& host = Host::Get();
    if (host.GetPlatform() != Platform::Desktop) return;
    host.Offer("ToastMsg", TakingText(TipsMediator::Show));
    host.Offer("CopyClipBoard",
               TakingText([](const std::string& text) { Host::Get().SetClipboardText(text); }));
    host.Offer("GetTextFromClipboard", [](const HostArguments&) { return Host::Get().ClipboardText(); });
    host.Offer("RequestWritePermission", [](const HostArguments&) { return true; });
}
