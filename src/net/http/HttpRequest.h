// One message to the gateway, through its first send and its one resend. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "net/http/IWebRequest.h"

namespace Vorn::NetWork {

class HttpRequest {
public:
    // A text that is appended to the URL, or a byte body.
    enum class MsgType { STRING, BTYE };

    // An empty `url2` means no resend.
    HttpRequest(std::string url, std::string url2, std::string msg, MsgType kind = MsgType::STRING);

    // Does nothing while a transport is set.
    void Send();
    bool NeedReSend() const { return !m_strURL2.empty() && !m_bRetry; }
    // Whatever the first transport still does is ignored.
    void ReSend();
    void CancelRequest();
    void ClearRequest() { m_cWebRequest.reset(); }

    bool IsLoaded() const { return !m_cWebRequest || m_cWebRequest->isDone(); }
    // By the real-time clock. A true answer is logged.
    bool IsTimeOut() const;
    std::optional<std::string> GetError() const;
    void SetError(std::string error) { m_strError = std::move(error); }

    std::optional<std::string> GetResMsg() const;
    // What was set, or else the reply's body as it came.
    std::optional<std::string> GetResBytes() const;
    void SetResBytes(std::optional<std::string> bytes) { m_sResBytes = std::move(bytes); }

    int64_t GetUniqueID() const { return m_iReqID; }
    void SetUniqueID(int64_t id) { m_iReqID = id; }
    // Seconds; 0 or less means none.
    float GetTimeOut() const { return m_fTimeOut; }
    void SetTimeOut(float seconds) { m_fTimeOut = seconds; }
    // The gateway's message id.
    int GetMsgType() const { return m_iMsgType; }
    void SetMsgType(int id) { m_iMsgType = id; }
    const std::string& GetURL() const { return m_strURL; }
    const std::string& GetURL2() const { return m_strURL2; }
    const std::string& GetMsgContent() const { return m_strMsg; }

private:
    bool HasOutcome() const { return m_cWebRequest && m_cWebRequest->isDone(); }

    int64_t m_iReqID = 0;
    std::shared_ptr<IWebRequest> m_cWebRequest;
    double m_fSendTime = 0;
    float m_fTimeOut = 0;
    std::optional<std::string> m_strError;
    std::string m_strURL, m_strURL2;
    MsgType m_msgType;
    std::string m_strMsg;
    std::string m_bytesMsg;
    bool m_bRetry = false;
    int m_iMsgType = 0;
    std::optional<std::string> m_sResBytes;
};

}  // namespace Vorn::NetWork
