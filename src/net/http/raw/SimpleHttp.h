// The gateway's transport for plain HTTP: it writes the request by hand and reads until the server hangs up.
#pragma once

#include "engine/io/Url.h"
#include "net/http/IWebRequest.h"
#include "net/http/raw/RawReply.h"

namespace Vorn::NetWork {

class SimpleHttp : public IWebRequest {
public:
    // For good: a later visit fails too.
    void CancelRequest() override { mCancel.request_stop(); }

    // Seconds.
    int ConnectTimeOut() const { return m_iConnectTimeOut; }
    void SetConnectTimeOut(int seconds) { m_iConnectTimeOut = seconds; }

    bool KeepAlive = false;
    // Of the last reply.
    int StatusCode = 0;
    std::map<std::string, std::string> responseHeaders;

private:
    struct Body {
        const char* contentType;
        std::string_view bytes;
    };

    void Visit(const std::string& url, std::stop_token shutdown) override;
    std::string Report(const std::string& message) const override;

    std::optional<Body> BodyFor(const engine::Url& url) const;
    std::string makeReqStr(const engine::Url& url, const std::optional<Body>& body) const;
    // Nothing when the server hangs up without a word.
    std::optional<RawReply> Exchange(const engine::Url& url) const;
    RawReply ExchangeSecurely(const engine::Url& url) const;

    std::stop_source mCancel;
    int m_iConnectTimeOut = 10;
};

}  // namespace Vorn::NetWork
