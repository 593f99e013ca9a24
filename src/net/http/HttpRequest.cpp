#include "net/http/HttpRequest.h"

#include "engine/Time.h"
#include "engine/io/Url.h"
#include "net/http/SSLHttp.h"
#include "net/http/raw/SimpleHttp.h"
#include "util/LogMgr.h"
#include "util/StringUtils.h"

namespace Vorn::NetWork {

HttpRequest::HttpRequest(std::string url, std::string url2, std::string msg, MsgType kind)
    : m_strURL(std::move(url)), m_strURL2(std::move(url2)), m_msgType(kind) {
    (kind == MsgType::STRING ? m_strMsg : m_bytesMsg) = std::move(msg);
}

void HttpRequest::Send() {
    if (m_cWebRequest) return;
    if (Utilities::StringUtils::ToLower(m_strURL).starts_with("https:")) {
        m_cWebRequest = std::make_shared<SSLHttp>();
    } else {
        m_cWebRequest = std::make_shared<SimpleHttp>();
    }

    // The second URL is another way to the same site.
    if (const auto main = m_bRetry ? engine::Url::Parse(m_strURL) : std::nullopt)
        m_cWebRequest->setHost(main->host);
    if (m_msgType == MsgType::BTYE) m_cWebRequest->setSendData(m_bytesMsg);
    m_cWebRequest->AsyncVisit((m_bRetry ? m_strURL2 : m_strURL) + m_strMsg);
    m_fSendTime = engine::Time::Real();
}

void HttpRequest::ReSend() {
    if (!NeedReSend()) return;
    ClearRequest();
    m_bRetry = true;
    Send();
}

void HttpRequest::CancelRequest() {
    if (!m_cWebRequest) return;
    m_cWebRequest->CancelRequest();
    ClearRequest();
    m_strError = "request is timeout.";
}

bool HttpRequest::IsTimeOut() const {
    const double now = engine::Time::Real();
    if (m_fTimeOut <= 0 || now - m_fSendTime <= m_fTimeOut) return false;
    LogMgr::Ins().LogInfo(fmt::format("(log) {:g} {:g} {:g}", m_fTimeOut, m_fSendTime, now));
    return true;
}

std::optional<std::string> HttpRequest::GetError() const {
    return HasOutcome() ? m_cWebRequest->getError() : m_strError;
}

std::optional<std::string> HttpRequest::GetResMsg() const {
    return HasOutcome() ? m_cWebRequest->getText() : "";
}

std::optional<std::string> HttpRequest::GetResBytes() const {
    return !m_sResBytes && HasOutcome() ? m_cWebRequest->getBytes() : m_sResBytes;
}

}  // namespace Vorn::NetWork
