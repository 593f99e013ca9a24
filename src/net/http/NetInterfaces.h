// The stages between a message and its bytes on the wire, and the socket client that could hold them.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// Declares the contracts for a socket connection and holds no logic of its own. Packers turn text
// into another form and back, a cryptor transforms text, a listener hears messages, and the client
// keeps an upper packer, a lower packer, a cryptor and a listener under shared ownership. The
// order in which those stages run is left to the implementer. Boxed is only declared here, so an
// implementer must include its definition.
class Boxed;

namespace Vorn::NetWork {

class INetClient;
struct ProxyInfo;

class INetPacker {
public:
    virtual ~INetPacker() = default;

    virtual std::string Pack(std::string_view oriData, int iType) const = 0;
    // Nothing when the bytes are not in this packer's form.
    virtual std::optional<std::string> UnPack(std::string_view oriData, int& iType) const = 0;
    // A plain pointer back to the client: the client shares ownership of its stages, so an owning
    // pointer here would form a cycle. The empty body lets a stage without need of the client
    // ignore it.
    virtual void SetNetClient(INetClient*) {}
};

class ICryptor {
public:
    virtual ~ICryptor() = default;

    // Can answer nothing, whereas DeCrypt has only its text or an exception to show a failure.
    virtual std::optional<std::string> EnCrypt(std::string oriData) const = 0;
    virtual std::string DeCrypt(std::string oriData) const = 0;
    virtual bool IsCryptEnable() const = 0;
    virtual void EnableCrypt(bool bEnable) = 0;
    virtual void SetNetClient(INetClient*) {}
};

class IMsgListener {
public:
    virtual ~IMsgListener() = default;

    virtual bool HandleMsg(int iClientID, int iMsgType, const Boxed& oMsgContent, int iMsgLen) = 0;
};

// Nothing implements it: the login server's connection is in net/tcp.
class INetClient {
public:
    virtual ~INetClient() = default;

    virtual void SetClientID(int id) = 0;
    virtual int GetClientID() const = 0;
    virtual bool Connect(const std::string& strHost, uint16_t port) = 0;
    virtual std::string GetHost() const = 0;
    virtual uint16_t GetPort() const = 0;
    virtual void SetProxyInfo(const ProxyInfo& proxy) = 0;
    // A pointer, so that it can answer null, which the reference taken by SetProxyInfo cannot
    // express.
    virtual const ProxyInfo* GetProxyInfo() const = 0;
    virtual void DisConnect() = 0;
    virtual bool IsConnect() const = 0;
    virtual void LockMsg(bool bLock) = 0;
    virtual bool GetLockStatus() const = 0;
    virtual bool Send(int type, const Boxed& msg) = 0;
    virtual bool SendRaw(int type, const Boxed& oriObj) = 0;
    virtual void PumpMsg() = 0;
    virtual void PutBackMsg(const Boxed& msg) = 0;
    virtual void SetListener(std::shared_ptr<IMsgListener> listener) = 0;
    virtual std::shared_ptr<IMsgListener> GetListener() const = 0;
    virtual void SetUpperPacker(std::shared_ptr<INetPacker> packer) = 0;
    virtual std::shared_ptr<INetPacker> GetUpperPacker() const = 0;
    virtual void SetCryptor(std::shared_ptr<ICryptor> cryptor) = 0;
    virtual std::shared_ptr<ICryptor> GetCryptor() const = 0;
    virtual void SetLowerPacker(std::shared_ptr<INetPacker> packer) = 0;
    virtual std::shared_ptr<INetPacker> GetLowerPacker() const = 0;
};

}  // namespace Vorn::NetWork
