#include "net/http/raw/CAsyncTcpClient.h"

#include <thread>

#include "engine/Random.h"
#include "util/LogMgr.h"
#include "util/TimeUtility.h"

using namespace engine;

namespace Vorn::NetWork {
namespace {

constexpr int kLookUps = 5;
constexpr std::chrono::milliseconds kLookUpPause{20};

int CurrentSecond() { return static_cast<int>(TimeUtility::ClientNowSeconds() % 60); }

IpAddress PickAddress(const std::string& host, AddressPolicy policy) {
    std::vector<IpAddress> v4, v6;
    for (const IpAddress& address : ResolveHost(host)) {
        LogMgr::Ins().LogInfo(fmt::format("Local IP: {} {}", host, address.text));
        (address.family == IpAddress::Family::V4 ? v4 : v6).push_back(address);
    }
    const std::vector<IpAddress>& usable = policy.preferIpV6 && !v6.empty() ? v6 : v4;
    if (usable.empty()) throw std::runtime_error("no usable address");

    const IpAddress& picked = usable[Random(CurrentSecond()).Next() % usable.size()];
    LogMgr::Ins().LogInfo("use: " + picked.text);
    return picked;
}

}  // namespace

void CAsyncTcpClient::Connect(Socket& client, const std::string& ip, uint16_t port, int timeoutMSec) {
    try {
        client.Connect(getHostIp(ip), port, std::chrono::milliseconds(timeoutMSec));
    } catch (const SocketError& failure) {
        const bool timedOut = failure.kind == SocketError::Kind::TimedOut;
        client.Close();
        LogMgr::Ins().LogInfo(fmt::format("{}{}:{}  {}", timedOut ? "connect2: end " : "connect1: end ", ip,
                                          port, CurrentSecond()));
        if (timedOut) throw SocketError(failure.kind, fmt::format("Connection TimeOut {}", timeoutMSec));
        throw;
    }
}

IpAddress CAsyncTcpClient::getHostIp(const std::string& ip, AddressPolicy policy) {
    if (policy.trustNumericHosts && ip.find_first_not_of("0123456789.") == std::string::npos) {
        LogMgr::Ins().LogInfo("skip dns parse: " + ip);
        return {ip};
    }
    for (int attempt = 0; attempt < kLookUps; ++attempt) {
        try {
            return PickAddress(ip, policy);
        } catch (const std::runtime_error& failure) {
            LogMgr::Ins().LogInfo(fmt::format("dns: except {} {}", failure.what(), CurrentSecond()));
            std::this_thread::sleep_for(kLookUpPause);
        }
    }
    return {ip};
}

}  // namespace Vorn::NetWork
