#include "net/http/AppInfo.h"

#include "engine/io/Host.h"
#include "engine/io/Network.h"
#include "util/StringUtils.h"

namespace Vorn {
namespace {

std::optional<std::string> FindMac() {
    for (const engine::NetworkInterface& candidate : engine::ListNetworkInterfaces()) {
        if (candidate.hardwareAddress.empty()) continue;
        return Utilities::StringUtils::Bytes2HexString(candidate.hardwareAddress);
    }
    return std::nullopt;
}

}  // namespace

void AppInfo::InitMac() { Ins().mac = FindMac().value_or(Ins().mac); }

std::string AppInfo::GetMac() { return FindMac().value_or("qzn"); }

std::string AppInfo::PlatformName() {
    switch (engine::Host::Get().GetPlatform()) {
        case engine::Platform::Android: return "Android";
        case engine::Platform::IPhone: return "IPhone";
        case engine::Platform::Desktop: break;
    }
    return "Linux";
}

}  // namespace Vorn
