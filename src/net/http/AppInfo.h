// The application's identity, which is stamped into every gateway request. Main thread only.
#pragma once

#include <string>

#include "util/Singleton.h"

namespace Vorn {

class AppInfo : public Singleton<AppInfo> {
public:
    // Looks for the hardware address again; `mac` stays as it is when there is none.
    static void InitMac();
    // The first interface's hardware address in hexadecimal digits, or "qzn".
    static std::string GetMac();

    int iAgentID = 15000001;
    int iChannelID = 15000001;
    int iVersionNum = 100;
    std::string packageName = "plinkora";
    std::string mac = GetMac();
    std::string os = PlatformName();
    bool isTestEnv = true;
    std::string firstName = "gc_";

private:
    static std::string PlatformName();
};

}  // namespace Vorn
