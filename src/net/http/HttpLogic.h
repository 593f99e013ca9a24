// The gateway's client. It polls its requests every third frame, resends one that failed, gives up one
// that takes too long, and calls each callback exactly once, on the main thread.
#pragma once

#include <functional>
#include <map>

#include "net/http/HttpFrame.h"
#include "net/http/HttpMessages.h"
#include "net/http/HttpRequest.h"
#include "net/http/Promise.h"
#include "util/SingletonComponent.h"

namespace Vorn::NetWork {

class HttpLogic : public Utilities::SingletonComponent<HttpLogic> {
public:
    // Hears success, failure and time-out alike.
    using Callback = std::function<void(const HttpRequest&)>;

    // Always resolves: with the reply, or with NetErrorRes.
    template <std::derived_from<ResMsg> T>
    Utilities::Promise<T> SendJsonReq(ReqMsg& msg) {
        const auto send = [&](auto resolve, auto) {
            const auto hear = [resolve](const HttpRequest& request) {
                T reply;
                const bool read = !request.GetError() && reply.Decode(request.GetResBytes().value_or(""));
                resolve(read ? reply : NetErrorRes<T>());
            };
            msg.Stamp();
            if (!SendMsg(static_cast<int>(msg.GetMsgID()), msg.ToEnvelope(), hear)) resolve(NetErrorRes<T>());
        };
        return Utilities::Promise<T>(send, this);
    }

    // False, with nothing sent and no callback, when no gateway is set or the record has no bytes.
    template <Utilities::Record Message>
    bool SendMsg(int type, const Message& msg, Callback callback) {
        const auto image = Utilities::XConvert::ToByte(msg);
        return image && SendImage(type, *image, std::move(callback));
    }

    template <std::derived_from<ResMsg> T>
    static T NetErrorRes() {
        T reply;
        reply.ret = ResMsg::RET_ERR;
        reply.errInfo = "网络错误，请稍后再试";
        return reply;
    }

    // Nothing when the reply's text is not hexadecimal.
    std::optional<std::string> decodeBytes(std::string_view strMsg, int& iType) const;

    int64_t getUniqueID() { return m_iUniqueID++; }
    void SetTimeout(int iTimeOut) { m_fDefTimeOut = static_cast<float>(iTimeOut); }
    CHttpDefCryptor& Cryptor() { return m_pCryptor; }

    // What a frame's text is appended to, for the first send and for the resend.
    const std::string& mainHost() const { return m_strMainUrl; }
    void SetMainHost(std::string url) { m_strMainUrl = std::move(url); }
    const std::string& slaveHost() const { return m_strSlaveUrl; }
    void SetSlaveHost(std::string url) { m_strSlaveUrl = std::move(url); }

protected:
    void Initialize() override;

private:
    struct RequestContainer {
        HttpRequest Request;
        Callback InvokeSuccessCallback;
    };

    void Tick() override;
    void Poll();
    bool SendImage(int type, std::string_view image, Callback callback);
    RequestContainer Take(int64_t id);

    int64_t m_iUniqueID = 0;
    float m_fDefTimeOut = 0;
    std::string m_strMainUrl, m_strSlaveUrl;
    int m_iLastCheck = 0;
    CHttpDefCryptor m_pCryptor;
    CHttpUpperPacker m_pUpperPacker;
    CHttpLowerPacker m_pLowerPacker;
    std::map<int64_t, RequestContainer> m_mapRequest;
};

}  // namespace Vorn::NetWork
