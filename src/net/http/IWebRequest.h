// The base of the gateway's transports: one visit of a URL. A transport is owned by a shared_ptr, since its
// job may outlast every other holder.
#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>

namespace Vorn::NetWork {

class IWebRequest : public std::enable_shared_from_this<IWebRequest> {
public:
    virtual ~IWebRequest() = default;

    void AsyncVisit(std::string url);
    // Blocks. A failure is never thrown: it ends up in getError.
    const std::optional<std::string>& SyncVisit(const std::string& url, std::stop_token shutdown = {});
    // Safe while the visit runs.
    virtual void CancelRequest() {}

    // Before the visit.
    void setHost(std::optional<std::string> host) { m_strHost = std::move(host); }
    void setSendData(std::string data) { SendData = std::move(data); }

    bool isDone() const { return m_bIsDone.load(std::memory_order_acquire); }
    // Only once isDone has answered true: until then the worker writes them.
    std::optional<std::string> getText() const;
    const std::optional<std::string>& getBytes() const { return m_sBytes; }
    const std::optional<std::string>& getError() const { return m_strError; }

protected:
    static constexpr const char* kByteBodyType = "application/octet-stream";

    // Leaves the reply in m_sBytes, or throws.
    virtual void Visit(const std::string& url, std::stop_token shutdown) = 0;
    // Logs a failure and answers its error text.
    virtual std::string Report(const std::string& message) const = 0;

    std::optional<std::string> m_strHost;
    std::optional<std::string> SendData;
    std::optional<std::string> m_sBytes;

private:
    std::optional<std::string> m_strError;
    std::atomic<bool> m_bIsDone = false;
};

}  // namespace Vorn::NetWork
